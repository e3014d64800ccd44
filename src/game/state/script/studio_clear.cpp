// Taking pieces off the studio map, and moving art up when the stage changes under it.

#include "game/data/studio/chip_model.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/footprint.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"
#include "game/state/script/script_run.h"

namespace quendrast {
namespace {

constexpr FixedArray STAGE_GROUND_TYPES{ChipModel::TYPE_S_MAT, ChipModel::TYPE_S_YUKA, ChipModel::TYPE_S_HINADAN};
constexpr FixedArray FIXTURE_TYPES{ChipModel::TYPE_S_STAFF_TACHIICHI, ChipModel::TYPE_S_TALENT_TACHIICHI,
                                   ChipModel::TYPE_S_TALENT_TAIKI, ChipModel::TYPE_S_SYUTUGENICHI,
                                   ChipModel::TYPE_S_WALL};

// A snapshot, so that callers can tear pieces and ground down while they go through it.
Array<Ref<MapChip>> ListCells(const Map& studio) {
    Array<Ref<MapChip>> cells;
    sim::ForEachCell(studio, [&](const Ref<MapChip>& cell) { cells.Add(cell); });
    return cells;
}

// Newest first, in a list of their own, so that they can be torn down along the way.
template <class Test>
Array<Ref<Building>> SelectPieces(const Map& studio, Test test) {
    Array<Ref<Building>> pieces;
    for (int i = studio.buildings_.Size() - 1; i >= 0; i--) {
        if (test(*studio.buildings_[i])) pieces.Add(studio.buildings_[i]);
    }
    return pieces;
}

// Only the topmost ground layer counts. A cell without ground is not part of the stage.
bool IsStage(const MapChip& cell) {
    const Ptr<ChipModel> ground = cell.GetUnderStackTopModel();
    return ground && STAGE_GROUND_TYPES.Contains(ground->type_);
}

bool IsMovable(const Building& piece) {
    return piece.Check(ChipModel::FLAG_STUDIO) && !FIXTURE_TYPES.Contains(piece.GetModelType());
}

// The given cell is the bottom right corner: right 5, bottom 8 and size 2 cover columns 4 to 5 and
// rows 7 to 8. Only buildings block the square, ground does not.
bool IsSquareFree(const Map& studio, int right, int bottom, int size) {
    for (int yi = bottom; yi > bottom - size; yi--) {
        for (int xi = right; xi > right - size; xi--) {
            if (studio.GetCell(xi, yi)->GetBuilding()) return false;
        }
    }
    return true;
}

// A piece for which there is no room in that row is lost.
void MoveToRow(Map& studio, const Building& piece, int row) {
    if (IsSquareFree(studio, piece.xi_, row, piece.GetWidthNum())) {
        studio.Build(piece.GetModelId(), piece.xi_, row, false, piece.frame_);
        studio.GetCell(piece.xi_, row)->GetBuilding()->buildEffectType_ = BUILD_EFFECT_WHITE;
    }
    if (piece.GetModel()) studio.Destruct(piece.GetMapchip());
}

// Type -1 also matches models by FLAG_TEKKYO_A, whatever their type.
bool IsOfType(Ptr<const ChipModel> model, int type) {
    return model && (model->type_ == type || (type == -1 && model->Check(ChipModel::FLAG_TEKKYO_A)));
}

}  // namespace

// Pieces go first, then the ground under them. Those with setId_ -1 belong to no set and stay.
void RemoveSet(Map& studio) {
    for (const auto& piece : SelectPieces(studio, [](const Building& piece) { return piece.setId_ != -1; })) {
        studio.Destruct(piece->GetMapchip());
    }
    const Array<Ref<MapChip>> cells = ListCells(studio);
    for (auto last = cells.rbegin(); last != cells.rend(); ++last) {
        const Ref<MapChip>& cell = *last;
        // Peels from the top and stops at the first layer that is not stage ground: a mat and a
        // floor over some other ground take two rounds. The count is taken beforehand, so the loop
        // ends in any case.
        for (int layers = cell->GetUnderStackSize(); layers > 0 && IsStage(*cell); layers--)
            studio.DestructGround(cell, 0);
    }
}

void MovePiecesToFront(Map& studio) {
    int front = 0;
    // The front is the largest row among the drawn ground cells, or 0 if there are none.
    for (const Ref<MapChip>& cell : studio.renderGroundChips_) front = std::max(front, cell->yi_);
    const auto moveAll = [&](auto isMisplaced) {
        const auto test = [&](const Building& piece) { return IsMovable(piece) && isMisplaced(piece); };
        for (const Ref<Building>& piece : SelectPieces(studio, test)) MoveToRow(studio, *piece, front);
    };
    // Pieces from the bottom side follow the front edge first. The second call selects afresh, so
    // it works on the map as this one left it.
    moveAll(
        [&](const Building& piece) { return piece.buildPosition_ == Building::BUILDPOS_DOWN && piece.yi_ != front; });
    // Whatever was placed by a side search and no longer has stage ground beneath it moves to the
    // front as well. Pieces with BUILDPOS_NONE stay where they are.
    moveAll([](const Building& piece) {
        return piece.buildPosition_ != Building::BUILDPOS_NONE && !IsStage(*piece.GetMapchip());
    });
}

void RemovePiecesOfType(Map& studio, int type) {
    for (const Ref<MapChip>& cell : ListCells(studio)) {
        if (cell->modelObj_.IsParent() && IsOfType(cell->GetModel(), type)) studio.Destruct(cell);
        // Goes from the highest index down, so that removing a layer does not shift those still to
        // be checked. Asking for the parent means a piece covering several cells is removed from
        // one of them only.
        for (int index = cell->GetUnderStackSize() - 1; index >= 0; index--) {
            const ModelObject& layer = cell->GetUnderStack(index);
            if (layer.IsParent() && IsOfType(layer.model_, type)) studio.DestructGround(cell, index);
        }
    }
}

}  // namespace quendrast
