/*
 * Keeps the state of one map cell: its grid and drawing position, the top model and the stack of
 * ground models under it. Changing the top through SetModelId or SetBuilding tells the map, while
 * edits to the ground stack do not. Lookups of the top go to a linked building first, so the cells
 * that link to a building take their model and frame from it and need no update when it turns.
 */
#include "game/sim/maps/map_chip.h"

#include "game/sim/support.h"

namespace quendrast {

using namespace sim;

namespace {

// A cell lies just behind whoever stands on its centre.
constexpr int DEPTH_BIAS = -10;

}  // namespace

MapChip::MapChip(Map& map, int xi, int yi) { Init(map, xi, yi); }

void MapChip::Init(Map& map, int xi, int yi) {
    map_ = map;
    Reset(xi, yi);
    modelObj_ = {};
    usModelObj_.Clear();
}

void MapChip::Reset(int xi, int yi) {
    xi_ = xi;
    yi_ = yi;
    drawX_ = AppData::GetIsometricX(xi, yi);
    drawY_ = AppData::GetIsometricY(xi, yi);
}

Point MapChip::GetCenter(int ofsX, int ofsY) const { return AppData::GetCellCenter(xi_, yi_, ofsX, ofsY); }

int MapChip::GetDepth() const { return GetDepth(Map::STEP_Y); }

int MapChip::GetDepth(int offset) const { return (offset + drawY_) * ZSCALE + DEPTH_BIAS; }

Ptr<ChipModel> MapChip::GetModel(bool building) const {
    return building && modelObj_.building_ ? modelObj_.building_->model_ : modelObj_.model_;
}

int MapChip::GetModelId(bool building) const { return IdOrNone(GetModel(building)); }

int MapChip::GetModelType(bool building) const {
    const Ptr<ChipModel> model = GetModel(building);
    return model ? model->type_ : -1;
}

int MapChip::GetFrame(bool building) const {
    return building && modelObj_.building_ ? modelObj_.building_->frame_ : modelObj_.frame_;
}

void MapChip::SetModelId(int id, int frame) {
    const Ptr<ChipModel> model = Game().chipModels_[id == -1 ? CHIP_EMPTY : id];
    // An unchanged model and frame end here, so the map is not told of a change.
    if (model && model == modelObj_.model_ && frame == modelObj_.frame_) return;

    modelObj_ = {};
    if (model) {
        modelObj_.model_ = model;
        modelObj_.frame_ = frame;
    }
    map_->ChangeMapChipWhenIdle();
}

// A child cell asks its parent, so the answer depends on the anchor still holding its link. A
// parent cell answers from its own link, which is null on a plain cell.
Ref<Building> MapChip::GetBuilding() const {
    if (modelObj_.IsParent()) return modelObj_.building_;
    return map_->GetCell(modelObj_.parentXi_, modelObj_.parentYi_)->modelObj_.building_;
}

void MapChip::SetBuilding(const Ref<Building>& building) {
    ModelObject top;
    if (building) {
        // The anchor gets the parent -1, -1. For a building at 5, 4 the cell 4, 4 gets the parent
        // 5, 4. The frame can stay 0 here because GetFrame reads the building's.
        const bool anchor = building->xi_ == xi_ && building->yi_ == yi_;
        top = ModelObject(building->GetModelId(), 0, anchor ? -1 : building->xi_, anchor ? -1 : building->yi_);
        top.building_ = building;
    }
    modelObj_ = std::move(top);
    map_->ChangeMapChip();
}

Ref<MapChip> MapChip::GetParent() {
    if (const Ref<Building> building = GetBuilding()) return building->GetMapchip();
    return shared_from_this();
}

bool MapChip::Check(int flag) const {
    const Ptr<ChipModel> model = GetModel();
    return model && model->Check(flag);
}

// This and the next two need a model on the cell, as they ask it without a test.
int MapChip::GetWidthNum() const { return GetModel()->GetWidthNum(GetFrame()); }

int MapChip::GetHeightNum() const { return GetModel()->GetHeightNum(GetFrame()); }

int MapChip::GetRotateDirect() const { return GetModel()->GetRotateDirect(GetFrame()); }

int MapChip::GetFloorHeight() const {
    int height = 0;
    for (const ModelObject& ground : usModelObj_) height += ground.model_->height_;
    return height;
}

int MapChip::GetHeight() const {
    const Ptr<ChipModel> model = GetModel();
    return GetFloorHeight() + (model ? model->height_ : 0);
}

void MapChip::DestructEnd(bool /*dust*/, bool /*notEmpty*/) { SetModelId(CHIP_EMPTY, 0); }

// The scan runs from the top, so of several equal models the uppermost is found. The result points
// into the stack, not at a copy.
Ptr<const ModelObject> MapChip::GetUnderStack(const ChipModel& model) const {
    for (const ModelObject& ground : usModelObj_) {
        if (ground.model_.get() == &model) return &ground;
    }
    return nullptr;
}

bool MapChip::ExistUnderStack(const ChipModel& model) const { return GetUnderStack(model) != nullptr; }

Ptr<const ModelObject> MapChip::GetUnderStackTop() const { return usModelObj_.IsEmpty() ? nullptr : &usModelObj_[0]; }

Ptr<ChipModel> MapChip::GetUnderStackTopModel() const {
    return usModelObj_.IsEmpty() ? nullptr : usModelObj_[0].model_;
}

int MapChip::GetUnderStackTopModelId() const { return IdOrNone(GetUnderStackTopModel()); }

bool MapChip::CheckEqualUnderStack(int modelId) const {
    // Without the emptiness test, an empty stack would equal the id -1.
    return !usModelObj_.IsEmpty() && GetUnderStackTopModelId() == modelId;
}

void MapChip::InsertUnderStack(int model, int frame, int parentXi, int parentYi, int index) {
    usModelObj_.InsertElementAt(ModelObject(model, frame, parentXi, parentYi), index);
}

void MapChip::AddUnderStack(int model, int frame, int parentXi, int parentYi) {
    // Index 0 is the top, so the size as index puts the model at the very bottom.
    InsertUnderStack(model, frame, parentXi, parentYi, usModelObj_.Size());
}

void MapChip::RemoveUnderStack(int index) { usModelObj_.RemoveElementAt(index); }

void MapChip::ClearUnderStack() { usModelObj_.Clear(); }

}  // namespace quendrast
