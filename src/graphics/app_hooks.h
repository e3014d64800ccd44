#pragma once

#include <cstdint>
#include <functional>

#include "core/base.h"
#include "graphics/event_list.h"

namespace morvo {

// What the folders below the shell need of the running application. The application fills these in when it becomes
// the current one; until then, and without one, the plain defaults apply.
struct AppHooks {
    static AppHooks& Get();

    // Whether an application is the current one.
    std::function<bool()> isRunning = [] { return false; };

    // ---- The screen
    // Screen pixels for 100 logical ones.
    std::function<float()> getScaleRatio = [] { return 100.0f; };
    // The rendering resolution in percent of the device's.
    std::function<float()> getResolutionScaleRatio = [] { return 100.0f; };
    // Whether a wide screen shows the game between bars.
    std::function<bool()> isScreenLimited = [] { return false; };

    // ---- Frames
    // Updates so far. Any thread.
    std::function<int()> getTotalFrames = [] { return 0; };
    // Whether the screen is being painted.
    std::function<bool()> isRendering = [] { return false; };
    // Whether this frame's update moves the animations that follow the application's frames.
    std::function<bool()> isCommonFramesUpdate = [] { return true; };
    // Raised after each update.
    EventList updated;

    // ---- Threads and the end
    // True on every thread while no application runs.
    std::function<bool()> isUiThread = [] { return true; };
    // Polls until `condition` holds (true) or a positive `timeout` in ms has passed; the UI thread keeps serving
    // other threads meanwhile.
    std::function<bool(const std::function<bool()>& condition, std::int64_t interval, std::int64_t timeout)> wait =
        PollUntil;
    // Waits `ms`, keeping the surfaces laid out.
    std::function<void(int ms)> sleep = Pause;
    // Takes the focus from the screens while the device shows a panel of its own over them.
    std::function<void()> deactivate = [] {};
    // Whether the application is ending.
    std::function<bool()> isTerminating = [] { return false; };

    // ---- The stack of screens, which fills these in as it is made
    // Whether screens are being pushed or removed on a worker.
    std::function<bool()> isChangingScreens = [] { return false; };
    // Whether the main window is the top screen.
    std::function<bool()> isMainWindowOnTop = [] { return false; };
    // Whether the screens are being captured into a picture.
    std::function<bool()> isCapturingScreen = [] { return false; };
    // Tells the current screen which button glyph a joystick's cancel now shows.
    std::function<void(int buttonFrame)> setAutoCancelJoystick = [](int) {};

private:
    static bool PollUntil(const std::function<bool()>& condition, std::int64_t interval, std::int64_t timeout);
    static void Pause(int ms);
};

}  // namespace morvo
