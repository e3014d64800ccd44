#pragma once

#include "core/base.h"
#include "core/geometry/size.h"
#include "core/service.h"

namespace morvo {

class Image;
class NullDeviceService;

// What the drawing folder asks of the device bridge: passing notes and texts that the device renders into images.
// The shell registers its own; without it, a note is a line of the log and the device renders no text.
class DeviceService : public Service<DeviceService, NullDeviceService> {
public:
    virtual ~DeviceService() = default;
    // A passing note for the player.
    virtual void ShowToast(const String& text) = 0;
    // A text that the device renders into an image, with an outline where `outlineWidth` is positive; null where the
    // device renders none.
    virtual Ref<Image> MakeFontTexture(const String& text, int color, int size, int outlineWidth,
                                       int outlineQuality) = 0;
    // The size of such an image.
    virtual SizeF GetFontTextureSize(const String& text, int size) = 0;
    // Whether the device draws too slowly for the finer touches, such as a text's shadow.
    virtual bool IsWeakDrawDevice() = 0;
};

class NullDeviceService : public DeviceService {
public:
    void ShowToast(const String& text) override;
    Ref<Image> MakeFontTexture(const String&, int, int, int, int) override { return nullptr; }
    SizeF GetFontTextureSize(const String&, int) override { return SizeF(); }
    bool IsWeakDrawDevice() override { return false; }
};

}  // namespace morvo
