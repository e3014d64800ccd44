// Where studio art can stand, what it costs and what it adds to a programme.

#include "game/sim/maps/footprint.h"
#include "game/sim/support.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int ANYWHERE = std::numeric_limits<int>::max();
constexpr int CATEGORY_PROP = 0;

// A rectangle of cells that grows around what it is given; all four bounds are included.
struct Bounds {
    int left = 0;
    int top = 0;
    // With right below left the rectangle starts empty, and its size, right - left + 1, comes out
    // as 0.
    int right = -1;
    int bottom = -1;

    bool IsEmpty() const { return right < left; }
    void Include(const Footprint& cells) {
        // The first footprint replaces the start values; otherwise left and top would stick at 0.
        // A first piece spanning columns 3 to 5 gives left 3.
        if (IsEmpty()) *this = {cells.left, cells.top, cells.right, cells.bottom};
        left = std::min(left, cells.left);
        top = std::min(top, cells.top);
        right = std::max(right, cells.right);
        bottom = std::max(bottom, cells.bottom);
    }
};

// The floor without the stepped stands, from the pieces anchored up to column and row `limit`.
Bounds MeasureFloor(const Map& map, int limit = ANYWHERE) {
    Bounds floor;
    for (const Ref<MapChip>& cell : map.renderGroundChips_) {
        if (cell->usModelObj_.IsEmpty() || cell->xi_ > limit || cell->yi_ > limit) continue;
        // The last entry is the bottom of the stack, so ground laid on top of the floor has no say
        // here.
        const ChipModel& lowest = *cell->usModelObj_.LastElement().model_;
        if (!lowest.Check(ChipModel::FLAG_HINADAN)) floor.Include(Footprint(lowest, -1, cell->xi_, cell->yi_));
    }
    return floor;
}

// The stage's upper wall runs along the columns and its left wall along the rows. `u` counts along a wall and `v`
// away from it, so that one rule serves both.
struct Wall {
    bool upper;
    int first = ANYWHERE;  // the range of u
    int last = -1;
    int front = ANYWHERE;  // the first v in front of the wall

    bool Exists() const { return last != -1; }
    int Column(int u, int v) const { return upper ? u : v; }
    int Row(int u, int v) const { return upper ? v : u; }
};

Wall MeasureWall(const Map& map, int facing, bool withEntrances = false) {
    Wall wall{facing == DIR_UP};
    for (const Ref<Building>& piece : map.buildings_) {
        const int type = piece->GetModelType();
        const bool counts = type == ChipModel::TYPE_S_WALL || (withEntrances && type == ChipModel::TYPE_S_SYUTUGENICHI);
        if (!counts || piece->frame_ != facing) continue;
        // Pieces are anchored at their right and bottom end, so the far end of the wall is an
        // anchor, while the near end comes from GetLeft or GetTop.
        wall.first = std::min(wall.first, wall.upper ? piece->GetLeft() : piece->GetTop());
        wall.last = std::max(wall.last, wall.upper ? piece->xi_ : piece->yi_);
        // The smallest value wins: wall pieces in rows 1 and 2 give front 2.
        wall.front = std::min(wall.front, (wall.upper ? piece->yi_ : piece->xi_) + 1);
    }
    return wall;
}

bool GroundHas(const MapChip& cell, int flag) {
    const Ptr<ChipModel> ground = cell.GetUnderStackTopModel();
    return ground && ground->Check(flag);
}

bool IsFree(const Map& map, const Footprint& footprint) {
    return !footprint.Any([&](int xi, int yi) {
        if (!map.CheckDataRange(xi, yi)) return true;
        const MapChip& cell = *map.GetCell(xi, yi);
        return cell.GetBuilding() || GroundHas(cell, ChipModel::FLAG_HINADAN);
    });
}

// Whether a cell must stay clear for the sake of the piece behind it, such as a door, or of its own ground.
bool MustStayClear(const MapChip& cell, const MapChip& behind) {
    const Ref<Building> piece = behind.GetBuilding();
    return (piece && piece->Check(ChipModel::FLAG_TEMAE_NG)) || GroundHas(cell, ChipModel::FLAG_UE_NG);
}

// The given facing or its opposite, if the model can be turned that way; else its default frame.
int ChooseFrame(const ChipModel& model, int facing) {
    // Bit n of rotateFlag_ allows frame n. With rotateFlag_ 8 and facing 1, frame 1 fails and (1 +
    // 2) % 4 = 3 is taken.
    for (const int frame : {facing, (facing + 2) % 4}) {
        if (model.rotateFlag_ & (1 << frame)) return frame;
    }
    return model.frame_;
}

// The anchors for a piece of some length within first..last, from the middle outward.
Array<int> AnchorsFromMiddle(int first, int last, int length) {
    const int half = (last - first + 1) / 2;
    // For 2 to 8 and length 2, half is 3 and middle is 2 + 3 + 1 = 6, which gives 6, 5, 7, 4, 8,
    // 3, while 9 is refused. A piece longer than the range gets no anchors.
    const int middle = first + half + length / 2;
    Array<int> anchors;
    const auto offer = [&](int anchor) {
        if (first + length - 1 <= anchor && anchor <= last) anchors.Add(anchor);
    };
    offer(middle);
    for (int distance = 1; distance <= half; distance++) {
        offer(middle - distance);
        offer(middle + distance);
    }
    return anchors;
}

Array<int> AnchorsFromEnd(int first, int last, int length) {
    Array<int> anchors;
    for (int anchor = last; anchor >= first + length - 1; anchor--) anchors.Add(anchor);
    return anchors;
}

BuildSpot SpotIfFree(const Map& map, const ChipModel& model, int frame, int xi, int yi) {
    if (!IsFree(map, Footprint(model, frame, xi, yi))) return {};
    return {map.GetCell(xi, yi), frame};
}

// Tries the anchors along the wall with the piece's back against it and takes the first place that
// is free and blocks nothing. Without such a place the spot has no chip.
BuildSpot SearchAlongWall(const Map& map, const ChipModel& model, int facing) {
    const Wall wall = MeasureWall(map, facing);
    if (!wall.Exists()) return {};
    const int frame = ChooseFrame(model, facing);
    const int length = wall.upper ? model.GetWidthNum(frame) : model.GetHeightNum(frame);
    const int depth = wall.upper ? model.GetHeightNum(frame) : model.GetWidthNum(frame);
    const auto cellAt = [&](int u, int v) -> const MapChip& { return *map.GetCell(wall.Column(u, v), wall.Row(u, v)); };
    const auto blocksSomething = [&](int anchor) {
        for (int u = anchor - length + 1; u <= anchor; u++) {
            // The wall itself is at front - 1, so the piece behind the cell is looked up there.
            if (MustStayClear(cellAt(u, wall.front), cellAt(u, wall.front - 1))) return true;
        }
        return false;
    };

    const auto order = model.type_ == ChipModel::TYPE_S_KANRANSEKI ? AnchorsFromEnd : AnchorsFromMiddle;
    // The anchor is on the side away from the wall: with front 3 and depth 2 it is at 4, and the
    // piece covers 3 and 4.
    const int v = wall.front + depth - 1;
    for (const int u : order(wall.first, wall.last, length)) {
        const BuildSpot spot = SpotIfFree(map, model, frame, wall.Column(u, v), wall.Row(u, v));
        // The free test comes first, since it has shown that the cells in front of the wall are
        // within the map.
        if (spot.chip && !blocksSomething(u)) return spot;
    }
    return {};
}

// A building without a model is not removable, so code that filters by this may use model_ without
// a test.
bool IsRemovable(const Building& building) { return building.model_ && building.model_->IsDestructOK(); }

// Rows hold the pieces with the same top row, from left to right.
void AddToRows(VList<BuildingList>& rows, const Ref<Building>& piece) {
    for (BuildingList& row : rows) {
        if (row[0]->GetTop() != piece->GetTop()) continue;
        int place = 0;
        while (place < row.Size() && row[place]->xi_ <= piece->xi_) place++;
        return row.InsertElementAt(piece, place);
    }
    int place = 0;
    while (place < rows.Size() && rows[place][0]->yi_ <= piece->yi_) place++;
    rows.InsertElementAt({piece}, place);
}

// Whether art could stand on an edge cell of the floor and on the cell inside it.
bool HasRoomForArt(const Map& map, int xi, int yi, int innerXi, int innerYi) {
    const auto isTaken = [](const MapChip& cell) {
        const Ref<Building> building = cell.GetBuilding();
        // Removable pieces do not count as taken, so art on a cell does not by itself use up that
        // place in GetCostmax.
        return (building && !IsRemovable(*building)) || GroundHas(cell, ChipModel::FLAG_HINADAN);
    };
    const MapChip& edge = *map.GetCell(xi, yi);
    return !isTaken(*map.GetCell(innerXi, innerYi)) && !isTaken(edge) && !MustStayClear(edge, *map.GetCell(xi, yi - 1));
}

int GetComboHeat(const ChipModel& model) {
    int heat = 0;
    // Each bonus is halved and rounded on its own: 3 and 5 give 1 + 2 = 3, not 4.
    for (const int bonus : model.bonusParam_) heat += bonus / 2;
    return heat;
}

// What one piece adds, given the other models that suit the set and were placed before it.
int GetPieceBonus(const ChipModel& model, bool suitsSet, const VList<Ptr<ChipModel>>& partners, int param) {
    if (param == Bangumi::PARAM_STUDIO_NETSU) {
        int heat = 0;
        for (const Ptr<ChipModel> partner : partners) heat += GetComboHeat(*partner);
        return heat;
    }
    const int bonus = model.GetBonusParam(param);
    // A bonus of 4 with two partners becomes 6; a bonus of 0 or less gains nothing from them.
    return bonus > 0 && suitsSet ? bonus + partners.Size() : bonus;
}

}  // namespace

// The result depends on the order of buildings_. For an ordinary parameter, three suitable pieces
// with the models A, B, A and a bonus of 3 each give 3, then 3 + 1, then 3 + 1, since A is taken
// out before its second piece is counted: 11 in all. Without setdata no piece has partners.
int Map::GetBangumiParam(Ptr<SetData> setdata, int p) const {
    VList<Ptr<ChipModel>> suitable;  // the distinct models so far that suit the set
    int total = 0;
    for (const Ref<Building>& piece : buildings_) {
        const Ptr<ChipModel> model = piece->model_;
        if (!model) continue;
        const bool suitsSet = setdata && setdata->GetAisyou(model) == SetData::AISYOU_YOI;
        suitable.RemoveElement(model);  // a model is no partner of its own
        // A piece that still waits for its bonus adds nothing itself, yet counts as a partner for
        // later ones if it suits the set.
        if (piece->buildBonusParamWait_ < 1 && IsRemovable(*piece))
            total += GetPieceBonus(*model, suitsSet, suitable, p);
        if (suitsSet) suitable.Add(model);
    }
    return total;
}

BuildingList Map::GetTachiichiBuildingList(int id) const {
    Array<Ref<Building>> marks = modelTable_[id].ToArray();
    std::ranges::stable_sort(marks, {}, [](const Ref<Building>& mark) { return mark->frame_; });
    return BuildingList(std::move(marks));
}

bool Map::ExistBuildWait() const {
    return FindFirst(buildings_, [](const Building& building) { return building.IsConstructing(); }) != nullptr;
}

BuildSpot Map::SearchBuildMapChipUegawa(const ChipModel& model) const { return SearchAlongWall(*this, model, DIR_UP); }

BuildSpot Map::SearchBuildMapChipHidarigawa(const ChipModel& model) const {
    return SearchAlongWall(*this, model, DIR_LEFT);
}

BuildSpot Map::SearchBuildMapChipMigigawa(const ChipModel& model) const {
    const Bounds floor = MeasureFloor(*this);
    const bool usedByPeople = model.Check(ChipModel::FLAG_HOME | ChipModel::FLAG_VISIT);
    const int frame = ChooseFrame(model, usedByPeople ? DIR_UP : DIR_RIGHT);
    // On an empty floor top is 0 and bottom is -1, so there are no anchors to try.
    for (const int yi : AnchorsFromMiddle(floor.top, floor.bottom, model.GetHeightNum(frame))) {
        const BuildSpot spot = SpotIfFree(*this, model, frame, floor.right, yi);
        if (spot.chip) return spot;
    }
    return {};
}

BuildSpot Map::SearchBuildMapChipShitagawa(const ChipModel& model) const {
    const Bounds floor = MeasureFloor(*this);
    const int frame = ChooseFrame(model, DIR_UP);
    const int width = model.GetWidthNum(frame);
    for (const int xi : AnchorsFromMiddle(floor.left, floor.right, width)) {
        // With floor.left 0 and width 3 the first anchor is 4, which covers columns 2 to 4; a
        // piece of width 1 is not held back.
        if (xi < floor.left + 2 * (width - 1)) continue;  // a wide piece keeps its distance from the left wall
        const BuildSpot spot = SpotIfFree(*this, model, frame, xi, floor.bottom);
        if (spot.chip) return spot;
    }
    return {};
}

BuildSpot Map::SearchBuildMapChipKado(const ChipModel& model) const {
    const Wall wall = MeasureWall(*this, DIR_UP, true);
    if (!wall.Exists()) return {};
    const int frame = model.frame_;
    // The anchor lies width - 1 and height - 1 in from the corner, so the piece's upper left cell
    // is the corner itself. No other place is tried.
    return SpotIfFree(*this, model, frame, wall.first + model.GetWidthNum(frame) - 1,
                      wall.front + model.GetHeightNum(frame) - 1);
}

BuildSpot Map::SearchBuildMapChipKadoA(const ChipModel& /*model*/) const {
    const Wall wall = MeasureWall(*this, DIR_UP);
    if (!wall.Exists()) return {};
    // A fixed cell that depends on the wall alone; the model and what stands there are not looked
    // at.
    return {GetCell(wall.first + 1, wall.front + 3), 0};
}

Ref<const VList<BuildingList>> Map::GetTekkyoKouhoList() {
    // A list once made is handed out again as it is, so a change to the buildings shows only after
    // tekkyoKouho_ has been cleared.
    if (tekkyoKouho_) return tekkyoKouho_;
    const auto rows = MakeRef<VList<BuildingList>>();
    for (const Ref<Building>& piece : Filter(buildings_, IsRemovable)) AddToRows(*rows, piece);
    return tekkyoKouho_ = rows;
}

Ref<const VList<MapChipList>> Map::GetBuildKouhoList(int buildNo, int frame) {
    // The kept list does not remember buildNo or frame, so buildKouho_ must be null when either
    // changes or a building comes or goes.
    if (buildKouho_) return buildKouho_;
    const ChipModel& model = *Game().chipModels_[buildNo];
    const Bounds floor = MeasureFloor(*this);
    const auto hasBuilding = [&](int xi, int yi) { return GetCell(xi, yi)->GetBuilding() != nullptr; };

    const auto rows = MakeRef<VList<MapChipList>>();
    // Starts where the whole piece fits: with floor.top 2 and height 3 the first anchor row is 4.
    for (int yi = floor.top + model.GetHeightNum(frame) - 1; yi <= floor.bottom; yi++) {
        MapChipList row;
        for (int xi = floor.left + model.GetWidthNum(frame) - 1; xi <= floor.right; xi++) {
            if (!Footprint(model, frame, xi, yi).Any(hasBuilding)) row.Add(GetCell(xi, yi));
        }
        // Rows without a free anchor are left out, so the index of a row does not tell its yi.
        if (!row.IsEmpty()) rows->Add(std::move(row));
    }
    return buildKouho_ = rows;
}

Size Map::GetFloorSize() const {
    constexpr int STAGE_LIMIT = 32;
    const Bounds floor = MeasureFloor(*this, STAGE_LIMIT);
    // A floor without pieces gives 0 by 0.
    return Size(floor.right - floor.left + 1, floor.bottom - floor.top + 1);
}

int Map::GetStageBottom() const { return MeasureFloor(*this).bottom; }

int Map::GetStageRight() const { return MeasureFloor(*this).right; }

bool Map::CheckBuildLot(int xi, int yi) const {
    const Bounds floor = MeasureFloor(*this);
    return STAGE_LEFT <= xi && xi <= floor.right && STAGE_TOP <= yi && yi <= floor.bottom;
}

bool Map::CheckBuildLot(int xi, int yi, const ChipModel& model, int frame) const {
    return xi >= GetBuildLeft(model, frame) && yi >= GetBuildTop(model, frame) && CheckBuildLot(xi, yi);
}

int Map::GetBuildLeft(const ChipModel& model, int frame) const { return STAGE_LEFT + model.GetWidthNum(frame) - 1; }

int Map::GetBuildTop(const ChipModel& model, int frame) const { return STAGE_TOP + model.GetHeightNum(frame) - 1; }

// The budget is the length of wall that art can stand against.
int Map::GetCostmax() const {
    const Bounds floor = MeasureFloor(*this);
    int cells = 0;
    for (int xi = floor.left; xi <= floor.right; xi++) cells += HasRoomForArt(*this, xi, floor.top, xi, floor.top + 1);
    for (int yi = floor.top; yi <= floor.bottom; yi++)
        cells += HasRoomForArt(*this, floor.left, yi, floor.left + 1, yi);
    // The corner cell can be counted in both loops. A floor of 8 by 6 with room everywhere gives 8
    // + 6 - 2 = 12, and with room nowhere the result is -2.
    return cells - 2;
}

int Map::GetCost() const {
    int cost = 0;
    for (const Ref<Building>& piece : Filter(buildings_, IsRemovable)) cost += piece->model_->GetBuildCost();
    return cost;
}

int Map::GetKodouguNum() const {
    return Filter(buildings_, [](const Building& piece) { return piece.model_->category_ == CATEGORY_PROP; }).Size();
}

}  // namespace quendrast
