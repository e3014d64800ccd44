// Key queries, injected keys and the frame's key decision.

#include "core/jsystem.h"
#include "shell/canvas.h"
#include "shell/canvas/host_keyboard.h"
#include "shell/canvas/mouse_reader.h"
#include "shell/forms_access.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "shell/input/kinput.h"
#include "shell/touch/surface_manager_base.h"

namespace morvo {
namespace {

// A guard that seems to last longer is left over from a clock that was set back.
constexpr std::int64_t LONGEST_GUARD_MS = 10'000;

// A floating component takes the keys ahead of any layer of the top form.
constexpr int FLOAT_WEIGHT = 1000;

// Gamepad keys go to the controller, except the triggers, for which soft keys 3 and 4 stand in.
template <class Query>
bool AskKeypad(Canvas& canvas, int key, Query ask) {
    // The soft key is asked first, and the trigger's own bit only when that answers no.
    if (key == KEY_ZL) return ask(KEY_SOFT3) || ask(key);
    if (key == KEY_ZR) return ask(KEY_SOFT4) || ask(key);
    // An index of -1 marks a key that has no controller button. Only such a key reaches the query
    // passed in; for the others GetJoystickPress gives the answer, whichever query the caller
    // made.
    const int button = Canvas::GetJoystickIndex(key);
    return button == -1 ? ask(key) : canvas.GetJoystickPress(button);
}

// No weight means that the widget cannot take the keys. A floating widget in layer 2 weighs 1002
// on whichever form it sits, while a plain one in layer 5 weighs 5, and that only on the top form.
std::optional<int> FocusWeight(const ScreenWidget& widget, bool onTopForm) {
    if (!widget.IsTakingKeys()) return std::nullopt;
    if (widget.IsFloating()) return widget.GetLayer() + FLOAT_WEIGHT;
    return onTopForm ? std::optional(widget.GetLayer()) : std::nullopt;
}

bool ReadsMouse() { return Config::Platform() != Platforms::Android && Config::Platform() != Platforms::iOS; }

}  // namespace

bool Canvas::CheckKeyState(int key) {
    if (CheckInputGuard()) return false;
    // This calls itself once at most, because the second call asks for A or B and not for select.
    // When that button is up, select's own bit is still asked below.
    if (key == KEY_SELECT && keyStateSelectToAButton_ && CheckKeyState(joystickKeyReverse_ ? KEY_B : KEY_A))
        return true;
    return AskKeypad(*this, key, [&](int bits) { return GetCurrentKeypad().CheckKeyState(bits); });
}

bool Canvas::CheckKeyPulse(int key) {
    return BeginEdgeQuery(key) &&
           AskKeypad(*this, key, [&](int bits) { return GetCurrentKeypad().CheckKeyPulse(bits); });
}

bool Canvas::CheckKeyRepeat(int key, int interval) {
    return BeginEdgeQuery(key) &&
           AskKeypad(*this, key, [&](int bits) { return GetCurrentKeypad().CheckKeyRepeat(bits, interval); });
}

// The key goes to the keypad as it is, without AskKeypad, so neither the soft keys nor the
// controller's buttons stand in for it here.
bool Canvas::GetKeyPulse(int key) { return BeginEdgeQuery(key) && GetCurrentKeypad().GetKeyPulse(key); }

bool Canvas::CheckKeyDouble(int key, int interval) {
    return BeginEdgeQuery(key) && GetCurrentKeypad().CheckKeyDouble(key, interval);
}

// False while a guard blocks. A screen that asks for up or down gets the mouse wheel as those keys.
bool Canvas::BeginEdgeQuery(int key) {
    // The guard comes before the count, so a query that it refuses does not turn the wheel into up
    // and down. The count is read as upDownWanted in the next decision and then starts again from
    // zero.
    if (CheckInputGuard()) return false;
    if (key == KEY_UP || key == KEY_DOWN) checkUpDownKeyCount_++;
    return true;
}

// Stores the moment of the end, not the length: 300 ms set at 5000 gives 5300. A later call
// replaces the end even if its own is earlier. A length above LONGEST_GUARD_MS would be taken for
// a leftover and dropped by a check made right away.
void Canvas::SetInputGuard(std::int64_t ms) { inputGuard_ = JSystem::CurrentTimeMillis() + ms; }

bool Canvas::CheckInputGuard() {
    // This guard holds only as long as every check still finds a key down. Once it has dropped, a
    // new press does not bring it back.
    inputGuardAnyKey_ = inputGuardAnyKey_ && KInput::anyKey;
    if (inputGuardAnyKey_) return true;
    if (inputGuard_ == 0) return false;
    const std::int64_t remaining = inputGuard_ - JSystem::CurrentTimeMillis();
    // Zero stands for no guard, so later checks return before they read the clock.
    if (remaining <= 0 || remaining > LONGEST_GUARD_MS) inputGuard_ = 0;
    return inputGuard_ != 0;
}

void Canvas::KeyDown(int key, bool pulse) {
    if (key == KEY_NONE) return;
    Keypad& keypad = GetFocusKeypad();
    // KeyUp clears the key from keyStateWork_ but leaves this mark, so a press that is released
    // before the next decision still leaves a trace.
    keypad.keyEventState_ |= key;
    keypad.keyStateWork_ |= key;
    // Without a pulse the key is marked as invalid for pulses; with one, a mark left by an earlier
    // press is taken away.
    keypad.keyPulseInvalid_ = pulse ? keypad.keyPulseInvalid_ & ~key : keypad.keyPulseInvalid_ | key;
    keypad.physicalInputWork_ = beginPhysicalInput_;
    NotifyKeyDown(key);
}

void Canvas::KeyUp(int key) {
    if (key == KEY_NONE) return;
    Keypad& keypad = GetFocusKeypad();
    keypad.keyStateWork_ &= ~key;
    keypad.physicalInputWork_ = beginPhysicalInput_;
    NotifyKeyUp(key);
}

void Canvas::KeyClick(int key) {
    if (key == KEY_NONE) return;
    Keypad& keypad = GetFocusKeypad();
    // Only the event is marked and keyStateWork_ stays as it is, so a click needs no KeyUp to
    // follow.
    keypad.keyEventState_ |= key;
    keypad.physicalInputWork_ = beginPhysicalInput_;
    NotifyKeyDown(key);
    NotifyKeyUp(key);
}

void Canvas::KeyClickImmediate(int key) {
    if (key == KEY_NONE) return;
    Keypad& keypad = GetFocusKeypad();
    // Writes keyPulse_ and physicalInput_ directly, where KeyClick leaves its marks in
    // keyEventState_ and physicalInputWork_.
    keypad.keyPulse_ |= key;
    keypad.physicalInput_ = beginPhysicalInput_;
    NotifyKeyDown(key);
    NotifyKeyUp(key);
}

void Canvas::NotifyKeyDown(int key) {
    if (surfaceManager_) surfaceManager_->OnKeyDown(key);
}

void Canvas::NotifyKeyUp(int key) {
    if (surfaceManager_) surfaceManager_->OnKeyUp(key);
}

void Canvas::DecideKeyState() {
    IApplication::RunOnUiThread([this] {
        // Taken over before the new input is read, so a device noted during this decision shows in
        // lastInputDevice_ from the next one on.
        lastInputDevice_ = lastInputDeviceWork_;
        DecideOnUiThread();
        checkUpDownKeyCount_ = 0;
    });
}

void Canvas::DecideOnUiThread() {
    Keypad::InvalidKeyRepeat = false;
    // After ClearTouches, a finger that stays down goes on being ignored until no pointer is down
    // any more.
    if (!IsPointerDown()) invalidTouch_ = false;

    const Ptr<IApplication> app = IApplication::GetCurrentApp();
    // Asked anew at each use, since the dialog may be cancelled between the first use and the
    // keyboard's read.
    const auto isGuiOpen = [&] { return app && app->guiMode_ != IApplication::GUI_MODE_NONE; };
    if (isGuiOpen() && KInput::GetKey(host::key::ESCAPE)) {
        app->CancelGUI_Dialog();
        SetInputGuardKey();
    }

    // The wheel serves either the pinch or the keyboard's reader: while it pinches, the keyboard
    // is given 0.
    const bool wheelPinches = KInput::wheel_ != 0 && GetMouseWheelMode() == SurfaceBase::WHEEL_MODE_PINCH;
    keyboard_->Read(
        {.guiOpen = isGuiOpen(), .wheel = wheelPinches ? 0 : KInput::wheel_, .upDownWanted = checkUpDownKeyCount_ > 0});
    if (Config::ENGINE_EDITOR && KInput::GetKeyUp(host::key::F6)) ChangeJoystickButtonType();
    if (ReadsMouse()) mouse_->Read(wheelPinches);
    // Comes after both readers, so that keys which they put into the keypad belong to this
    // decision.
    GetCurrentKeypad().DecideKeyState();

    if (KInput::anyKeyboard || KInput::anyJoystick || IsAnyFingerDown()) IApplication::SetMouseCursor(Point::Null);
}

void Canvas::ClearKeyBuffer() {
    IApplication::RunOnUiThread([this] {
        GetCurrentKeypad().ClearKeyBuffer();
        ClearTouches();
    });
}

Keypad& Canvas::GetFocusKeypad() {
    // The canvas's own keypad takes the keys when no widget has a weight.
    Ptr<Keypad> focus = &keypad_;
    int best = std::numeric_limits<int>::min();
    const Array<Ref<StackedScreen>> forms = AllForms();
    for (int i = 0; i < forms.Size(); i++) {
        for (const Ref<ScreenWidget>& widget : forms[i]->GetWidgets()) {
            const std::optional<int> weight = FocusWeight(*widget, i == forms.Size() - 1);
            // Of equal weights the later one wins: with two plain widgets in layer 3 of the top
            // form, the second gets the keys.
            if (!weight || *weight < best) continue;
            best = *weight;
            focus = widget->GetKeypad();
        }
    }
    return *focus;
}

}  // namespace morvo
