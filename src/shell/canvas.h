#pragma once

#include <array>
#include <functional>

#include "core/base.h"
#include "core/vector.h"
#include "graphics/paint_target.h"
#include "shell/input/joystick_index.h"
#include "shell/input/key_event.h"
#include "shell/input/keypad.h"
#include "shell/input/keys.h"

namespace morvo {

class AdMobView;
class Font;
class Graphics;
class HostKeyboard;
class IApplication;
class MotionEvent;
class MouseReader;
class SurfaceBase;
class SurfaceManagerBase;
class TouchReader;

// The one object through which keys and touches reach the screens, and through which a frame's paint is opened and
// closed. Used on the UI thread, except where an operation says otherwise.
class Canvas final : public PaintTarget {
    struct Key {};  // keeps the constructor to GetInstance

public:
    enum class InputDevices { Unknown, Touch, Keyboard, Mouse, Joystick };

    // A soft key without a label is absent, which differs from an empty one.
    using SoftLabel = std::optional<String>;

    static constexpr int OP_REPL = 0;
    static constexpr int OP_ADD = 1;
    static constexpr int OP_SUB = 2;

    static constexpr int TIMER_EXPIRED_EVENT = 0;
    static constexpr int RESUME_VM_EVENT = 1;
    static constexpr int KEY_RELEASED_EVENT = 2;
    static constexpr int KEY_PRESSED_EVENT = 3;

    static Canvas& GetInstance();
    // Null when there is no canvas yet and `make` is false.
    static Ptr<Canvas> GetInstance(bool make);
    // Tears the canvas down after the application has ended; the next GetInstance makes a new one, as at start.
    static void Dispose();
    explicit Canvas(Key);
    ~Canvas();

    void SetSurfaceManager(Ptr<SurfaceManagerBase> manager) { surfaceManager_ = manager; }
    Ptr<SurfaceManagerBase> GetSurfaceManager() const { return surfaceManager_; }
    // Null without a surface manager or a surface.
    Ptr<SurfaceBase> GetFirstSurface() const;

    // ---- Key queries. All answer false while an input guard blocks.

    bool CheckKeyState(int key);
    // Whether the key went down in this frame. Consumes the pulse.
    bool CheckKeyPulse(int key);
    // Leaves the pulse in place, except that of KEY_BACK.
    bool GetKeyPulse(int key);
    // True in the frame of the press, and in every frame from `interval` frames later while it is held alone.
    bool CheckKeyRepeat(int key, int interval);
    bool CheckKeyRepeat(int key) { return CheckKeyRepeat(key, defaultKeyRepeatInterval_); }
    bool CheckKeyDouble(int key, int interval);
    bool CheckKeyDouble(int key) { return CheckKeyDouble(key, defaultKeyDoubleInterval_); }

    bool CheckKeyState(Keys key) { return CheckKeyState(static_cast<int>(key)); }
    bool CheckKeyPulse(Keys key) { return CheckKeyPulse(static_cast<int>(key)); }
    bool GetKeyPulse(Keys key) { return GetKeyPulse(static_cast<int>(key)); }
    bool CheckKeyRepeat(Keys key) { return CheckKeyRepeat(static_cast<int>(key)); }
    bool CheckKeyRepeat(Keys key, int interval) { return CheckKeyRepeat(static_cast<int>(key), interval); }
    bool CheckKeyDouble(Keys key) { return CheckKeyDouble(static_cast<int>(key)); }
    bool CheckKeyDouble(Keys key, int interval) { return CheckKeyDouble(static_cast<int>(key), interval); }

    int GetKeyState() { return GetCurrentKeypad().GetKeyState(); }
    int GetKeypadState() { return GetCurrentKeypad().GetKeypadState(); }
    bool CheckPhysicalKey() { return GetCurrentKeypad().physicalInput_; }

    void SetKeyRepeatInterval(int frame) { defaultKeyRepeatInterval_ = frame; }
    int GetKeyRepeatInterval() const { return defaultKeyRepeatInterval_; }
    void SetKeyDoubleInterval(int frame) { defaultKeyDoubleInterval_ = frame; }
    int GetKeyDoubleInterval() const { return defaultKeyDoubleInterval_; }

    void SetInputGuard(std::int64_t ms);
    // Blocks until no host key is held.
    void SetInputGuardKey() { inputGuardAnyKey_ = true; }
    bool CheckInputGuard();

    // ---- Key injection and the frame's decision

    // Holds the key until KeyUp. Without `pulse` the press is not reported as new.
    void KeyDown(int key, bool pulse = true);
    void KeyUp(int key);
    // A press that lasts for one decision.
    void KeyClick(int key);
    // A pulse that is seen without waiting for the next decision.
    void KeyClickImmediate(int key);

    void KeyDown(Keys key, bool pulse = true) { KeyDown(static_cast<int>(key), pulse); }
    void KeyUp(Keys key) { KeyUp(static_cast<int>(key)); }
    void KeyClick(Keys key) { KeyClick(static_cast<int>(key)); }
    void KeyClickImmediate(Keys key) { KeyClickImmediate(static_cast<int>(key)); }

    void BeginPhysicalInput() { beginPhysicalInput_ = true; }
    void EndPhysicalInput() { beginPhysicalInput_ = false; }

    // These two may be called from any thread.
    void DecideKeyState();
    // Forgets all keys and ignores the pointer until it is lifted.
    void ClearKeyBuffer();

    // The keypad that receives keys: that of the foremost modal UI component, else the canvas's own.
    Keypad& GetFocusKeypad();
    // The keypad that queries read. A modal UI component sets its own while it updates; null is the canvas's.
    Keypad& GetCurrentKeypad() { return currentKeypad_ ? *currentKeypad_ : keypad_; }
    void SetCurrentKeypad(Ptr<Keypad> keypad) { currentKeypad_ = keypad; }

    // ---- Host keyboard

    // A host key changed, for `keypad` or else the canvas's own. False leaves the key to the device.
    bool OnKeyDown(int keyCode, const KeyEvent& evt, Ptr<Keypad> keypad = nullptr);
    bool OnKeyUp(int keyCode, const KeyEvent& evt, Ptr<Keypad> keypad = nullptr);
    // The key id of a host key code, or -1.
    static int GetKeyID(int keyCode);
    // SurfaceBase::WHEEL_MODE_KEYS or WHEEL_MODE_PINCH.
    int GetMouseWheelMode() const;
    // Key bits that physical keys may neither set nor clear.
    void SetDisableKeyBits(int keyBits) { disableKeyBits_ = keyBits; }
    bool HasKeyboard() const;

    // ---- Soft-key labels

    // Shown after the next UpdateSoftLabel.
    void SetSoftLabel(SoftLabel sk1, SoftLabel sk2, SoftLabel sk3, SoftLabel sk4);
    // Shown at once.
    void SetSoftLabel(int type, SoftLabel label);
    void UpdateSoftLabel();
    SoftLabel GetSoftLabel(int id) const { return showSoftLabel_[id]; }
    SoftLabel GetSoftLabelL() const { return GetSoftLabel(SOFT_KEY_1); }
    SoftLabel GetSoftLabelR() const { return GetSoftLabel(SOFT_KEY_2); }

    // The host's back and menu keys press the soft key that shows one of these words.
    void RegistBackSoftLabel(const String& label);
    void UnregistBackSoftLabel(const String& label);
    void RegistMenuSoftLabel(const String& label);
    void UnregistMenuSoftLabel(const String& label);
    // KEY_SOFT1, KEY_SOFT2 or KEY_NONE.
    int GetShowBackSoftKey() const;
    int GetShowMenuSoftKey() const;

    // ---- A press as a soft key's label changes

    // Nobody aims at a label that has shown for less than this; a press on its key until then was meant for the
    // label that the key had before. Shown means on the screen: the time runs from the moment the first frame that
    // shows it reached the screen, and a press counts from the moment its button or key went down.
    static constexpr std::int64_t SOFT_LABEL_SETTLING_MS = 300;
    // Presses and the screen's frames are timed on the host's stopwatch, in ms.
    static std::int64_t NowMillis();
    enum class SoftPress {
        Counts,    // for the key as it is labelled now
        Kept,      // by the screen whose label it was meant for
        CutShort,  // meant for a label that went: it does nothing, and the surfaces show so
    };
    // Takes a press meant for a label that no longer shows, and says whether it did; `label` is never empty.
    using SoftPressKeeper = std::function<bool(int key, const String& label)>;
    void SetSoftPressKeeper(SoftPressKeeper keeper) { softPressKeeper_ = std::move(keeper); }

    // The label that a press of soft key `slot` going down at `pressedAt` (`NowMillis`' clock) is meant for.
    SoftLabel GetMeantSoftLabel(int slot, std::int64_t pressedAt) const;
    // Whether a press made now would still count for a label that the key no longer shows.
    bool IsSoftLabelSettling(int slot) const;
    // Whether a press read now may have gone down while the label settled, as a frame reads a press a while after
    // it went down: so long the pad keeps the key whose label has gone, to hear it.
    bool MayReadSettlingPress(int slot) const;
    static constexpr std::int64_t SOFT_PRESS_READING_MS = 200;
    // Decides a press of one soft key that went down at `pressedAt` and is now let go; only Counts leaves it to the
    // caller to press the key.
    SoftPress JudgeSoftPress(int key, std::int64_t pressedAt);
    // A press of one soft key that went down at `pressedAt` and will now never be let go on its key, as the key left
    // the screen under it: it is kept or cut short, but never counts.
    void EndSoftPressCutShort(int key, std::int64_t pressedAt);
    // When the pointer last went down, on `NowMillis`' clock.
    std::int64_t GetPointerDownTime() const { return pointerDownAt_; }

    // ---- Pointer

    // Hands the host's touches to the surfaces.
    void OnInputUpdate();
    bool OnTouchEvent(const MotionEvent& evt);
    bool OnTrackballEvent(const MotionEvent& evt);
    bool CheckInGameView(float x, float y) const;

    InputDevices GetCurrentInputDevice() const { return lastInputDevice_; }
    // Takes effect at the next decision.
    void SetCurrentInputDevice(InputDevices device) { lastInputDeviceWork_ = device; }
    // Notes a pointer that is down at this point of the screen as the device in use.
    void NotePointer(InputDevices device, float x, float y);
    bool IsPointingDevice() const;
    bool IsFingerTouch() const;
    bool IsAnyInput() const;

    // The editor's aids.
    void CaptureStart();
    bool IsGameSkip() const;
    bool IsTimeSkip() const;
    bool IsMessageSkip() const { return false; }
    std::int64_t GetTimeSkipBeginTime() const;

    // ---- Paint

    // Opens the frame's paint on the screen's context, or starts an open one again.
    Ptr<Graphics> BeginPaint() { return BeginPaint(graphics_, ALL_MESHES); }
    // A null `g` stands for the screen's context; null when the frame's paint is already open.
    using PaintTarget::BeginPaint;
    void EndPaint();
    using PaintTarget::EndPaint;
    // Null between paints.
    Ptr<Graphics> GetGraphicsInstance() const { return graphics_; }

    // Only stored: the surfaces paint their own background.
    void SetBackground(int argb) { background_ = argb; }
    void SetBackColor(int argb) { background_ = argb; }
    int GetBackColor() const { return background_; }

    void InitTouchEffect();
    void AddTouchEffect(float x, float y);
    void DrawTouchEffect(Graphics& g);

    void DrawDebugInfo(Graphics& g);
    void DrawDebugForm(Graphics& g);
    static void DrawStringBG(Graphics& g, const String& text, int x, int y, int fontSize, int textColor, int bgColor,
                             int anchor);

    // ---- Controller. None is read, so its queries answer nothing.

    void InitJoystick();
    void ChangeControllerType();
    bool IsJoystick() const { return GetControllerType() == CONTROLLER_TYPE_JOYSTICK; }
    bool IsRemocon() const { return GetControllerType() == CONTROLLER_TYPE_REMOTECONTROLLER; }
    bool IsScreenCursor() const { return GetControllerType() == CONTROLLER_TYPE_SCREENCURSOR; }
    bool IsPointingMode() const { return !IsJoystick(); }
    static bool IsJoystickEnable() { return false; }

    // The controller button of a gamepad key, or -1.
    static int GetJoystickIndex(int key);
    bool GetJoystickPress(int /*index*/) { return PollJoystick(); }
    bool GetJoystickDown(int /*index*/) { return PollJoystick(); }
    bool GetJoystickUp(int /*index*/) { return PollJoystick(); }
    bool GetJoystickHoldDown(int /*index*/, int /*frame*/) { return PollJoystick(); }
    bool GetJoystickAnalogPress(int /*index*/, bool /*asobi*/) { return PollJoystick(); }
    int GetJoystickPressCount(int /*index*/) const { return 0; }
    float GetJoystickAnalog(int /*index*/, bool /*asobi*/) const { return 0; }
    // x, y and strength; with `enableAsobi`, nothing inside the dead zone.
    std::optional<std::array<float, 3>> GetJoystickPointer(bool enableAsobi) const;
    void SetJoystickAsobi(float deadZone) { joystickPointerAsobi_ = deadZone; }
    void SetJoystickKeyReverse(bool reverse) { joystickKeyReverse_ = reverse; }
    int GetJoystickKeyOK() const { return joystickKeyReverse_ ? JOYSTICK_INDEX_B : JOYSTICK_INDEX_A; }
    int GetJoystickKeyCancel() const { return joystickKeyReverse_ ? JOYSTICK_INDEX_A : JOYSTICK_INDEX_B; }
    void SetJoystickKeyCode(int zl, int zr);
    int GetJoystick2Keycode(int index) const;
    bool GetInvalidJoystick() const { return invalidJoystick_; }
    void SetInvalidJoystick(bool invalid) { invalidJoystick_ = invalid; }
    void SetInputGuardJoystick() { inputGuardJoystick_ = true; }
    bool CheckJoystickGuard();

    // A button hint is shown in the frames in which its screen registers it.
    void SetJoystickButtonDraw(int button, int x, int y, int registerID, int scale);
    void ResetJoystickButtonDraw();
    void RaiseJoystickButtonDraw();
    void DrawJoystickButtons(Graphics& g);
    void ChangeJoystickButtonType();
    int GetJoystickButtonType() const { return joystickButtonType_; }
    void SetSteamOffsetEnable(bool enable) { steamOffsetEnable_ = enable; }
    bool IsSteamOffsetEnable() const { return steamOffsetEnable_; }

    void InitScreenCursor();
    void SetScreenPointer(float x, float y);
    void SetScreenCursor(float x, float y);
    void JumpScreenCursor(float x, float y);
    std::optional<std::array<float, 2>> GetScreenCursor() const;
    void DrawScreenCursor(Graphics& g);

    // ---- Screen and device

    int GetWidth() const;
    int GetHeight() const;
    int GetWidth2() const { return GetWidth(); }
    int GetHeight2() const { return GetHeight(); }
    // Makes the height follow the width, for a capture of a fixed shape; without arguments, ends that.
    void SetAspectRatio(int width, int height);
    void SetAspectRatio() { aspectRatio_.reset(); }

    int GetStatusBarHeight() const;
    int GetStatusBarPosition() const;
    bool IsGetStatusBarHeight() const { return true; }
    bool IsGetStatusBarPosition() const { return false; }
    bool IsFullscreen() const;
    void Fullscreen(bool enable);
    // The host does not anti-alias.
    bool IsLinearFilterEnable() const { return false; }

    void Vibrator(bool flag);
    void Vibrator(int ms) { Vibrator(std::int64_t{ms}); }
    void Vibrator(std::int64_t ms);
    // Alternating pauses and vibrations, in milliseconds.
    void Vibrator(const Array<std::int64_t>& pattern);
    // Blocks until the player has entered a text.
    String ImeOnBlock(const String& text, int displayMode, int inputMode);

    // Opens an http or https page, or a store link, from any thread. False when that fails.
    static bool OpenBrowser(const String& url);
    static bool JumpReview();
    static bool JumpStore(std::int64_t /*id*/) { return false; }
    static bool JumpStore(const String& /*id*/) { return false; }
    static bool JumpStoreMorvoline() { return false; }

    // Creates or removes the advertising banner as the configuration asks. True when it started such a change.
    bool UpdateAdMobView();
    Ref<AdMobView> GetAdMobView() const { return admobView_; }
    void RemoveAdMobView();

    // Once an update: the fingers of the new frame are still to be read, and the last frame is on the screen.
    void Update();

    // What the host does by itself, or no device offers any more.
    void SetDisplayCurrent(IApplication& /*app*/) {}
    void Paint() {}
    void LockAndUnlock() {}
    void RemoveView() {}
    void VersionUp(const String& /*url*/) {}
    void BackLight(bool /*on*/) {}
    void SetLinearFilterEnable(bool /*enable*/) {}
    int GetSyncMillSecound(int /*framerate*/) const { return 0; }

    // ---- State that other classes read

    static constexpr int ALL_MESHES = -1;
    // The application frame in which a page was last opened.
    static inline int lastOpenBrowserFrame_ = -1;

    Ptr<SurfaceManagerBase> surfaceManager_;
    Ptr<Keypad> currentKeypad_;
    int defaultKeyRepeatInterval_ = 10;  // frames
    int defaultKeyDoubleInterval_ = 4;
    InputDevices lastInputDevice_ = InputDevices::Unknown;
    InputDevices lastInputDeviceWork_ = InputDevices::Unknown;
    // Touches are ignored until the paint pass finds no finger down.
    bool touchCancel_ = false;
    int joystickButtonType_ = JOYSTICK_BUTTON_SWITCH;
    Ref<AdMobView> admobView_;

private:
    struct Ripple {
        int x;
        int y;
        int frame;
    };
    struct ButtonHint {
        int button;
        int registerId;
        bool shown;
        int x;
        int y;
        int life;
        int scale;  // percent
    };
    using SoftLabels = FixedArray<SoftLabel, SOFT_KEY_COUNT>;

    void Init();
    static void ProbeDepth();
    Ptr<Graphics> OpenContext(Ptr<Graphics> g) override;
    void ResetContext(Graphics& g) override;
    void CloseContext(Graphics& g) override;

    void DecideOnUiThread();
    bool BeginEdgeQuery(int key);
    void NotifyKeyDown(int key);
    void NotifyKeyUp(int key);
    int PhysicalKeyBit(int keyCode) const;
    bool IsLeftToDevice(int keyCode) const;
    void PressBackOrMenu(int keyCode);
    int FindSoftKey(const Vector<String>& words, int labelCount) const;
    void ClearTouches();
    void CutShortUnreadPresses();
    bool PassesSoftKeys(int bits, std::int64_t pressedAt);
    void CutShortSoftPress(int key);
    void NoteShownSoftLabels();

    int GetControllerType() const;
    bool PollJoystick();
    bool AcceptsHint(int button) const;
    void ChangeAdMobView(bool create, bool wait);

    Keypad keypad_;
    std::int64_t inputGuard_ = 0;  // when it ends, or 0
    bool inputGuardAnyKey_ = false;
    int checkUpDownKeyCount_ = 0;
    bool beginPhysicalInput_ = false;
    bool keyStateSelectToAButton_ = false;
    int disableKeyBits_ = 0;
    bool invalidTouch_ = false;
    std::unique_ptr<HostKeyboard> keyboard_;
    std::unique_ptr<TouchReader> touches_;
    std::unique_ptr<MouseReader> mouse_;

    SoftLabels softLabel_{String(), String(), std::nullopt, std::nullopt};
    SoftLabels showSoftLabel_ = softLabel_;
    // The last change of a shown label, and what the key showed before the changes that have not settled yet. `at`
    // is when the change was made until a frame that shows it has reached the screen, and then when that was.
    struct SoftLabelChange {
        std::optional<std::int64_t> at;
        bool onScreen = false;
        SoftLabel before;
    };
    FixedArray<SoftLabelChange, SOFT_KEY_COUNT> softLabelChanges_;
    SoftPressKeeper softPressKeeper_;
    std::int64_t pointerDownAt_ = 0;
    Vector<String> backSoftLabels_;  // in lower case
    Vector<String> menuSoftLabels_;

    std::unique_ptr<Font> defaultFont_;
    Ref<Graphics> graphicsBuffer_;
    Ptr<Graphics> graphics_;
    int background_ = 0;
    Vector<Ripple> touchEffects_;

    int controllerIndex_ = 0;
    std::array<float, 3> joystickPointer_{};
    float joystickPointerAsobi_ = 0;
    bool joystickKeyReverse_ = false;
    int assignedKeyCodeZL_;
    int assignedKeyCodeZR_;
    bool invalidJoystick_ = false;
    bool inputGuardJoystick_ = false;
    int inputGuardJoystickAppFrame_ = 0;
    bool steamOffsetEnable_ = true;
    std::optional<Vector<ButtonHint>> joystickButtonDraw_;  // absent while hints are off
    std::array<float, 2> screenPointer_{};
    std::array<float, 2> screenCursor_{};
    int screenCursorDrawFrame_ = 0;
    int screenCursorResumptionFrame_ = 0;

    std::optional<float> aspectRatio_;  // height in percent of the width
    bool updateAdMobViewRun_ = false;
};

}  // namespace morvo
