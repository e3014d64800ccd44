#pragma once

#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

inline constexpr int FANS_MAX = 999;  // of one age and gender

// The mode_ of a window that shows a change of the fans, which it keeps in list1_.
enum FanChangeMode { FANS_BEFORE, FANS_ROLLING, FANS_AFTER };
// The frame of FANS_BEFORE from which the changes show, and how long the numbers roll.
inline constexpr int FAN_CHANGES_FRAME = 8;
inline constexpr int FAN_ROLL_FRAMES = 12;

// Fills a window with the station's fans by age and gender. Under the fan change window and the year-end report it
// also shows their change rolling in. With `touchEnable` a tap anywhere is a press of select.
void DrawFanWindow(Graphics& g, const SubForm& form, const Window& window, bool touchEnable);

}  // namespace quendrast::windows
