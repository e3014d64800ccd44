#pragma once

#include <vector>

#include "playtest/text_overlaps.h"

namespace quendrast::playtest {

// Each Japanese text that sets one of `titles` among words of its own without the 『』 that a title takes there, as
// 「ロボット探偵の放送結果」 would. A title that stands alone, as a list's row or a heading shows it, needs none.
std::vector<TextFault> FindBareTitles(const std::vector<morvo::desktop::DrawnText>& texts,
                                      const std::vector<std::u16string>& titles);

// The titles of the station's programmes: those on air or broadcast, and the one being made.
std::vector<std::u16string> ListStationTitles();

}  // namespace quendrast::playtest
