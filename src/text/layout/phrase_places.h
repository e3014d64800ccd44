#pragma once

#include <cstdint>

#include "core/base.h"
#include "text/kept_names.h"

namespace morvo {

// How firmly a line may break before a character, from a phrase's own start down to any place between letters.
enum class BreakPlace : std::uint8_t {
    Letters,
    // A phrase inside a name, where a line parts it only as the last way before letters.
    InsideName,
    // Where the dictionary sees a new phrase although the reader would not, as in くだ|さい, or one inside a title,
    // which a line parts only where the whole does not fit on one.
    DictionaryPhrase,
    // A phrase inside a title after a particle, as in 『イリュージョンを|召し上がれ』: where a title too long for a
    // line parts.
    TitlePhrase,
    Phrase,
};

// Where a line may break in `text` (tags and all, indexed as it is) between phrases, for each of its characters and
// one past the end. The phrases are found in the text as it reads, without its tags; a picture stands there as an
// object. With `keepsNames`, names and titles are kept whole where they fit on a line.
struct PhrasePlaces {
    Array<BreakPlace> places;
    // Whether a name or a title is kept whole, so that the places differ from the phrases alone.
    bool keepsAny = false;
};
PhrasePlaces FindPhrases(StringView text, bool keepsNames);

// The terms that `text` sets in a colour of their own, which a line keeps whole as it does a name: each from the
// first character after its colour tag to its closing tag, the next colour or the text's end, without the spaces at
// its ends and with the tags inside it, as positions in `text`.
Array<KeptNames::Span> FindColouredTerms(StringView text);

}  // namespace morvo
