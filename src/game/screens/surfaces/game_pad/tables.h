// The pad's pictures and buttons.
#pragma once

#include "game/screens/surfaces/game_pad.h"

namespace quendrast::pad {

// Pictures ending in _L show a button while it is pressed, those ending in _H while it is disabled.
inline constexpr int TEX_NONE = -1;
inline constexpr int TEX_BG_SHOW = 0;  // holds the arrows and the select key at rest
inline constexpr int TEX_BG_HIDE1 = 1;
inline constexpr int TEX_BG_HIDE2_TOP = 2;
inline constexpr int TEX_BG_HIDE2_BOTTOM = 3;
inline constexpr int TEX_BUTTON = 4;
inline constexpr int TEX_BUTTON_L = 5;
inline constexpr int TEX_BUTTON_H = 6;
inline constexpr int TEX_SBUTTON = 7;
inline constexpr int TEX_SBUTTON_L = 8;
inline constexpr int TEX_SBUTTON_H = 9;
inline constexpr int TEX_UP_L = 10;
inline constexpr int TEX_DOWN_L = 11;
inline constexpr int TEX_LEFT_L = 12;
inline constexpr int TEX_RIGHT_L = 13;
inline constexpr int TEX_SELECT_L = 14;
inline constexpr int TEX_MORVO1 = 15;
inline constexpr int TEX_MORVO2 = 16;
inline constexpr int TEX_COPYLIGHT = 17;
inline constexpr int TEX_COPYLIGHT_EN = 18;
inline constexpr int TEX_PAD_ON = 19;
inline constexpr int TEX_PAD_OFF = 20;
inline constexpr int TEX_SOFT1_FRAME = 21;
inline constexpr int TEX_SOFT2_FRAME = 22;
inline constexpr int TEX_AM = 23;
inline constexpr int TEX_PM = 24;
inline constexpr int TEX_0 = 25;
inline constexpr int TEX_9 = 34;
inline constexpr int TEX_COLON = 35;
inline constexpr int TEX_BATTERY0 = 36;
inline constexpr int TEX_BATTERY13 = 49;
inline constexpr int TEX_BATTERY_CHARGE = 50;
// The arrows and the select key while they are off, laid over their pictures at rest.
inline constexpr int TEX_UP_H = 51;
inline constexpr int TEX_DOWN_H = 52;
inline constexpr int TEX_LEFT_H = 53;
inline constexpr int TEX_RIGHT_H = 54;
inline constexpr int TEX_SELECT_H = 55;

struct Button {
    int left, right, top, bottom;  // how far beyond its picture it takes touches
    int normal, pressed, disabled;
};

inline constexpr Button LEFT_SOFT_KEY{10, -7, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
inline constexpr Button RIGHT_SOFT_KEY{-6, 10, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
inline constexpr Button DEBUG_KEY{1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H};
inline constexpr Button SWITCH_KEY{10, 10, 10, 10, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H};

// By GamePad::ID_*.
inline constexpr FixedArray<Button, GamePad::ID_END> COMPONENTS{{
    LEFT_SOFT_KEY,                                                   // ID_SOFT1
    RIGHT_SOFT_KEY,                                                  // ID_SOFT2
    LEFT_SOFT_KEY,                                                   // ID_SOFT3
    RIGHT_SOFT_KEY,                                                  // ID_SOFT4
    {10, 10, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H},        // ID_SOFTM
    LEFT_SOFT_KEY,                                                   // ID_WEB
    {25, 29, 0, -9, TEX_UP_L, TEX_UP_L, TEX_UP_H},                   // ID_UP
    {27, 27, -5, 20, TEX_DOWN_L, TEX_DOWN_L, TEX_DOWN_H},            // ID_DOWN
    {30, -8, 27, 27, TEX_LEFT_L, TEX_LEFT_L, TEX_LEFT_H},            // ID_LEFT
    {-7, 30, 25, 26, TEX_RIGHT_L, TEX_RIGHT_L, TEX_RIGHT_H},         // ID_RIGHT
    {-16, -15, -16, -15, TEX_SELECT_L, TEX_SELECT_L, TEX_SELECT_H},  // ID_SELECT
    DEBUG_KEY,                                                       // ID_DEBUG
    DEBUG_KEY,                                                       // ID_SKIP
    DEBUG_KEY,                                                       // ID_DIALOG
    DEBUG_KEY,                                                       // ID_HITTEST
    DEBUG_KEY,                                                       // ID_SLOW
    DEBUG_KEY,                                                       // ID_OPTION
    DEBUG_KEY,                                                       // ID_LAYOUT
    DEBUG_KEY,                                                       // ID_PAUSE
    DEBUG_KEY,                                                       // ID_CAPTCHA
    DEBUG_KEY,                                                       // ID_HIDE
    SWITCH_KEY,                                                      // ID_PAD_ON
    SWITCH_KEY,                                                      // ID_PAD_OFF
}};

constexpr bool IsArrow(int id) { return id >= GamePad::ID_UP && id <= GamePad::ID_RIGHT; }
constexpr bool IsSwitch(int id) { return id == GamePad::ID_PAD_ON || id == GamePad::ID_PAD_OFF; }

}  // namespace quendrast::pad
