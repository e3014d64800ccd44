#pragma once

#include "core/geometry/rect.h"
#include "game/base.h"
#include "game/data/fwd.h"
#include "game/state/fwd.h"

namespace quendrast {

// One entry of the trend ranking.
class TrendWord {
public:
    // Draws its person, or else its icon, at the left of a list row.
    void DrawImage(Graphics& g, const Rect& rect) const;
    // A bust is taller than a row, so the face is lowered to show down to the chin, and nothing of it leaves the row.
    static void DrawFace(Graphics& g, const Character& person, const Rect& row);

    Ptr<Character> chara_;
    int iconSeb_ = -1;  // a RESCOM_* sprite
    int iconFrame_ = -1;
    String text_;
};

}  // namespace quendrast
