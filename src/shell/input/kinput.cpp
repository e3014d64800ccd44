#include "shell/input/kinput.h"

#include "core/config.h"
#include "shell/canvas.h"
#include "shell/canvas/touch_reader.h"
#include "shell/input/host_input.h"

namespace morvo {
namespace {

namespace key = host::key;

// A run of host key codes and the virtual-key code of its first.
struct KeyRun {
    int first;
    int count;
    int virtualKey;
};

constexpr KeyRun KEY_TABLE[] = {
    {key::BACKSPACE, 1, 8},
    {key::RETURN, 1, 13},
    {key::ESCAPE, 1, 27},
    {key::SPACE, 1, 32},
    {'0', 10, '0'},
    {'a', 26, 'A'},
    {key::KEYPAD_0, 10, 96},
    {key::KEYPAD_PERIOD, 1, 110},
    {key::KEYPAD_DIVIDE, 1, 111},
    {key::KEYPAD_MULTIPLY, 1, 106},
    {key::KEYPAD_MINUS, 1, 109},
    {key::KEYPAD_PLUS, 1, 107},
    {key::LEFT, 1, 37},
    {key::UP, 1, 38},
    {key::RIGHT, 1, 39},
    {key::DOWN, 1, 40},
    {key::F1, 12, 112},
    {key::LEFT_SHIFT, 1, 160},
    {key::RIGHT_SHIFT, 1, 161},
    {key::LEFT_CONTROL, 1, 162},
    {key::RIGHT_CONTROL, 1, 163},
    {key::LEFT_ALT, 1, 164},
    {key::RIGHT_ALT, 1, 165},
    {'+', 1, 187},
    {'-', 1, 189},
};

void NoteFirstFinger() {
    Canvas& canvas = Canvas::GetInstance();
    if (!canvas.IsFingerTouch() || !IsAnyFingerDown()) return;
    const host::Touch finger = HostInput().GetTouches().front();
    canvas.NotePointer(Canvas::InputDevices::Touch, finger.x, FlipY(finger.y - TouchReader::GetStatusBarShift()));
}

}  // namespace

void KInput::Update() {
    const host::Mouse mouse = HostInput().GetMouse();
    anyKey = HostInput().IsAnyKeyHeld() || mouse.left || mouse.right;
    anyKeyboard = false;
    anyJoystick = false;
    wheel_ = Config::ENGINE_EDITOR || Config::IsXbox() ? mouse.wheel : 0;
    if (mouseWheelMoveWait_ > 0 && --mouseWheelMoveWait_ == 0) mouseWheelMove_ = false;
    NoteFirstFinger();
}

bool KInput::GetKey(int keyCode) { return HostInput().IsKeyHeld(keyCode); }

bool KInput::GetKeyDown(int keyCode) { return HostInput().DidKeyGoDown(keyCode); }

bool KInput::GetKeyUp(int keyCode) { return HostInput().DidKeyGoUp(keyCode); }

int KInput::GetVirtualKey(int keyCode) {
    for (const KeyRun& run : KEY_TABLE) {
        if (keyCode >= run.first && keyCode < run.first + run.count) return run.virtualKey + keyCode - run.first;
    }
    return 0;
}

}  // namespace morvo
