#pragma once

#include "game/base.h"
#include "game/data/fwd.h"
#include "game/state/fwd.h"

namespace quendrast {

// The cells that a model covers with its bottom-right corner on (xi, yi), row by row. Throws if it leaves the grid.
Array<Ref<MapChip>> GetFootprint(const Map& map, const ChipModel& model, int xi, int yi, int frame);

// Whether a cell holds nothing that a piece would have to displace.
bool IsVacant(const MapChip& cell);

}  // namespace quendrast
