#pragma once

#include "core/base.h"
#include "core/service.h"

namespace morvo {

class NullPhraseBreaks;

// Where a Japanese text divides into phrases, each a word with the particles and endings that cling to it, as in
// 新しい|お便りが|届く: the places that a line breaks at before it breaks between two letters. The desktop registers
// a dictionary's; without one no phrase is known, and lines break wherever the marks allow.
class PhraseBreaks : public Service<PhraseBreaks, NullPhraseBreaks> {
public:
    virtual ~PhraseBreaks() = default;
    // The indexes of `text`'s code units, in increasing order, at which a phrase begins, apart from the first; a
    // line feed ends a phrase. None where nothing is known.
    virtual Array<int> FindPhraseStarts(StringView text) = 0;
};

class NullPhraseBreaks : public PhraseBreaks {
public:
    Array<int> FindPhraseStarts(StringView) override { return {}; }
};

}  // namespace morvo
