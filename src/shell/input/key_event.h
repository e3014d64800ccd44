#pragma once

namespace morvo {

// A press or release of a host key.
class KeyEvent {
public:
    static constexpr int ACTION_DOWN = 0;
    static constexpr int ACTION_UP = 1;

    static constexpr int KEYCODE_HOME = 278;
    static constexpr int KEYCODE_BACK = 27;  // Escape, which is also a device's back button
    static constexpr int KEYCODE_FOCUS = 311;

    constexpr KeyEvent(int action, int keyCode) : action_(action), keyCode_(keyCode) {}

    constexpr int GetAction() const { return action_; }
    constexpr int GetKeyCode() const { return keyCode_; }
    // The host's auto-repeat is never passed on: the keypad makes its own.
    constexpr int GetRepeatCount() const { return 0; }

private:
    int action_;
    int keyCode_;
};

}  // namespace morvo
