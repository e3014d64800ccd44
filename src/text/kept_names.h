#pragma once

#include "core/base.h"
#include "core/service.h"

namespace morvo {

class NullKeptNames;

// The names that a text holds (a person's, a station's, a programme's, a place's), which a Japanese line keeps whole
// where they fit on one: 密林 ラン and ほがらかテレビ are no phrases to part. The game registers what it knows of its
// own names; without it no name is known, and only the brackets around a title keep it whole.
class KeptNames : public Service<KeptNames, NullKeptNames> {
public:
    struct Span {
        int start = 0;
        int length = 0;
        bool operator==(const Span&) const = default;
    };

    virtual ~KeptNames() = default;
    // Where names stand in `text`, in code units. Spans may overlap; a line keeps each whole.
    virtual Array<Span> FindNames(StringView text) = 0;
};

class NullKeptNames : public KeptNames {
public:
    Array<Span> FindNames(StringView) override { return {}; }
};

}  // namespace morvo
