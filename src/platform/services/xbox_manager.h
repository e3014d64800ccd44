#pragma once

#include "core/base.h"

namespace morvo {

class Graphics;

// A console's services. Here there are none to start, update or stop.
class XboxManager {
public:
    static void Create() {}
    static void Initialize() {}
    static void Update() {}
    static void Finish() {}
    static void DrawGamerTag(Graphics& /*g*/) {}
    // Blocks until the dialog has closed, so not for the UI thread.
    static void ShowErrorDialog(const String& title, int code);
};

// A desktop store's client, which is never running.
class SteamManager {
public:
    static bool IsInitialized() { return false; }
};

// Saves left by an older build for another phone; there are none here.
class RecordUtil {
public:
    static std::optional<Bytes> GetOldSave(const String& /*path*/) { return std::nullopt; }
};

}  // namespace morvo
