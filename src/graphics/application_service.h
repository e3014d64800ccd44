#pragma once

#include <cstdint>
#include <functional>

#include "core/base.h"
#include "core/service.h"
#include "graphics/event_list.h"

namespace morvo {

class NullApplicationService;

// What the folders below the shell ask of the running application: its screen's scale, its frames, its threads
// and its end, and the device's own panels that it opens. The shell registers its own; without it, no application
// runs (see NullApplicationService). Tasks on the UI thread are the core's AppService.
class ApplicationService : public Service<ApplicationService, NullApplicationService> {
public:
    virtual ~ApplicationService() = default;

    // Whether an application is the current one.
    virtual bool IsRunning() = 0;

    // ---- The screen
    // Screen pixels for 100 logical ones.
    virtual float GetScaleRatio() = 0;
    // The rendering resolution in percent of the device's.
    virtual float GetResolutionScaleRatio() = 0;
    // Whether a wide screen shows the game between bars.
    virtual bool IsScreenLimited() = 0;

    // ---- Frames
    // Updates so far. Any thread.
    virtual int GetTotalFrames() = 0;
    // Whether the screen is being painted.
    virtual bool IsRendering() = 0;
    // Whether this frame's update moves the animations that follow the application's frames.
    virtual bool IsCommonFramesUpdate() = 0;

    // ---- Threads and the end
    virtual bool IsUiThread() = 0;
    // Polls until `condition` holds (true) or a positive `timeout` in ms has passed; the UI thread keeps serving
    // other threads meanwhile.
    virtual bool Wait(const std::function<bool()>& condition, std::int64_t interval, std::int64_t timeout) = 0;
    // Waits `ms`, keeping the surfaces laid out.
    virtual void Sleep(int ms) = 0;
    // Takes the focus from the screens while the device shows a panel of its own over them.
    virtual void Deactivate() = 0;
    // Whether the application is ending.
    virtual bool IsTerminating() = 0;

    // ---- The running application; with none, these fail as a null reference does
    // Its screen pixels for 100 logical ones.
    float RunningScaleRatio() {
        if (!IsRunning()) ThrowNullReference();
        return GetScaleRatio();
    }
    // Asks the player for a device permission by its name, restarting after where `reboot` holds.
    virtual void RequestPermission(const String& name, bool reboot) = 0;
    // The device's advertising id. UI thread.
    virtual String GetAdvertisingId() = 0;
    // The text input that the application draws itself, where the device shows none: opening it, whether the
    // player has left it, and with which button and text. UI thread.
    virtual void StartGuiInput(const String& title, const String& text, int mode, const String& positive,
                               const String& negative) = 0;
    virtual bool IsGuiInputEnded() = 0;
    virtual int GetGuiInputResult() = 0;
    virtual String GetGuiInputText() = 0;
};

// Raised after each update of the running application.
EventList& UpdateEvent();

// No application: the plain scale, no frames, every thread the UI thread, waits on the calling thread, and the
// running application's operations fail as a null reference does.
class NullApplicationService : public ApplicationService {
public:
    bool IsRunning() override { return false; }
    float GetScaleRatio() override { return 100.0f; }
    float GetResolutionScaleRatio() override { return 100.0f; }
    bool IsScreenLimited() override { return false; }
    int GetTotalFrames() override { return 0; }
    bool IsRendering() override { return false; }
    bool IsCommonFramesUpdate() override { return true; }
    bool IsUiThread() override { return true; }
    bool Wait(const std::function<bool()>& condition, std::int64_t interval, std::int64_t timeout) override;
    void Sleep(int ms) override;
    void Deactivate() override {}
    bool IsTerminating() override { return false; }
    void RequestPermission(const String&, bool) override { ThrowNullReference(); }
    String GetAdvertisingId() override { ThrowNullReference(); }
    void StartGuiInput(const String&, const String&, int, const String&, const String&) override {
        ThrowNullReference();
    }
    bool IsGuiInputEnded() override { ThrowNullReference(); }
    int GetGuiInputResult() override { ThrowNullReference(); }
    String GetGuiInputText() override { ThrowNullReference(); }
};

}  // namespace morvo
