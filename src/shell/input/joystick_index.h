#pragma once

namespace morvo {

// Controller buttons, which are also the frames of the glyph strips.
inline constexpr int JOYSTICK_INDEX_A = 0;
inline constexpr int JOYSTICK_INDEX_B = 1;
inline constexpr int JOYSTICK_INDEX_X = 2;
inline constexpr int JOYSTICK_INDEX_Y = 3;
inline constexpr int JOYSTICK_INDEX_StickL = 4;
inline constexpr int JOYSTICK_INDEX_StickR = 5;
inline constexpr int JOYSTICK_INDEX_L = 6;
inline constexpr int JOYSTICK_INDEX_R = 7;
inline constexpr int JOYSTICK_INDEX_ZL = 8;
inline constexpr int JOYSTICK_INDEX_ZR = 9;
inline constexpr int JOYSTICK_INDEX_Plus = 10;
inline constexpr int JOYSTICK_INDEX_Minus = 11;
inline constexpr int JOYSTICK_INDEX_Left = 12;
inline constexpr int JOYSTICK_INDEX_Up = 13;
inline constexpr int JOYSTICK_INDEX_Right = 14;
inline constexpr int JOYSTICK_INDEX_Down = 15;
inline constexpr int JOYSTICK_INDEX_StickLLeft = 16;
inline constexpr int JOYSTICK_INDEX_StickLUp = 17;
inline constexpr int JOYSTICK_INDEX_StickLRight = 18;
inline constexpr int JOYSTICK_INDEX_StickLDown = 19;
inline constexpr int JOYSTICK_INDEX_StickRLeft = 20;
inline constexpr int JOYSTICK_INDEX_StickRUp = 21;
inline constexpr int JOYSTICK_INDEX_StickRRight = 22;
inline constexpr int JOYSTICK_INDEX_StickRDown = 23;
inline constexpr int JOYSTICK_INDEX_MAX = 24;

// Glyphs that stand for no single button.
inline constexpr int JOYSTICK_INDEX_LeftSL = 24;
inline constexpr int JOYSTICK_INDEX_LeftSR = 25;
inline constexpr int JOYSTICK_INDEX_RightSL = 26;
inline constexpr int JOYSTICK_INDEX_RightSR = 27;
inline constexpr int JOYSTICK_INDEX_Dpad = 28;
inline constexpr int JOYSTICK_INDEX_Lanalog = 29;
inline constexpr int JOYSTICK_INDEX_Ranalog = 30;
inline constexpr int JOYSTICK_INDEX_Home = 31;
inline constexpr int JOYSTICK_INDEX_DpadN = 32;
inline constexpr int JOYSTICK_INDEX_DpadALL = 33;
inline constexpr int JOYSTICK_INDEX_DpadUD = 34;
inline constexpr int JOYSTICK_INDEX_DpadLR = 35;
inline constexpr int JOYSTICK_INDEX_LanalogN = 36;
inline constexpr int JOYSTICK_INDEX_LanalogALL = 37;
inline constexpr int JOYSTICK_INDEX_LanalogUD = 38;
inline constexpr int JOYSTICK_INDEX_LanalogLR = 39;
inline constexpr int JOYSTICK_INDEX_RanalogN = 40;
inline constexpr int JOYSTICK_INDEX_RanalogALL = 41;
inline constexpr int JOYSTICK_INDEX_RanalogUD = 42;
inline constexpr int JOYSTICK_INDEX_RanalogLR = 43;

// Styles of the button glyphs.
inline constexpr int JOYSTICK_BUTTON_OFF = 0;
inline constexpr int JOYSTICK_BUTTON_SWITCH = 1;
inline constexpr int JOYSTICK_BUTTON_PS4 = 2;
inline constexpr int JOYSTICK_BUTTON_XBOX = 3;
inline constexpr int JOYSTICK_BUTTON_MAX = 4;

inline constexpr int CONTROLLER_TYPE_JOYSTICK = 0;
inline constexpr int CONTROLLER_TYPE_REMOTECONTROLLER = 1;
inline constexpr int CONTROLLER_TYPE_SCREENCURSOR = 2;
inline constexpr int CONTROLLER_TYPE_MAX = 3;

}  // namespace morvo
