#pragma once

#include <memory>

#include "core/geometry/point.h"
#include "game/sim/fwd.h"
#include "game/sim/maps/map_link.h"
#include "game/sim/maps/model_object.h"

namespace quendrast {

// One diamond-shaped cell of a map: a top model, which may belong to a building, over a stack of ground models.
class MapChip : public std::enable_shared_from_this<MapChip> {
public:
    MapChip(Map& map, int xi, int yi);
    void Init(Map& map, int xi, int yi);
    void Reset(int xi, int yi);

    // ---- Position ----

    int GetXi() const { return xi_; }
    int GetYi() const { return yi_; }
    int GetX() const { return drawX_; }
    int GetY() const { return drawY_; }
    Point GetCenter(int ofsX = 0, int ofsY = 0) const;  // offsets in quarter cells
    int GetDepth() const;
    int GetDepth(int offset) const;

    // ---- What stands on the cell ----
    // With `building` set, a linked building's model and frame count before the cell's own.

    Ptr<ChipModel> GetModel(bool building = true) const;
    int GetModelId(bool building = true) const;    // -1 without a model
    int GetModelType(bool building = true) const;  // -1 without a model
    int GetFrame(bool building = true) const;
    void SetFrame(int frame) { modelObj_.frame_ = frame; }
    // Drops any building link. The id -1 stands for the empty chip.
    void SetModelId(int id, int frame = 0);
    Ref<Building> GetBuilding() const;
    void SetBuilding(const Ref<Building>& building);
    // The anchor cell of the building here, or this cell when there is none.
    Ref<MapChip> GetParent();
    bool CheckChild() const { return modelObj_.IsChild(); }
    bool Check(int flag) const;
    bool IsEmptyChip() const { return modelObj_.GetModelId() == 0; }
    int GetWidthNum() const;
    int GetHeightNum() const;
    int GetRotateDirect() const;
    int GetFloorHeight() const;
    int GetHeight() const;
    // A plain cell has no construction and nothing that walkers must evade.
    void BuildEnd(bool /*skip*/ = true) {}
    bool GetEvadeMap() const { return false; }
    void DestructEnd(bool dust = false, bool notEmpty = true);

    // ---- The ground stack; index 0 is its top ----

    int GetUnderStackSize() const { return usModelObj_.Size(); }
    const ModelObject& GetUnderStack(int index) const { return usModelObj_[index]; }
    Ptr<const ModelObject> GetUnderStack(const ChipModel& model) const;
    bool ExistUnderStack(const ChipModel& model) const;
    Ptr<const ModelObject> GetUnderStackTop() const;
    Ptr<ChipModel> GetUnderStackTopModel() const;
    int GetUnderStackTopModelId() const;
    bool CheckEqualUnderStack(int modelId) const;
    void InsertUnderStack(int model, int frame, int parentXi, int parentYi, int index);
    void AddUnderStack(int model, int frame, int parentXi, int parentYi);
    void RemoveUnderStack(int index);
    void ClearUnderStack();

    // ---- Saving ----

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);
    void DeserializeFinal();

    MapLink map_;
    int xi_ = 0;
    int yi_ = 0;
    int drawX_ = 0;  // top-left corner of the cell's 16 x 8 box, in map pixels
    int drawY_ = 0;
    ModelObject modelObj_;
    VList<ModelObject> usModelObj_;

private:
    int deserializeBuilding_ = -1;  // index into Map::buildings_ until DeserializeFinal
};

}  // namespace quendrast
