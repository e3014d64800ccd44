#pragma once

#include "core/geometry/point.h"
#include "game/data/base_data.h"
#include "game/data/studio/chip_constants.h"

namespace morvo {
class ResourceManager;
class Seb;
}  // namespace morvo

namespace quendrast {

// A model of "chips.txt": anything that can stand on a map cell, from a floor tile to a trophy.
// A frame is a facing, one of Dir; where a footprint is asked for, -1 stands for the model's own.
class ChipModel : public DiscoverableData, public ChipConstants {
public:
    static constexpr int LEVEL_MAX = 5;

    // Fields of a use position: where a person stands or sits, in pixels from the anchor, and which way they face.
    static constexpr int P_X = 0;
    static constexpr int P_Y = 1;
    static constexpr int P_H = 2;
    static constexpr int P_DIR = 3;
    static constexpr int P_END = 4;
    using UsePosition = Array<int>;

    // By type: the chair type of a desk, and the desk type of a chair.
    static constexpr FixedArray<int, 13> RELATIONAL_MODELTYPE = {-1, -1, -1, 4, 3, 6, 5, 8, 7, -1, -1, 12, 11};
    // By level: the price in per cent, and the extra bonus of a piece two cells long and of any other.
    static constexpr FixedArray<int, LEVEL_MAX + 1> COST_KEISUU = {0, 100, 150, 200, 250, 300};
    static constexpr FixedArray<int, LEVEL_MAX + 1> MASU2_LEVEL_BONUS = {0, 0, 3, 6, 9, 12};
    static constexpr FixedArray<int, LEVEL_MAX + 1> MASU3_LEVEL_BONUS = {0, 0, 4, 8, 12, 18};

    ChipModel(int no, const String& src);

    // ---- State ----

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;
    // The command that builds the model is found with it.
    void ChangeState(int state) override;

    // Found art, and found trophies with their pedestal.
    static int GetFindNum();
    static int GetTrophyNum();

    // ---- Shape ----

    Ref<Seb> GetSeb() const;
    static Ref<ResourceManager> GetResource();
    Ptr<VisitAnimeData> GetVisitAnime() const;

    // The facing that a frame of -1 or above stands for.
    int ResolveFrame(int frame) const { return frame == -1 ? frame_ : frame; }
    int GetWidthNum(int rotationFrame = -1) const;
    int GetHeightNum(int rotationFrame = -1) const;
    int GetRotateDirect(int frame) const { return frame; }
    float GetAltitude(float /*x*/, float /*y*/, int /*frame*/) const { return 0; }
    Point GetCenter(int drawX, int drawY, int frame) const;
    // The height at which things stand on a desk or people sit on a chair; the same in every direction.
    int GetOnHeight(int dir) const;
    // None for anything but a desk.
    std::optional<Point> GetDeskToolPosition(int dir) const;
    // Null for anything but a studio piece.
    Ptr<const UsePosition> GetUsePos(int dir, int index) const;
    void PrintUsePos() const;

    bool IsEmptyChip() const { return id_ == 0; }
    // A quiz desk that shows a circle or a cross.
    bool IsQuizMaruBatsuTsukue() const;
    int GetRelationalModelType() const { return RELATIONAL_MODELTYPE[type_]; }

    // ---- As art ----

    Ptr<SCommandData> GetBuildSCommandData() const;
    bool IsDestructOK() const;
    // How much of a set's room for art it takes up.
    int GetBuildCost() const;
    bool CheckFindSetBonus(const SetData& setdata) const;

    int GetCost() const { return GetCost(level_); }
    int GetCost(int lv) const;
    int GetCostPoint() const { return GetCostPoint(level_); }
    int GetCostPoint(int lv) const { return lv * costPoint_; }
    int GetBonusParam(int index) const { return GetBonusParam(index, level_); }
    int GetBonusParam(int index, int lv) const;

    bool IsLevelUpOK() const;
    // The station rank that the next level needs.
    int GetLevelUpRank() const;
    // Includes upgrading the copies that already stand on sets.
    int GetLevelUpCost() const;
    void LevelUP();

    // ---- Columns ----

    int sort_ = 0;
    String name_;
    int type_ = 0;
    int category_ = -1;  // its tab among the art buttons
    int seb_ = 0;
    int frame_ = 0;
    int sizeWidth_ = 1;
    int sizeHeight_ = 1;
    int rotateFlag_ = 0;  // one bit for each frame in which the footprint is turned
    int visitAnime_ = -1;
    Array<Array<UsePosition>> usePos_;  // by frame
    int height_ = 0;                    // in pixels
    int users_ = 0;
    String explain_;
    int cost1_ = 0;  // route cost of stepping onto it
    int cost2_ = 0;  // extra route cost while it stands on a cell as a building
    int cost_ = 0;
    int costPoint_ = 0;
    Array<int> bonusParam_;  // by programme parameter
    int cmbType_ = 0;        // see SetData::cmbType_

    // ---- Per-game state ----

    int level_ = 1;
    Vector<int> findSetBonus_;  // the sets on which its bonus has been discovered
    bool checkHeight_ = false;  // its sprite reaches above its anchor

private:
    bool IsTurned(int rotationFrame) const;
};

}  // namespace quendrast
