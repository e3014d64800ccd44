#pragma once

// The framework's key numbering. A key has an id from 0 to 31 and is bit `1 << id` of a key word.

namespace morvo {

inline constexpr int KEYID_0 = 0;
inline constexpr int KEYID_1 = 1;
inline constexpr int KEYID_2 = 2;
inline constexpr int KEYID_3 = 3;
inline constexpr int KEYID_4 = 4;
inline constexpr int KEYID_5 = 5;
inline constexpr int KEYID_6 = 6;
inline constexpr int KEYID_7 = 7;
inline constexpr int KEYID_8 = 8;
inline constexpr int KEYID_9 = 9;
inline constexpr int KEYID_ASTERISK = 10;
inline constexpr int KEYID_POUND = 11;
inline constexpr int KEYID_GAMEPAD1 = 12;
inline constexpr int KEYID_GAMEPAD2 = 13;
inline constexpr int KEYID_LEFT = 16;
inline constexpr int KEYID_UP = 17;
inline constexpr int KEYID_RIGHT = 18;
inline constexpr int KEYID_DOWN = 19;
inline constexpr int KEYID_SELECT = 20;
inline constexpr int KEYID_SOFT1 = 21;
inline constexpr int KEYID_SOFT2 = 22;
inline constexpr int KEYID_SOFT3 = 23;
inline constexpr int KEYID_SOFT4 = 24;
inline constexpr int KEYID_USER1 = 25;
inline constexpr int KEYID_USER2 = 26;
inline constexpr int KEYID_USER3 = 27;
inline constexpr int KEYID_USER4 = 28;
inline constexpr int KEYID_USER5 = 29;
inline constexpr int KEYID_USER6 = 30;
inline constexpr int KEYID_B_BACK = 31;

inline constexpr int KEY_0 = 1 << KEYID_0;
inline constexpr int KEY_1 = 1 << KEYID_1;
inline constexpr int KEY_2 = 1 << KEYID_2;
inline constexpr int KEY_3 = 1 << KEYID_3;
inline constexpr int KEY_4 = 1 << KEYID_4;
inline constexpr int KEY_5 = 1 << KEYID_5;
inline constexpr int KEY_6 = 1 << KEYID_6;
inline constexpr int KEY_7 = 1 << KEYID_7;
inline constexpr int KEY_8 = 1 << KEYID_8;
inline constexpr int KEY_9 = 1 << KEYID_9;
inline constexpr int KEY_ASTERISK = 1 << KEYID_ASTERISK;
inline constexpr int KEY_POUND = 1 << KEYID_POUND;
inline constexpr int KEY_GAMEPAD1 = 1 << KEYID_GAMEPAD1;
inline constexpr int KEY_GAMEPAD2 = 1 << KEYID_GAMEPAD2;
inline constexpr int KEY_LEFT = 1 << KEYID_LEFT;
inline constexpr int KEY_UP = 1 << KEYID_UP;
inline constexpr int KEY_RIGHT = 1 << KEYID_RIGHT;
inline constexpr int KEY_DOWN = 1 << KEYID_DOWN;
inline constexpr int KEY_SELECT = 1 << KEYID_SELECT;
inline constexpr int KEY_SOFT1 = 1 << KEYID_SOFT1;
inline constexpr int KEY_SOFT2 = 1 << KEYID_SOFT2;
inline constexpr int KEY_SOFT3 = 1 << KEYID_SOFT3;
inline constexpr int KEY_SOFT4 = 1 << KEYID_SOFT4;
inline constexpr int KEY_USER1 = 1 << KEYID_USER1;
inline constexpr int KEY_USER2 = 1 << KEYID_USER2;
inline constexpr int KEY_USER3 = 1 << KEYID_USER3;
inline constexpr int KEY_USER4 = 1 << KEYID_USER4;
inline constexpr int KEY_USER5 = 1 << KEYID_USER5;
inline constexpr int KEY_USER6 = 1 << KEYID_USER6;
inline constexpr int KEY_B_BACK = 1 << KEYID_B_BACK;
inline constexpr int KEY_GAMEPAD = KEY_GAMEPAD1 | KEY_GAMEPAD2;

// No bit mask: the pulse queries answer it from the keypad's back flag.
inline constexpr int KEY_BACK = 32769;
// Ignored wherever a key is injected.
inline constexpr int KEY_NONE = -1;

// A gamepad key is a gamepad bit plus a button bit, and the button bits are those of the digit keys.
inline constexpr int KEY_A = KEY_GAMEPAD1 | 1 << 0;
inline constexpr int KEY_B = KEY_GAMEPAD1 | 1 << 1;
inline constexpr int KEY_X = KEY_GAMEPAD1 | 1 << 2;
inline constexpr int KEY_Y = KEY_GAMEPAD1 | 1 << 3;
inline constexpr int KEY_L = KEY_GAMEPAD1 | 1 << 4;
inline constexpr int KEY_R = KEY_GAMEPAD1 | 1 << 5;
inline constexpr int KEY_ZL = KEY_GAMEPAD1 | 1 << 6;
inline constexpr int KEY_ZR = KEY_GAMEPAD1 | 1 << 7;
inline constexpr int KEY_PLUS = KEY_GAMEPAD1 | 1 << 8;
inline constexpr int KEY_MINUS = KEY_GAMEPAD1 | 1 << 9;
inline constexpr int KEY_LSTICK_LEFT = KEY_GAMEPAD2 | 1 << 0;
inline constexpr int KEY_LSTICK_RIGHT = KEY_GAMEPAD2 | 1 << 1;
inline constexpr int KEY_LSTICK_UP = KEY_GAMEPAD2 | 1 << 2;
inline constexpr int KEY_LSTICK_DOWN = KEY_GAMEPAD2 | 1 << 3;
inline constexpr int KEY_RSTICK_LEFT = KEY_GAMEPAD2 | 1 << 4;
inline constexpr int KEY_RSTICK_RIGHT = KEY_GAMEPAD2 | 1 << 5;
inline constexpr int KEY_RSTICK_UP = KEY_GAMEPAD2 | 1 << 6;
inline constexpr int KEY_RSTICK_DOWN = KEY_GAMEPAD2 | 1 << 7;

// The same key bits under short names.
enum class Keys : int {
    None = KEY_NONE,
    Left = KEY_LEFT,
    Right = KEY_RIGHT,
    Up = KEY_UP,
    Down = KEY_DOWN,
    Select = KEY_SELECT,
    Num0 = KEY_0,
    Num1 = KEY_1,
    Num2 = KEY_2,
    Num3 = KEY_3,
    Num4 = KEY_4,
    Num5 = KEY_5,
    Num6 = KEY_6,
    Num7 = KEY_7,
    Num8 = KEY_8,
    Num9 = KEY_9,
    Pound = KEY_POUND,
    Asterisk = KEY_ASTERISK,
    Soft1 = KEY_SOFT1,
    Soft2 = KEY_SOFT2,
    Soft3 = KEY_SOFT3,
    Soft4 = KEY_SOFT4,
    User1 = KEY_USER1,
    User2 = KEY_USER2,
    User3 = KEY_USER3,
    User4 = KEY_USER4,
    User5 = KEY_USER5,
    User6 = KEY_USER6,
    BBack = KEY_B_BACK,
    Back = KEY_BACK,
    A = KEY_A,
    B = KEY_B,
    X = KEY_X,
    Y = KEY_Y,
    L = KEY_L,
    R = KEY_R,
    ZL = KEY_ZL,
    ZR = KEY_ZR,
    Plus = KEY_PLUS,
    Minus = KEY_MINUS,
    LStickLeft = KEY_LSTICK_LEFT,
    LStickRight = KEY_LSTICK_RIGHT,
    LStickUp = KEY_LSTICK_UP,
    LStickDown = KEY_LSTICK_DOWN,
    RStickLeft = KEY_RSTICK_LEFT,
    RStickRight = KEY_RSTICK_RIGHT,
    RStickUp = KEY_RSTICK_UP,
    RStickDown = KEY_RSTICK_DOWN,
};

// Slots of the soft-key labels.
inline constexpr int SOFT_KEY_1 = 0;  // left
inline constexpr int SOFT_KEY_2 = 1;  // right
inline constexpr int SOFT_KEY_3 = 2;
inline constexpr int SOFT_KEY_4 = 3;
inline constexpr int SOFT_KEY_COUNT = 4;

}  // namespace morvo
