#pragma once

namespace morvo {

// What the host's keys, wheel and controller did in this frame.
class KInput {
public:
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_DOWN = 1;
    static constexpr int STATE_PRESS = 2;
    static constexpr int STATE_UP = -1;

    static void Update();

    // These take host key codes.
    static bool GetKey(int keyCode);
    static bool GetKeyDown(int keyCode);
    static bool GetKeyUp(int keyCode);
    // The Windows virtual-key code of a host key, or 0.
    static int GetVirtualKey(int keyCode);

    static float GetMouseWheel() { return wheel_; }
    static bool IsMouseWheelMove() { return mouseWheelMove_; }

    static inline bool anyKey = false;  // mouse buttons count
    static inline bool anyJoystick = false;
    static inline bool anyKeyboard = false;
    static inline float wheel_ = 0;
    static inline bool mouseWheelMove_ = false;
    static inline int mouseWheelMoveWait_ = 0;  // frames
};

}  // namespace morvo
