#pragma once

#include "core/base.h"
#include "core/config.h"
#include "core/geometry/point.h"

namespace morvo {

class Graphics;

// A console's services. Here there are none to start, update or stop.
class XboxManager {
public:
    static void Create() {}
    static void Initialize() { initialized_ = true; }
    static void Update() {}
    static void Finish() {
        if (!Config::ENGINE_EDITOR) stopExecution_ = true;
    }
    static void DrawGamerTag(Graphics& /*g*/) {}
    static void DrawGamerTag(Graphics& /*g*/, Point /*offset*/) {}
    // Blocks until the dialog has closed, so not for the UI thread.
    static void ShowErrorDialog(const String& title, int code);

    static inline bool initialized_ = false;
    static inline bool stopExecution_ = false;  // the console's job thread is told to end
};

// A desktop store's client, which is never running.
class SteamManager {
public:
    static bool IsInitialized() { return false; }
};

// A phone's device facts; this platform asks none of them.
class DeviceUtil {};

// Saves left by an older build for another phone; there are none here.
class RecordUtil {
public:
    static std::optional<Bytes> GetOldSave(const String& /*path*/) { return std::nullopt; }
};

}  // namespace morvo
