#pragma once

#include <optional>

#include "core/base.h"

namespace morvo {

// One tag of a laid-out text.
struct MarkupTag {
    enum class Kind {
        Color,
        EndColor,
        Size,
        EndSize,
        Style,
        EndStyle,
        Blink,
        EndBlink,
        Position,
        Pictograph,
        Outline,
        EndOutline,
        Button,
        PageBreak,
    };

    // From "<" to ">". A "<" whose ">" is further away than this is dropped.
    static constexpr std::size_t MAX_LENGTH = 33;

    // `candidate` includes both brackets. Nothing when it is no tag, and so ordinary text.
    static std::optional<MarkupTag> Parse(StringView candidate);

    // What does not read as a number is 0.
    int GetNumber() const;
    // Opaque. "<co=25,825,255>" works: a part above 255 spills into the part before it.
    int GetColor() const;
    // `anchor` with the groups replaced that the value has a letter for. Any word will do, so "center" aligns to
    // the right and the top; texts rely on that.
    int GetAnchor(int anchor) const;
    Array<String> GetValues() const;

    Kind kind;
    StringView value;
};

}  // namespace morvo
