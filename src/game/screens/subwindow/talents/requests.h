#pragma once

// What the windows about viewers' requests share. A demand is an index into a request's termPoint_.

#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

bool IsRatingDemand(int demand);
// Returns its width.
int DrawDemandIcon(Graphics& g, int demand, int x, int middle);

}  // namespace quendrast::windows
