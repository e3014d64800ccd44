#pragma once

#include <cstdint>

#include "core/base.h"

namespace morvo {

namespace host {
class Texture;
}

// The engine's version, and its operations on whole pictures. UI thread only.
class EngineUtil {
public:
    // Whether the engine is at least this dotted version.
    static bool CheckEngineVersion(const String& version);
    static std::int64_t GetManagedHeapSize() { return 0; }
    static std::int64_t GetManagedUsedSize() { return 0; }

    // The PNG file appears once the frame is finished.
    static void CaptureScreenshot(const String& path);
    static Bytes EncodeToPNG(const host::Texture& texture);
    // Gives the texture the picture's size and pixels; false when the data is no picture.
    static bool LoadImage(host::Texture& texture, const Bytes& data);
    static bool Resize(host::Texture& texture, int width, int height);
};

}  // namespace morvo
