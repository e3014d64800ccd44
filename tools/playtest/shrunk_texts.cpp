/*
 * Reports layouts that drew their letters smaller than asked, each through the first of its texts.
 */
#include "playtest/shrunk_texts.h"

#include <set>

namespace quendrast::playtest {

std::vector<TextFault> FindShrunkTexts(const std::vector<morvo::desktop::DrawnText>& texts,
                                       const std::vector<morvo::desktop::DrawnLayout>& layouts) {
    std::vector<TextFault> faults;
    std::set<int> seen;
    for (const morvo::desktop::DrawnText& text : texts) {
        // The range is checked before the index is used; `insert` then fails for a layout already
        // met, faulty or not.
        if (text.layout < 0 || text.layout >= static_cast<int>(layouts.size()) || !seen.insert(text.layout).second)
            continue;
        const morvo::desktop::DrawnLayout& layout = layouts[static_cast<std::size_t>(text.layout)];
        // Asked 20 and drawn 16 is a fault; a drawn height of 0 is passed over.
        if (layout.drawnHeight > 0 && layout.drawnHeight < layout.askedHeight) {
            faults.push_back({.kind = TextFault::Kind::Shrunk,
                              .text = text,
                              .askedHeight = layout.askedHeight,
                              .drawnHeight = layout.drawnHeight});
        }
    }
    return faults;
}

}  // namespace quendrast::playtest
