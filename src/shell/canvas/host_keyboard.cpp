/*
 * Polls the host's keys, the mouse wheel and the editor's controller, and turns them into key-down
 * and key-up calls on the canvas. Read walks the rows, asks IsPressed whether anything holds each
 * one down, and reports only rows whose state has changed since the last reading. Each row is
 * reported under its first code, whichever of its keys was used. The answer also depends on the
 * open dialog, the screen cursor and the form on top.
 */
#include "shell/canvas/host_keyboard.h"

#include "shell/canvas.h"
#include "shell/forms_access.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "shell/input/kinput.h"
#include "shell/touch/surface_base.h"

namespace morvo {
namespace {

namespace key = host::key;

constexpr std::int64_t NANOS_PER_MILLI = 1'000'000;

constexpr FixedArray GUI_KEYS{key::UP, key::DOWN, key::RIGHT, key::LEFT, key::RETURN};
// These move and click the screen cursor while it is in use.
constexpr FixedArray<int, 10> CURSOR_KEYS{key::KEYPAD_ENTER, key::RETURN, key::UP, key::DOWN, key::RIGHT,
                                          key::LEFT,         'a',         'd',     's',       'w'};

// Shift with the Control key of its side is a modifier for the wheel, and no soft key.
bool IsChord(int shiftKey) {
    const int control = shiftKey == key::LEFT_SHIFT ? key::LEFT_CONTROL : key::RIGHT_CONTROL;
    return KInput::GetKey(shiftKey) && KInput::GetKey(control);
}

}  // namespace

HostKeyboard::HostKeyboard(Canvas& canvas) : canvas_(canvas) {
    if (Config::ENGINE_EDITOR) editorPad_.LoadKeyMap();
}

// This runs once, as the initializer of rows_, so the meta key and paint mode settings count as
// they are when the keyboard is made.
Array<HostKeyboard::Row> HostKeyboard::MakeRows() {
    Array<Row> rows;
    const auto add = [&](std::initializer_list<std::initializer_list<int>> more) {
        for (const auto codes : more) rows.Add({Array<int>(codes)});
    };
    // The keypad's 5 and the main row's 5 share a row, and both are reported as the keypad's.
    for (int digit = 0; digit <= 9; digit++) add({{key::KEYPAD_0 + digit, '0' + digit}});
    add({{key::ASTERISK}, {key::HASH}, {key::KEYPAD_MULTIPLY}, {key::KEYPAD_DIVIDE}});
    add({{key::UP, 'w'}, {key::RIGHT, 'd'}, {key::DOWN, 's'}, {key::LEFT, 'a'}});
    add({{key::ESCAPE}, {key::HOME}, {key::BACKSPACE}, {'m'}, {key::F11, 'z'}, {key::F12, 'c'}});
    if (!IApplication::IsMetaKeyEnable()) {
        add({{'z'}, {'x'}, {key::KEYPAD_ENTER, key::SPACE, key::RETURN}});
        return rows;
    }
    // The editor's measuring tool needs Shift for itself.
    const bool measuring = IApplication::IsPaintModeEnable();
    add({{measuring ? key::LEFT_CONTROL : key::LEFT_SHIFT}, {measuring ? key::RIGHT_CONTROL : key::RIGHT_SHIFT}});
    // Z is soft key 3 and select at once.
    add({{key::KEYPAD_ENTER, key::SPACE, 'z', key::RETURN}});
    return rows;
}

void HostKeyboard::Read(const Context& context) {
    // The lock ends when another form comes to the top or any key or joystick is used. A destroyed
    // form yields null here, which differs from a live top form and so ends it too.
    if (verticalWheelScrollLock_ &&
        (verticalWheelScrollLock_->lock() != TopFormOrNull() || KInput::anyKey || KInput::anyJoystick)) {
        verticalWheelScrollLock_.reset();
    }
    Keypad& keypad = canvas_.GetFocusKeypad();
    for (Row& row : rows_) {
        const bool pressed = IsPressed(row, context);
        used_ |= pressed;
        // The new state is stored and compared with the old one in a single step, so a key that
        // stays down is reported once.
        if (std::exchange(row.pressed, pressed) == pressed) continue;

        const int code = row.codes[0];
        canvas_.BeginPhysicalInput();
        ScopeExit done([&] { canvas_.EndPhysicalInput(); });
        if (pressed) {
            // Return and Space count as well, since their row is reported under this code. It is
            // set before the call below because the canvas asks WasSelectPressed there.
            hasKeyboard_ |= code == key::KEYPAD_ENTER;
            canvas_.OnKeyDown(code, KeyEvent(KeyEvent::ACTION_DOWN, code, WhenPressed(row)), &keypad);
        } else {
            canvas_.OnKeyUp(code, KeyEvent(KeyEvent::ACTION_UP, code), &keypad);
        }
    }
}

// A row goes down with the first of its keys; a row that the wheel or the editor's pad pressed, now.
std::int64_t HostKeyboard::WhenPressed(const Row& row) {
    std::optional<std::int64_t> first;
    for (const int code : row.codes) {
        const std::int64_t nanos = HostInput().GetKeyNanos(code);
        // Keys that are not held or have no time are left out. With two held since 5,000,000 and
        // 7,000,000 ns the row's time is 5 ms.
        if (KInput::GetKey(code) && nanos > 0) first = std::min(first.value_or(nanos), nanos);
    }
    return first ? *first / NANOS_PER_MILLI : Canvas::NowMillis();
}

bool HostKeyboard::IsPressed(const Row& row, const Context& context) {
    for (const int code : row.codes) {
        // The check is made for each key and not for the row: with the dialog open, the up row
        // still answers to the arrow but not to W.
        if (context.guiOpen && !GUI_KEYS.Contains(code)) continue;
        if (canvas_.IsScreenCursor() && CURSOR_KEYS.Contains(code)) continue;
        if (IsHeld(code) || IsPressedByWheel(code, context)) return true;
        // The pad is asked by the row's first code, but only once some code has passed the two
        // checks above. A row whose codes are all held back cannot be pressed by the pad either.
        if (Config::ENGINE_EDITOR && EditorPad::GetKey(editorPad_.GetButtonFor(row.codes[0]))) return true;
    }
    return false;
}

bool HostKeyboard::IsHeld(int code) {
    if (!KInput::GetKey(code)) return false;
    // The keyboard is noted as the device in use even when the chord check below then refuses the
    // key.
    KInput::anyKeyboard = true;
    canvas_.SetCurrentInputDevice(Canvas::InputDevices::Keyboard);
    return (code != key::LEFT_SHIFT && code != key::RIGHT_SHIFT) || !IsChord(code);
}

bool HostKeyboard::IsPressedByWheel(int code, const Context& context) {
    if (context.wheel == 0) return false;
    const bool chord = IsChord(key::LEFT_SHIFT) || IsChord(key::RIGHT_SHIFT);
    const Ptr<SurfaceBase> surface = canvas_.GetFirstSurface();
    const int orientation = surface ? surface->GetMouseWheelOrientation() : SurfaceBase::WHEEL_UNDECIDED;
    // A surface that has decided on a direction has its way. Otherwise the wheel is vertical only
    // if the screen asked for up or down, no chord is held and no sideways lock is set.
    const bool vertical = orientation == SurfaceBase::WHEEL_UNDECIDED
                              ? context.upDownWanted && !chord && !verticalWheelScrollLock_
                              : orientation == SurfaceBase::WHEEL_VERTICAL;

    const int forward = vertical ? key::DOWN : key::RIGHT;
    const int backward = vertical ? key::UP : key::LEFT;
    // A wheel of -1 presses Down when vertical and Right when sideways; +1 presses Up or Left. The
    // other rows are not touched.
    if (code != (context.wheel < 0 ? forward : backward)) return false;
    // Sideways movement through a chord is deliberate and passing, so it does not lock the form.
    if (!vertical && !chord) verticalWheelScrollLock_ = TopFormOrNull();
    Keypad::InvalidKeyRepeat = true;
    return true;
}

}  // namespace morvo
