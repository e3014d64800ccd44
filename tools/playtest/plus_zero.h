#pragma once

#include <vector>

#include "playtest/text_overlaps.h"

namespace quendrast::playtest {

// Each text that shows a gain of nothing, as "+0人" or "+0.0%": a plus sign before a number all of whose digits are
// zeros. The game shows no such gain: a change of nothing stands without its sign.
std::vector<TextFault> FindPlusZeros(const std::vector<morvo::desktop::DrawnText>& texts);

}  // namespace quendrast::playtest
