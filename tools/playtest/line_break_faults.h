#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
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

// The names that a reader takes as one word: of people, stations, programmes and places, as the game's language shows
// them. A name that holds a space may stand in a text with it, without it or with a full-width one; a text's space
// where the name has none parts two words, as the full-width space between the names of a cast does.
class NameList {
public:
    // A name of one letter cannot be parted, and is left out.
    void Add(std::u16string_view name);

    // Where a name runs across `at`, an index into `letters`: its first letter and the letter after it, or `at` and
    // `at` where none does; of several names, the longest. `letters` are a text's without its spaces, and `spaced`
    // tells for each whether a space stood before it in the text.
    std::pair<std::size_t, std::size_t> FindAcross(std::u16string_view letters, const std::vector<bool>& spaced,
                                                   std::size_t at) const;

private:
    // By the names' letters without their spaces: the places among them that a space stood before.
    std::unordered_map<std::u16string, std::vector<std::size_t>> spaces_;
    std::vector<bool> lengths_;  // whether any name has as many letters as the index
};

// A line that goes on a name, a title or a term in colour that the line before parts.
struct TornName {
    TextFault fault;         // of the kind `NameTorn`, or `TermTorn` for a term in colour that is no name: the line,
                             // and the line before as the other text
    std::u16string name;     // as it stands in the text, with the brackets and marks that keep to it
    std::size_t parted = 0;  // where in it the line breaks
};

// Each drawn line, of the layouts given, that the box's width began inside a name of `names`, a title in 『』, an item
// of a guide's list (from its ▽ to the next, to the cast's 【 or to the line's end) or a run of letters in a colour
// other than the text's own, as a text marks a term, where the name, title, item or term, with the opening brackets
// before it, the closing marks after it and the particle that clings to it, is no wider than the line and so could
// have gone down whole; for a title in quotation marks too long for a line, the words after its colon that could
// have. The finder measures it in the line's font, with the space that a line of words drops at its break. A part of
// brackets and marks alone is what `FindLineBreakFaults` lists. `texts` are as `JoinLabels` gives them.
std::vector<TornName> FindTornNames(const std::vector<morvo::desktop::DrawnText>& texts,
                                    const std::vector<morvo::desktop::DrawnLayout>& layouts, const NameList& names);

// What `FindTornNames` finds in a text that is laid out but not drawn, as if each of its lines showed whole.
std::vector<TornName> FindLaidOutTornNames(const morvo::TextLayout& layout, const NameList& names);

// Each name of `names` that the frame shows over two lines where it stands alone: a text that holds its beginning and
// nothing before it, and one right under it that holds the rest and nothing after it, as a row of a list or a box for
// one line would show the name on one, whether a layout broke the line or the texts were drawn one under the other.
// The fault's text is the lower line, and its other the upper. `texts` are as `JoinLabels` gives them.
std::vector<TextFault> FindPartedNames(const std::vector<morvo::desktop::DrawnText>& texts, const NameList& names);

// One line: the line's text and its box, and the name parted with a ／ where the line breaks.
std::string Describe(const TornName& torn);

}  // namespace quendrast::playtest
