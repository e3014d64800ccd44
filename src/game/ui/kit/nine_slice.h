#pragma once

#include "core/geometry/rect.h"
#include "game/base.h"
#include "game/state/fwd.h"

namespace quendrast {

// How the bottom-right corner stands. The window and its inner box line it up by the bottom-left corner's width.
enum class CornerAlign { OwnWidth, BottomLeftWidth };

// Fills an area from the nine frames that start at `base`, in reading order. The edges and the centre are stretched.
void DrawNineSlice(Graphics& g, const Ref<Seb>& seb, int base, const Rect& area,
                   CornerAlign corner = CornerAlign::OwnWidth);

}  // namespace quendrast
