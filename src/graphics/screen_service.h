#pragma once

#include <functional>

#include "core/base.h"
#include "core/service.h"

namespace morvo {

class NullScreenService;

// What the folders below the stack of screens ask of it. The stack registers its own, which reads the stack of the
// moment; without one, no screens change, are captured or show the main window, and the operations that need a
// stack fail as a null reference does.
class ScreenService : public Service<ScreenService, NullScreenService> {
public:
    virtual ~ScreenService() = default;
    // Whether screens are being pushed or removed on a worker.
    virtual bool IsChangingScreens() = 0;
    // Whether the main window is the top screen.
    virtual bool IsMainWindowOnTop() = 0;
    // Whether the screens are being captured into a picture.
    virtual bool IsCapturingScreen() = 0;
    // Tells the screens that the browser is opening `url`.
    virtual void AnnounceBrowser(const String& url) = 0;
    // Closes every screen.
    virtual void RemoveAllScreens() = 0;
    // Tells the current screen which button glyph a joystick's cancel now shows.
    virtual void SetAutoCancelJoystick(int buttonFrame) = 0;

    // ---- What the device's services show over the screens
    // Asks the player for a review in the store, fading in over the screens where `fadeIn` holds.
    virtual void ShowReviewRequest(bool fadeIn) = 0;
    // Opens the framework's own message box with one button, and answers a test of whether it is still open. UI
    // thread, both.
    virtual std::function<bool()> ShowNotice(const String& title, const String& message, const String& button) = 0;
    // Saves pictures of the screens, one for each `width:height,name` of `sizes`, for the player to share, and hands
    // `done` the names of the files.
    virtual void CaptureForSharing(const Array<String>& sizes,
                                   std::function<void(const Array<String>& files)> done) = 0;
};

class NullScreenService : public ScreenService {
public:
    bool IsChangingScreens() override { return false; }
    bool IsMainWindowOnTop() override { return false; }
    bool IsCapturingScreen() override { return false; }
    void AnnounceBrowser(const String&) override {}
    void RemoveAllScreens() override { ThrowNullReference(); }
    void SetAutoCancelJoystick(int) override {}
    void ShowReviewRequest(bool) override { ThrowNullReference(); }
    std::function<bool()> ShowNotice(const String&, const String&, const String&) override { ThrowNullReference(); }
    void CaptureForSharing(const Array<String>&, std::function<void(const Array<String>&)>) override {
        ThrowNullReference();
    }
};

}  // namespace morvo
