#include "playtest/line_break_faults.h"

#include "playtest/japanese_lines.h"
#include "text/text_layout.h"

namespace quendrast::playtest {

using morvo::desktop::DrawnLayout;
using morvo::desktop::DrawnLine;
using morvo::desktop::DrawnText;

std::vector<TextFault> FindParticlesAfterLineFeeds(const std::vector<DrawnText>& texts,
                                                   const std::vector<DrawnLayout>& layouts) {
    std::vector<TextFault> faults;
    VisitLines(texts, layouts, [&](const DrawnLayout& layout, std::size_t i, const DrawnText& shown) {
        const std::vector<DrawnLine>& lines = layout.lines;
        if (i == 0 || !lines[i].afterLineFeed || shown.text.empty() || lines[i - 1].text.empty()) return;
        // After a closing bracket, `FindLineBreakFaults` lists it.
        if (japanese::IsClosingBracket(lines[i - 1].text.back())) return;
        if (japanese::CountTornParticle(lines[i - 1].text, lines[i].text) > 0) {
            faults.push_back({.kind = TextFault::Kind::ParticleAfterLineFeed, .text = shown, .lineFeed = true});
        }
    });
    return faults;
}

std::vector<TextFault> FindLaidOutLineBreakFaults(const morvo::TextLayout& layout) {
    const DrawnLayout laidOut{morvo::desktop::ListLines(layout), layout.GetHangingRoom()};
    std::vector<DrawnText> texts;
    for (const DrawnLine& line : laidOut.lines) {
        texts.push_back({.text = line.text, .layout = 0});
    }
    std::vector<TextFault> faults = FindLineBreakFaults(texts, {laidOut});
    std::ranges::move(FindParticlesAfterLineFeeds(texts, {laidOut}), std::back_inserter(faults));
    return faults;
}

}  // namespace quendrast::playtest
