#include "playtest/line_break_faults.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/base.h"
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

namespace {

// A text that is laid out but not drawn, as if each of its lines showed whole.
struct LaidOut {
    std::vector<DrawnLayout> layouts;
    std::vector<DrawnText> texts;

    explicit LaidOut(const morvo::TextLayout& layout)
        : layouts{{.lines = morvo::desktop::ListLines(layout),
                   .hangingRoom = layout.GetHangingRoom(),
                   .lineWidth = morvo::desktop::FindLineWidth(layout)}} {
        for (const DrawnLine& line : layouts.front().lines) texts.push_back({.text = line.text, .layout = 0});
    }
};

}  // namespace

std::vector<TextFault> FindLaidOutLineBreakFaults(const morvo::TextLayout& layout) {
    const LaidOut laidOut(layout);
    std::vector<TextFault> faults = FindLineBreakFaults(laidOut.texts, laidOut.layouts);
    std::ranges::move(FindParticlesAfterLineFeeds(laidOut.texts, laidOut.layouts), std::back_inserter(faults));
    return faults;
}

namespace {

bool IsSpace(char16_t c) { return c == u' ' || c == u'　'; }

// Neither a space nor a mark: a letter that a reader sees as part of a word.
bool IsLetter(char16_t c) { return !IsSpace(c) && !japanese::IsMark(c) && c != u'\ufffc'; }

// A letter or digit of a Latin script, which runs on into the next one as a word does.
bool IsLatinLetter(char16_t c) {
    const bool ascii = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    return ascii || (c >= u'\u00c0' && c <= u'\u024f' && c != u'\u00d7' && c != u'\u00f7');
}

// A layout's lines joined into one text, and that text's letters without its spaces.
struct JoinedLines {
    std::u16string text;
    std::vector<std::size_t> starts;  // of each line in `text`
    std::u16string letters;
    std::vector<std::size_t> at;  // of each of `letters` in `text`
    std::vector<bool> spaced;     // whether a space stood before each of `letters`

    explicit JoinedLines(const std::vector<DrawnLine>& lines) {
        for (const DrawnLine& line : lines) {
            starts.push_back(text.size());
            text += line.text;
        }
        bool space = false;
        for (std::size_t i = 0; i < text.size(); i++) {
            if (IsSpace(text[i])) {
                space = true;
                continue;
            }
            letters += text[i];
            at.push_back(i);
            spaced.push_back(std::exchange(space, false));
        }
    }

    // The index among `letters` of the first that stands at `index` of the text or after it.
    std::size_t LetterAt(std::size_t index) const {
        return static_cast<std::size_t>(std::ranges::lower_bound(at, index) - at.begin());
    }
};

// Each title in 『』 of the text, from its opening bracket to the letter after its closing one.
std::vector<std::pair<std::size_t, std::size_t>> FindTitles(std::u16string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> titles;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); i++) {
        if (text[i] == u'『') open.push_back(i);
        if (text[i] == u'』' && !open.empty()) {
            titles.emplace_back(open.back(), i + 1);
            open.pop_back();
        }
    }
    return titles;
}

// The part of the text from `first` to `end` with the opening brackets before it and the closing marks after it, which
// a line's edge may not part from it.
std::pair<std::size_t, std::size_t> WithItsMarks(std::u16string_view text, std::size_t first, std::size_t end) {
    while (first > 0 && japanese::EndsNoLine(text[first - 1])) first--;
    while (end < text.size() && japanese::BeginsNoLine(text[end])) end++;
    return {first, end};
}

// The same for a name in a Latin script, which also keeps the marks that its words begin or end with, as the quotation
// marks around a title: a line of words breaks only at a space.
std::pair<std::size_t, std::size_t> WithItsWordsMarks(std::u16string_view text, std::size_t first, std::size_t end) {
    const auto isMarkOfWord = [](char16_t c) { return c > u' ' && c < 0x80 && !IsLatinLetter(c); };
    if (IsLatinLetter(text[first])) {
        while (first > 0 && isMarkOfWord(text[first - 1])) first--;
    }
    if (IsLatinLetter(text[end - 1])) {
        while (end < text.size() && isMarkOfWord(text[end])) end++;
    }
    return WithItsMarks(text, first, end);
}

// How many characters of `rest` make a particle that clings to `part`. After a closing bracket, a particle's letter
// begins no word of its own, as が does in 『うた』がおもしろい.
std::size_t CountClingingParticle(std::u16string_view part, std::u16string_view rest) {
    const std::size_t found = japanese::CountTornParticle(part, rest);
    if (found > 0 || part.empty() || !japanese::IsClosingBracket(part.back())) return found;
    constexpr std::size_t LONGEST_PARTICLE = 3;
    for (std::size_t length = std::min(LONGEST_PARTICLE, rest.size()); length > 0; length--) {
        if (japanese::CountTornParticle(part, rest.substr(0, length)) == length) return length;
    }
    return 0;
}

// Where the part of the text that ends at `end` ends with the particle that clings to it and the marks after that, as
// 『うた』が、 does: a line may not begin with them either.
std::size_t WithItsParticle(std::u16string_view text, std::size_t first, std::size_t end) {
    end += CountClingingParticle(text.substr(first, end - first), text.substr(end));
    while (end < text.size() && japanese::BeginsNoLine(text[end])) end++;
    return end;
}

bool HoldsALetter(std::u16string_view text) { return std::ranges::any_of(text, IsLetter); }

// The line of `starts` that holds the text's character at `index`.
std::size_t LineOf(const std::vector<std::size_t>& starts, std::size_t index) {
    return static_cast<std::size_t>(std::ranges::upper_bound(starts, index) - starts.begin()) - 1;
}

// A letter or mark of a line of words, where a break between two such drops the space that stood there.
bool IsOfWords(char16_t c) { return c > u' ' && c < u'\u2000'; }

// Whether the part of the text from `first` to `end` stands whole on one line of the layout, in the font of the line
// that it begins on, with the particle that clings to it: a closing mark at its end may hang into the room beside the
// box. A break at `at` between two letters of words stood at a space, which a line holds again.
bool FitsALine(const DrawnLayout& layout, const JoinedLines& joined, std::size_t first, std::size_t end,
               std::size_t at) {
    const std::optional<morvo::Font>& font = layout.lines[LineOf(joined.starts, first)].font;
    if (!font) return false;
    const std::u16string_view text = joined.text;
    std::u16string part(text.substr(first, WithItsParticle(text, first, end) - first));
    if (at > first && at < first + part.size() && IsOfWords(text[at - 1]) && IsOfWords(text[at])) {
        part.insert(at - first, 1, u' ');
    }
    const float room = japanese::BeginsNoLine(part.back()) ? layout.hangingRoom : 0;
    return font->MeasureRun(part) <= layout.lineWidth + room;
}

// Each item of a guide's list that the text holds, from its ▽ to the next item, the cast's 【 or the line's end.
std::vector<std::pair<std::size_t, std::size_t>> FindListItems(std::u16string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> items;
    for (std::size_t i = 0; i < text.size(); i++) {
        if (text[i] != u'▽') continue;
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != u'▽' && text[end] != u'【' && text[end] != u'\n') end++;
        items.emplace_back(i, end);
        i = end - 1;
    }
    return items;
}

// The run of one colour that the break before `line` goes through: from the colour's start on the line before to
// its end on this one, in the joined text, or empty where the break is between colours.
std::pair<std::size_t, std::size_t> FindColouredAcross(const DrawnLayout& layout, const JoinedLines& joined,
                                                       std::size_t line) {
    const DrawnLine& before = layout.lines[line - 1];
    const DrawnLine& after = layout.lines[line];
    if (before.coloured.empty() || after.coloured.empty()) return {};
    std::size_t ends = before.text.size();
    while (ends > 0 && IsSpace(before.text[ends - 1])) ends--;
    std::size_t starts = 0;
    while (starts < after.text.size() && IsSpace(after.text[starts])) starts++;
    const morvo::desktop::ColouredRun& last = before.coloured.back();
    const morvo::desktop::ColouredRun& first = after.coloured.front();
    if (last.end < ends || first.start > starts || last.color != first.color) return {};
    return {joined.starts[line - 1] + last.start, joined.starts[line] + first.end};
}

// The name, title or term in colour that the break before `line` parts where it would fit on a line whole, as its
// part of the text: from `first` to `end`, or empty where there is none; and whether it is a term in colour alone.
struct TornPart {
    std::size_t first = 0;
    std::size_t end = 0;
    bool term = false;
};

TornPart FindTornAt(const DrawnLayout& layout, const JoinedLines& joined, std::size_t line, const NameList& names) {
    const std::size_t at = joined.starts[line];
    const std::u16string_view text = joined.text;
    std::vector<TornPart> parts;
    const std::size_t letter = joined.LetterAt(at);
    const auto [first, end] = names.FindAcross(joined.letters, joined.spaced, letter);
    if (first < end) {
        const auto [from, to] = WithItsWordsMarks(text, joined.at[first], joined.at[end - 1] + 1);
        parts.push_back({from, to});
        // A title in quotation marks too long for a line parts at its colon, where the words after it fit one.
        const bool quoted = text[from] == u'"' || text[from] == u'“';
        const std::size_t colon = text.substr(from, at - from).rfind(u": ");
        if (quoted && colon != std::u16string_view::npos) parts.push_back({from + colon + 2, to});
    }
    std::vector<std::pair<std::size_t, std::size_t>> titles = FindTitles(text);
    std::ranges::move(FindListItems(text), std::back_inserter(titles));
    for (const auto& [opening, closing] : titles) {
        if (opening < at && at < closing) {
            const auto [from, to] = WithItsMarks(text, opening, closing);
            parts.push_back({from, to});
        }
    }
    if (const auto [from, to] = FindColouredAcross(layout, joined, line); from < to) {
        const auto [withMarksFrom, withMarksTo] = WithItsWordsMarks(text, from, to);
        parts.push_back({withMarksFrom, withMarksTo, true});
    }
    for (const TornPart& part : parts) {
        if (!HoldsALetter(text.substr(part.first, at - part.first)) || !HoldsALetter(text.substr(at, part.end - at)))
            continue;
        if (FitsALine(layout, joined, part.first, part.end, at)) return part;
    }
    return {};
}

}  // namespace

void NameList::Add(std::u16string_view name) {
    std::u16string letters;
    std::vector<std::size_t> spaces;
    for (const char16_t c : name) {
        if (!IsSpace(c)) {
            letters += c;
        } else if (!letters.empty()) {
            spaces.push_back(letters.size());
        }
    }
    if (letters.size() < 2) return;
    if (lengths_.size() <= letters.size()) lengths_.resize(letters.size() + 1);
    lengths_[letters.size()] = true;
    std::vector<std::size_t>& known = spaces_[letters];
    for (const std::size_t space : spaces) {
        if (std::ranges::find(known, space) == known.end()) known.push_back(space);
    }
}

std::pair<std::size_t, std::size_t> NameList::FindAcross(std::u16string_view letters, const std::vector<bool>& spaced,
                                                         std::size_t at) const {
    std::pair<std::size_t, std::size_t> found{at, at};
    if (at == 0 || at >= letters.size()) return found;
    const std::size_t longest = lengths_.size() - std::min<std::size_t>(lengths_.size(), 1);
    for (std::size_t first = at - std::min(at, longest); first < at; first++) {
        for (std::size_t length = std::min(longest, letters.size() - first); length > at - first; length--) {
            if (!lengths_[length] || length <= found.second - found.first) continue;
            const auto name = spaces_.find(std::u16string(letters.substr(first, length)));
            if (name == spaces_.end()) continue;
            const auto spacedAsTheName = [&](std::size_t i) {
                return !spaced[first + i] || std::ranges::find(name->second, i) != name->second.end();
            };
            // A name in a Latin script is a word of its own, not the start or the end of a longer one.
            const auto joins = [&](std::size_t i) {
                return i > 0 && i < letters.size() && !spaced[i] && IsLatinLetter(letters[i - 1]) &&
                       IsLatinLetter(letters[i]);
            };
            bool matches = !joins(first) && !joins(first + length);
            for (std::size_t i = 1; i < length && matches; i++) matches = spacedAsTheName(i);
            if (matches) found = {first, first + length};
        }
    }
    return found;
}

std::vector<TornName> FindTornNames(const std::vector<DrawnText>& texts, const std::vector<DrawnLayout>& layouts,
                                    const NameList& names) {
    std::map<const DrawnLayout*, std::vector<DrawnText>> shown;
    VisitLines(texts, layouts, [&](const DrawnLayout& layout, std::size_t, const DrawnText& drawn) {
        shown[&layout].push_back(drawn);
    });
    std::vector<TornName> torn;
    for (const auto& [layout, lines] : shown) {
        if (layout->lineWidth <= 0) continue;
        const JoinedLines joined(layout->lines);
        for (std::size_t i = 1; i < lines.size(); i++) {
            if (layout->lines[i].afterLineFeed || lines[i].text.empty() || lines[i - 1].text.empty()) continue;
            const auto [first, end, term] = FindTornAt(*layout, joined, i, names);
            if (first == end) continue;
            torn.push_back({.fault = {.kind = term ? TextFault::Kind::TermTorn : TextFault::Kind::NameTorn,
                                      .text = lines[i],
                                      .other = {.text = layout->lines[i - 1].text}},
                            .name = joined.text.substr(first, end - first),
                            .parted = joined.starts[i] - first});
        }
    }
    return torn;
}

namespace {

float LineHeightOf(const DrawnText& text) {
    return text.height / static_cast<float>(std::ranges::count(text.text, u'\n') + 1);
}

// Whether `lower` stands as the next line under `upper`: its box begins where that one's ends, give or take half a
// line, and the two begin, or are centred, within a line of each other.
bool StandsUnder(const DrawnText& upper, const DrawnText& lower) {
    const float line = LineHeightOf(upper);
    if (std::abs(lower.y - (upper.y + upper.height)) > line / 2) return false;
    const float centres = std::abs(lower.x + lower.width / 2 - (upper.x + upper.width / 2));
    return std::abs(lower.x - upper.x) <= line || centres <= line;
}

}  // namespace

std::vector<TextFault> FindPartedNames(const std::vector<DrawnText>& texts, const NameList& names) {
    std::vector<TextFault> faults;
    for (const DrawnText& upper : texts) {
        if (upper.text.empty() || upper.ink.width <= 0) continue;
        for (const DrawnText& lower : texts) {
            if (&lower == &upper || lower.text.empty() || lower.ink.width <= 0 || !StandsUnder(upper, lower)) continue;
            std::u16string letters;
            std::vector<bool> spaced;
            bool space = false;
            const auto add = [&](std::u16string_view text) {
                for (const char16_t c : text) {
                    if (IsSpace(c) || c == u'\n') {
                        space = !letters.empty();
                        continue;
                    }
                    letters += c;
                    spaced.push_back(space);
                    space = false;
                }
            };
            add(upper.text);
            const std::size_t at = letters.size();
            add(lower.text);
            const auto [first, end] = names.FindAcross(letters, spaced, at);
            if (first == 0 && end == letters.size() && first < at && at < end)
                faults.push_back({.kind = TextFault::Kind::NameParted, .text = lower, .other = upper});
        }
    }
    return faults;
}

std::vector<TornName> FindLaidOutTornNames(const morvo::TextLayout& layout, const NameList& names) {
    const LaidOut laidOut(layout);
    return FindTornNames(laidOut.texts, laidOut.layouts, names);
}

std::string Describe(const TornName& torn) {
    const DrawnText& line = torn.fault.text;
    const auto pixels = [](float value) { return std::to_string(std::lround(value)); };
    return '"' + morvo::ToUtf8(line.text) + "\" " + pixels(line.x) + "," + pixels(line.y) + "+" + pixels(line.width) +
           "x" + pixels(line.height) +
           (torn.fault.kind == TextFault::Kind::TermTorn ? " goes on the term in colour \"" : " goes on \"") +
           morvo::ToUtf8(torn.name.substr(0, torn.parted)) + "／" + morvo::ToUtf8(torn.name.substr(torn.parted)) +
           "\", which the line before parts where a line could have taken it whole";
}

}  // namespace quendrast::playtest
