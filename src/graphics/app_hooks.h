#pragma once

#include <cstdint>
#include <functional>

#include "core/base.h"
#include "core/geometry/rect.h"
#include "core/geometry/size.h"
#include "graphics/event_list.h"

namespace morvo {

class FormBase;
class Image;
class PaintTarget;
class ScreenRegion;
class SoundBase;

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
    // Runs a task on the UI thread and waits for it; the task's exception comes back to the caller.
    std::function<void(const std::function<void()>& task)> runOnUiThread = [](const auto& task) { task(); };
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

    // ---- The device
    // A passing note for the player; without a device, a line of the log.
    std::function<void(const String& text)> showToast = LogNote;
    // A text that the device renders into an image, with an outline where `outlineWidth` is positive; null where the
    // device renders none.
    std::function<Ref<Image>(const String& text, int color, int size, int outlineWidth, int outlineQuality)>
        makeFontTexture = [](const String&, int, int, int, int) { return Ref<Image>(); };
    // Whether the device draws too slowly for the finer touches, such as a text's shadow.
    std::function<bool()> isWeakDrawDevice = [] { return false; };
    // The size of such an image.
    std::function<SizeF(const String& text, int size)> getFontTextureSize = [](const String&, int) { return SizeF(); };

    // ---- The running application; with none, these fail as a null reference does
    // Its screen pixels for 100 logical ones.
    float RunningScaleRatio() const {
        if (!isRunning()) ThrowNullReference();
        return getScaleRatio();
    }
    // The folder that holds its data.
    std::function<String()> getDataPath = []() -> String { ThrowNullReference(); };
    // Asks the player for a device permission by its name, restarting after where `reboot` holds.
    std::function<void(const String& name, bool reboot)> requestPermission = [](const String&, bool) {
        ThrowNullReference();
    };
    // The device's advertising id. UI thread.
    std::function<String()> getAdvertisingId = []() -> String { ThrowNullReference(); };
    // The text input that the application draws itself, where the device shows none: opening it, whether the
    // player has left it, and with which button and text. UI thread.
    std::function<void(const String& title, const String& text, int mode, const String& positive,
                       const String& negative)>
        startGuiInput = [](const String&, const String&, int, const String&, const String&) { ThrowNullReference(); };
    std::function<bool()> isGuiInputEnded = []() -> bool { ThrowNullReference(); };
    std::function<int()> getGuiInputResult = []() -> int { ThrowNullReference(); };
    std::function<String()> getGuiInputText = []() -> String { ThrowNullReference(); };

    // ---- The canvas that the game is drawn on, which fills these in as it is made. Without one: the device's whole
    // screen, the plain back colour, a plain painting target, and no browser.
    // Its size in device pixels.
    std::function<int()> getCanvasWidth = ScreenWidth;
    std::function<int()> getCanvasHeight = ScreenHeight;
    // The height of the area that a desktop screen gives the game, with bars above and below where it is shorter
    // than the screen.
    std::function<int()> getDesktopAreaHeight = ScreenHeight;
    // The colour shown behind the screens, 0xAARRGGBB.
    std::function<int()> getBackColor = [] { return 0; };
    // The frames of the button glyphs that confirm and cancel, which the player may swap: by default the A and the B
    // button's.
    std::function<int()> getJoystickKeyOK = [] { return 0; };
    std::function<int()> getJoystickKeyCancel = [] { return 1; };
    // The style of the button glyphs, from 1 on; 0 for none.
    std::function<int()> getJoystickButtonType = [] { return 1; };
    // Whether a game controller is connected.
    std::function<bool()> hasController = [] { return false; };
    // What layers paint through: the canvas, else a plain target.
    std::function<PaintTarget&()> getPaintTarget = PlainPaintTarget;
    // Opens an http or https page, or a store link, in the device's browser, from any thread; false where none opened.
    std::function<bool(const String& url)> openBrowser = [](const String&) { return false; };

    // ---- The touch surface being drawn, which the surfaces' manager fills in as it is made; while none is being
    // drawn, these fail as a null reference does
    // Its size in game units.
    std::function<Size()> getSurfaceGameSize = []() -> Size { ThrowNullReference(); };
    // Whether a touch is on its area of `id` and `value`.
    std::function<bool(int id, int value)> isSurfaceTouched = [](int, int) -> bool { ThrowNullReference(); };
    // Registers an area for this frame, as the surface registers its own; `onTap` runs when a touch that went down on
    // an area of the same id ends on it.
    std::function<void(int id, const Rect& area, int value, std::function<void()> onTap)> addSurfaceTapArea =
        [](int, const Rect&, int, const std::function<void()>&) { ThrowNullReference(); };

    // ---- Sounds, which the application loads and plays; without one, a pack loads none
    // Loads a sound file; null where none loads.
    std::function<Ref<SoundBase>(const String& file)> loadSound = [](const String&) { return Ref<SoundBase>(); };
    std::function<void(SoundBase& sound, const String& name)> nameSound = [](SoundBase&, const String&) {};
    // Lets a sound's data go.
    std::function<void(SoundBase& sound)> disposeSound = [](SoundBase&) {};

    // ---- The stack of screens, which fills these in as it is made
    // Whether screens are being pushed or removed on a worker.
    std::function<bool()> isChangingScreens = [] { return false; };
    // Whether the main window is the top screen.
    std::function<bool()> isMainWindowOnTop = [] { return false; };
    // Whether the screens are being captured into a picture.
    std::function<bool()> isCapturingScreen = [] { return false; };
    // Puts a screen on top; with no stack of screens, fails as a null reference does.
    std::function<void(const Ref<FormBase>& form)> pushScreen = [](const Ref<FormBase>&) { ThrowNullReference(); };
    // Tells the screens that the browser is opening `url`.
    std::function<void(const String& url)> announceBrowser = [](const String&) {};
    // Closes every screen; with no stack of screens, fails as a null reference does.
    std::function<void()> removeAllScreens = [] { ThrowNullReference(); };
    // Tells the current screen which button glyph a joystick's cancel now shows.
    std::function<void(int buttonFrame)> setAutoCancelJoystick = [](int) {};

    // ---- What the device's services show over the screens, and read of them
    // The first of the canvas's surfaces; null without one.
    std::function<Ptr<ScreenRegion>()> getFirstSurface = [] { return Ptr<ScreenRegion>(); };
    // Takes down the banner advert that the canvas shows.
    std::function<void()> removeBanner = [] {};
    // Asks the player for a review in the store, fading in over the screens where `fadeIn` holds; with no stack of
    // screens, fails as a null reference does.
    std::function<void(bool fadeIn)> showReviewRequest = [](bool) { ThrowNullReference(); };
    // Opens the framework's own message box with one button, and answers a test of whether it is still open. UI
    // thread, both; with no stack of screens, fails as a null reference does.
    std::function<std::function<bool()>(const String& title, const String& message, const String& button)> showNotice =
        [](const String&, const String&, const String&) -> std::function<bool()> { ThrowNullReference(); };
    // Saves pictures of the screens, one for each `width:height,name` of `sizes`, for the player to share, and hands
    // `done` the names of the files; with no stack of screens, fails as a null reference does.
    std::function<void(const Array<String>& sizes, std::function<void(const Array<String>& files)> done)>
        captureForSharing =
            [](const Array<String>&, const std::function<void(const Array<String>&)>&) { ThrowNullReference(); };

private:
    static bool PollUntil(const std::function<bool()>& condition, std::int64_t interval, std::int64_t timeout);
    static void Pause(int ms);
    static void LogNote(const String& text);
    static int ScreenWidth();
    static PaintTarget& PlainPaintTarget();
    static int ScreenHeight();
};

}  // namespace morvo
