// Putting models on a map and taking them off again.

#include "game/sim/maps/footprint.h"
#include "game/sim/support.h"

namespace quendrast {

using namespace sim;

namespace {

// BuildGround may be asked for the id -1, so that is answered without a lookup. Other ids must
// name a model.
int GetDefaultFrame(int modelId) { return modelId == -1 ? 0 : Game().chipModels_[modelId]->frame_; }

// The new cell is stored through the reference, so it becomes part of the grid. The position is
// not checked here; it must lie within the map.
Ref<MapChip> RequireCell(Map& map, int xi, int yi) {
    Ref<MapChip>& cell = map.mapchips_[yi][xi];
    if (!cell) {
        cell = MakeRef<MapChip>(map, xi, yi);
        cell->SetModelId(CHIP_EMPTY, 0);
    }
    return cell;
}

void AddOnce(MapChipList& cells, const Ref<MapChip>& cell) {
    if (!cells.Contains(cell)) cells.Add(cell);
}

// Takes one match, the lowest; equal models higher in the stack stay.
void RemoveLowestGround(MapChip& cell, Ptr<ChipModel> model) {
    for (int i = cell.GetUnderStackSize() - 1; i >= 0; i--) {
        if (cell.GetUnderStack(i).model_ == model) return cell.RemoveUnderStack(i);
    }
}

}  // namespace

Ref<MapChip> Map::Build(int buildId, int xi, int yi, bool skipConstruction) {
    return Build(buildId, xi, yi, skipConstruction, GetDefaultFrame(buildId));
}

Ref<MapChip> Map::Build(int buildId, int xi, int yi, bool skipConstruction, int frame) {
    const ChipModel& model = *Game().chipModels_[buildId];
    const Ref<MapChip> anchor = RequireCell(*this, xi, yi);
    if (model.Check(ChipModel::FLAG_BUILDING)) {
        const Ref<Building> building = MakeRef<Building>(*this, xi, yi);
        building->SetModelId(buildId, frame);
        buildings_.Add(building);
        if (!loading_) AddToModelTables(building);
        // Every cell of the footprint links to the building, and missing cells are made on the
        // way.
        Footprint(model, frame, xi, yi).ForEach([&](int x, int y) { RequireCell(*this, x, y)->SetBuilding(building); });
        building->BuildEnd(skipConstruction);
    } else {
        anchor->SetModelId(buildId, frame);
    }
    // Only the anchor is listed, and no more than once; Destruct counts on this when it removes
    // just the parent cell.
    if (isSetUp_) AddOnce(renderChips_, anchor);
    return anchor;
}

Ref<MapChip> Map::BuildGround(int buildId, int xi, int yi, bool skipConstruction) {
    return BuildGround(buildId, xi, yi, skipConstruction, GetDefaultFrame(buildId));
}

Ref<MapChip> Map::BuildGround(int buildId, int xi, int yi, bool /*skipConstruction*/, int frame) {
    const Ref<MapChip> anchor = CheckDataRange(xi, yi) ? GetCell(xi, yi) : nullptr;
    if (buildId == -1 || !CheckLot(xi, yi)) return anchor;

    const ChipModel& model = *Game().chipModels_[buildId];
    // DestructGround measures with the same frame -1, so it visits the very cells covered here.
    const Footprint footprint(model, -1, xi, yi);
    footprint.ForEach([&](int x, int y) {
        if (!CheckDataRange(x, y)) return;
        MapChip& cell = *GetCell(x, y);
        // A FLAG_LOWEST model gets the stack's size as its index, which is the bottom; others get
        // 0, the top.
        footprint.LayGround(cell, buildId, frame, model.Check(ChipModel::FLAG_LOWEST) ? cell.GetUnderStackSize() : 0);
    });
    if (isSetUp_ && !model.Check(ChipModel::FLAG_HIDDEN)) AddOnce(renderGroundChips_, anchor);
    return anchor;
}

void Map::Destruct(Ref<MapChip> chip, bool notEmpty) {
    if (!chip) return;
    // Any cell of a building may be given. The parent is looked up first, before the destruction
    // can undo the link.
    chip = chip->GetParent();
    if (const Ref<Building> building = chip->GetBuilding()) {
        building->DestructEnd(notEmpty);
    } else {
        chip->DestructEnd(false, notEmpty);
    }
    renderChips_.RemoveElement(chip);
    if (!loading_) ChangeMapChip();
}

void Map::DestructGround(Ref<MapChip> chip, int usindex) {
    // A copy, because the entry itself is removed from the stack further down.
    const ModelObject ground = chip->GetUnderStack(usindex);
    if (ground.IsChild()) chip = GetCell(ground.parentXi_, ground.parentYi_);
    if (ground.model_) {
        Footprint(*ground.model_, -1, chip->xi_, chip->yi_).ForEach([&](int xi, int yi) {
            if (CheckDataRange(xi, yi)) RemoveLowestGround(*GetCell(xi, yi), ground.model_);
        });
    }
    // Other ground on the anchor keeps it in the list.
    if (chip->GetUnderStackSize() == 0) renderGroundChips_.RemoveElement(chip);
}

void Map::UpdateBuildingList(const Ref<Building>& building) {
    if (!building->IsUpdatePossible()) {
        updateBuildings_.RemoveElement(building);
    } else if (!updateBuildings_.Contains(building)) {
        updateBuildings_.Add(building);
    }
}

}  // namespace quendrast
