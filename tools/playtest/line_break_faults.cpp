#include "playtest/line_break_faults.h"

#include "text/line_break_marks.h"
#include "text/text_layout.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnLayout;
using morvo::desktop::DrawnLine;
using morvo::desktop::DrawnText;
namespace marks = morvo::line_break_marks;

bool IsHiragana(char16_t c) { return c >= u'ぁ' && c <= u'ゖ'; }

// Whether the line begins with a particle, of one character or two as には, that no hiragana follows.
bool BeginsWithParticle(std::u16string_view line) {
    std::size_t length = 0;
    while (length < 2 && length < line.size() && marks::IsParticle(line[length])) length++;
    return length > 0 && (length == line.size() || !IsHiragana(line[length]));
}

}  // namespace

std::vector<TextFault> FindParticlesAfterLineFeeds(const std::vector<DrawnText>& texts,
                                                   const std::vector<DrawnLayout>& layouts) {
    std::vector<TextFault> faults;
    VisitLines(texts, layouts, [&](const DrawnLayout& layout, std::size_t i, const DrawnText& shown) {
        const std::vector<DrawnLine>& lines = layout.lines;
        if (i == 0 || !lines[i].afterLineFeed || shown.text.empty() || lines[i - 1].text.empty()) return;
        if (marks::EndsNoun(lines[i - 1].text.back()) && BeginsWithParticle(lines[i].text)) {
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
