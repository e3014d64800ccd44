#pragma once

#include <vector>

#include "playtest/text_overlaps.h"

namespace morvo {
class TextLayout;
}

namespace quendrast::playtest {

// Each drawn line, of the layouts given, that a line feed written into its text begins with a particle, apart from
// the word before the break that it belongs to, whatever that word ends in, as 「ご近所を語ろう」 or 「ポン!」 and
// then 「の放送が終了しました」. A particle's character that a hiragana follows may begin a word, as でき does, and
// counts for nothing; after a closing bracket `FindLineBreakFaults` lists the particle. `texts` are as `JoinLabels`
// gives them.
std::vector<TextFault> FindParticlesAfterLineFeeds(const std::vector<morvo::desktop::DrawnText>& texts,
                                                   const std::vector<morvo::desktop::DrawnLayout>& layouts);

// What `FindLineBreakFaults` and `FindParticlesAfterLineFeeds` find in a text that is laid out but not drawn, as if
// each of its lines showed whole.
std::vector<TextFault> FindLaidOutLineBreakFaults(const morvo::TextLayout& layout);

}  // namespace quendrast::playtest
