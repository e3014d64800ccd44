#include "game/state/footprint.h"

#include "game/data/studio/chip_model.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"

namespace quendrast {

Array<Ref<MapChip>> GetFootprint(const Map& map, const ChipModel& model, int xi, int yi, int frame) {
    Array<Ref<MapChip>> cells;
    for (int y = yi - model.GetHeightNum(frame) + 1; y <= yi; y++) {
        for (int x = xi - model.GetWidthNum(frame) + 1; x <= xi; x++) cells.Add(map.GetCell(x, y));
    }
    return cells;
}

bool IsVacant(const MapChip& cell) {
    const Ptr<ChipModel> model = cell.GetModel();
    return !model || model->type_ == ChipModel::TYPE_WAY || model->IsEmptyChip();
}

}  // namespace quendrast
