#pragma once

#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

// Fills a window with the station's fans by age and gender. Under the fan change window and the year-end report it
// also shows the change in list1_ rolling in. With `touchEnable` a tap anywhere is a press of select.
void DrawFanWindow(Graphics& g, const SubForm& form, const Window& window, bool touchEnable);

}  // namespace quendrast::windows
