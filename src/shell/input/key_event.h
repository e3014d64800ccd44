#pragma once

#include <cstdint>

namespace morvo {

// A press or release of a host key.
class KeyEvent {
public:
    static constexpr int ACTION_DOWN = 0;
    static constexpr int ACTION_UP = 1;

    static constexpr int KEYCODE_HOME = 278;
    static constexpr int KEYCODE_BACK = 27;  // Escape, which is also a device's back button
    static constexpr int KEYCODE_FOCUS = 311;

    // `millis`: when the key went down or up, on the canvas's clock (`Canvas::NowMillis`); 0 for unknown.
    constexpr KeyEvent(int action, int keyCode, std::int64_t millis = 0)
        : action_(action), keyCode_(keyCode), millis_(millis) {}

    constexpr int GetAction() const { return action_; }
    constexpr int GetKeyCode() const { return keyCode_; }
    constexpr std::int64_t GetMillis() const { return millis_; }
    // The host's auto-repeat is never passed on: the keypad makes its own.
    constexpr int GetRepeatCount() const { return 0; }

private:
    int action_;
    int keyCode_;
    std::int64_t millis_;
};

}  // namespace morvo
