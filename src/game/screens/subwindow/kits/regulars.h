#pragma once

// What the windows about the regular programmes share.

#include "game/screens/subwindow/kits/drawing.h"
#include "game/sim/fwd.h"

namespace quendrast::windows {

// The answer of the reorganisation menu that ends a regular programme. Its others are places in the history.
inline constexpr int ANSWER_END_REGULAR = -99;

// The programme in production will take this one's slot.
bool IsBeingRemade(const Bangumi& programme);
// What a broadcast policy favours, with an arrow for the way in which it moves that. Policy 0 has no icon.
void DrawPolicyIcon(Graphics& g, int policy, int x, int middle, float scale = 1);

}  // namespace quendrast::windows
