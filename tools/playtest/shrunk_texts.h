#pragma once

#include <vector>

#include "playtest/text_overlaps.h"

namespace quendrast::playtest {

// Each text whose layout drew its letters smaller than the text asked for, as a layout shrinks a text that is too long
// for its box: once a layout, by its first text. `texts` are as `JoinLabels` gives them.
std::vector<TextFault> FindShrunkTexts(const std::vector<morvo::desktop::DrawnText>& texts,
                                       const std::vector<morvo::desktop::DrawnLayout>& layouts);

}  // namespace quendrast::playtest
