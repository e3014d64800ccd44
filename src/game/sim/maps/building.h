#pragma once

#include <memory>
#include <optional>

#include "core/geometry/point.h"
#include "core/geometry/rect.h"
#include "game/sim/balloons.h"
#include "game/sim/fwd.h"
#include "game/sim/maps/map_link.h"

namespace quendrast {

// Where a person stands or sits to use a building, in map pixels.
struct UsePos {
    int x = 0;
    int y = 0;
    int height = 0;
    int dir = 0;
};

// An extra sprite that quiz furniture shows over its model; no sprite means none.
struct SubAnimation {
    Ref<Seb> seb;
    int frame = -1;
    int layer = -1;
};

// A placed model with state of its own: a desk, a door, a set piece, audience stands. It covers a rectangle of cells
// and is anchored at the bottom-right one. Its frame is its facing.
class Building : public Balloons, public std::enable_shared_from_this<Building> {
public:
    static constexpr int DESKSTATE_EMPTY = 0;
    static constexpr int DESKSTATE_NORMAL = 1;
    static constexpr int DESKSTATE_CARBO = 2;
    static constexpr int DESKSTATE_CALL = 3;
    static constexpr int DESKSTATE_PC = 4;
    static constexpr int DESKSTATE_PC_MAKING = 5;
    static constexpr FixedArray<bool, 6> DESKSTATEWORK{{false, false, false, true, true, true}};

    static constexpr int BUILD_WAIT_LENGTH = 13;
    static constexpr int FUKIDASHI_HEIGHT = 30;

    static constexpr int ANIMFLAG_MARU = 1;
    static constexpr int ANIMFLAG_BATSU = 2;

    static constexpr int BUILDPOS_NONE = -1;
    static constexpr int BUILDPOS_UP = 0;
    static constexpr int BUILDPOS_RIGHT = 1;
    static constexpr int BUILDPOS_DOWN = 2;
    static constexpr int BUILDPOS_LEFT = 3;
    static constexpr int BUILDPOS_KADO = 4;

    // Indexes into param_ of a swivel chair and of a door.
    static constexpr int CHAIR_HOLD = 0;    // ticks before a released chair slides back
    static constexpr int CHAIR_SLIDE = 1;   // 0..3
    static constexpr int DOOR_SWING = 0;    // 1 opening, -1 closing, 0 at rest
    static constexpr int DOOR_OPENING = 1;  // 0..10

    // ---- Construction and demolition ----

    Building() = default;
    Building(Map& map, int xi, int yi);
    void Init(Ptr<Map> map, int xi, int yi);
    void SetModelId(int id) { SetModelId(id, frame_); }
    void SetModelId(int id, int frame);
    void SetFrame(int frame);
    void BuildEnd(bool skip = true);
    void DestructEnd(bool notEmpty);
    void Dispose() { model_ = nullptr; }

    // ---- Model and footprint ----

    Ptr<ChipModel> GetModel() const { return model_; }
    int GetModelId() const;    // -1 without a model
    int GetModelType() const;  // -1 without a model
    int GetFrame() const { return frame_; }
    const String& GetName() const;
    bool Check(int flag) const;
    bool CheckEnable() const { return true; }
    Ref<MapChip> GetMapchip() const;  // the anchor cell
    int GetXi() const { return xi_; }
    int GetYi() const { return yi_; }
    int GetLeft() const { return xi_ - GetWidthNum() + 1; }
    int GetTop() const { return yi_ - GetHeightNum() + 1; }
    int GetRight() const { return xi_; }
    int GetBottom() const { return yi_; }
    int GetWidthNum() const;
    int GetHeightNum() const;
    int GetHeight() const;
    int GetOnHeight() const;
    int GetRotateDirect() const;
    Point GetCenter() const;
    Rect GetAroundRect(int range) const;
    static Rect GetAroundRect(const ChipModel& model, int x, int y, int frame, int range);

    // ---- Desks, chairs and use positions ----

    Ref<Building> GetChair();
    Ref<Building> GetDesk();
    Point GetChairOffset() const;
    Point GetChairOffset(int slide) const;
    Point GetChairPosition() const;
    Point GetChairPosition(int slide) const;
    std::optional<Point> GetDeskToolPosition() const;
    std::optional<UsePos> GetUsePos(int index) const { return GetUsePos(frame_, index); }
    std::optional<UsePos> GetUsePos(int dir, int index) const;
    SubAnimation GetSubAnimation();

    // ---- The tick ----

    // True on the tick in which the construction ends.
    bool Update();
    bool IsUpdatePossible() const;
    bool IsConstructing() const { return buildWait_ > 0; }
    bool SubBuildWait(int sub);
    void SetFukidashi(int id, int time, bool draw = false);

    // ---- Saving ----
    // `buf` queues the users' indexes of all buildings until the map's people have been read.

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream, VList<int>& buf);
    void DeserializeFinal(VList<int>& buf);

    Ptr<ChipModel> model_;  // null after demolition
    int frame_ = 0;
    MapLink map_;
    int xi_ = 0;
    int yi_ = 0;
    // The users; slot 0 of a chair is whose seat it is. Demolition and the map's end empty it, which unties the loop
    // through Human::seat_.
    Array<Ref<Human>> belongs_;
    int deskState_ = DESKSTATE_EMPTY;
    int deskOpenFrame_ = 0;
    Array<int> param_;  // two values for swivel chairs and doors, else empty
    int buildWait_ = 0;
    int buildEffectType_ = 0;
    int buildEffectFrame_ = 0;
    int buildEffectWait_ = 0;
    bool visible_ = false;
    int animFlag_ = 0;
    int setId_ = 0;  // the set that the piece was placed for; -1 for none
    int buildPosition_ = 0;
    int buildBonusParam_ = -1;
    int buildBonusParamValue_ = 0;
    int buildBonusParamWait_ = 0;  // ticks until the piece's set bonus reaches the programme
};

}  // namespace quendrast
