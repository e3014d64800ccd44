/*
 * Lists the map cells under a model and tells whether a single cell is free.
 */
#include "game/state/footprint.h"

#include "game/data/studio/chip_model.h"
#include "game/sim/maps/footprint.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"

namespace quendrast {

Array<Ref<MapChip>> GetFootprint(const Map& map, const ChipModel& model, int xi, int yi, int frame) {
    const sim::Footprint area(model, frame, xi, yi);
    Array<Ref<MapChip>> cells;
    // Both bounds are inclusive: top 2 and bottom 3 give two rows.
    for (int y = area.top; y <= area.bottom; y++) {
        for (int x = area.left; x <= area.right; x++) cells.Add(map.GetCell(x, y));
    }
    return cells;
}

bool IsVacant(const MapChip& cell) {
    const Ptr<ChipModel> model = cell.GetModel();
    // The null test comes first, as a cell may have no model to ask.
    return !model || model->type_ == ChipModel::TYPE_WAY || model->IsEmptyChip();
}

}  // namespace quendrast
