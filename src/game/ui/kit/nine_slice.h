#pragma once

#include "core/geometry/rect.h"
#include "game/base.h"
#include "game/state/fwd.h"

namespace quendrast {

// Fills an area from the nine frames that start at `base`, in reading order. The edges and the centre are stretched.
void DrawNineSlice(Graphics& g, const Ref<Seb>& seb, int base, const Rect& area);

}  // namespace quendrast
