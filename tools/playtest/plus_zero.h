#pragma once

#include <vector>

#include "playtest/text_overlaps.h"
#include "playtest/windows/commands.h"

namespace quendrast::playtest {

class Playtest;

// Each text that shows a gain of nothing, as "+0人" or "+0.0%": a plus sign before a number all of whose digits are
// zeros. The game shows no such gain: a change of nothing stands without its sign.
std::vector<TextFault> FindPlusZeros(const std::vector<morvo::desktop::DrawnText>& texts);

// Opens every window in turn on the scene midgame, and looks at its own texts as it opens and after each key that
// moves its cursor, turns its page or switches what it shows; then at the studio on air. Lists each gain of nothing.
std::vector<WindowTextFault> SweepPlusZeros(Playtest& test);

}  // namespace quendrast::playtest
