#pragma once

// The layout of the short reports on a programme in production: a stage over a box with a message.

#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

inline constexpr int UNROLLING_FRAMES = 40;

Rect GetStageAbove(const Edges& box);
// A centred message that comes into view from the top down.
void DrawUnrolling(Graphics& g, const String& message, const Rect& area, int time);

}  // namespace quendrast::windows
