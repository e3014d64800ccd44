// The grid, its people and the map's tick.

#include "game/sim/maps/map.h"

#include "core/config.h"
#include "core/log.h"
#include "game/screens/studio/game_form.h"
#include "game/sim/maps/footprint.h"
#include "game/sim/support.h"

namespace quendrast {

using namespace sim;

namespace {

// Keeps a pedestal on each trophy spot, and nothing but a trophy on the pedestal.
void TendTrophySpots(Map& map) {
    // Maps without trophy spots give an empty list, so nothing happens there. A spot must lie
    // inside the grid, since GetCell throws outside it.
    for (const Location& spot : map.GetTrophyLocation()) {
        const Ref<MapChip> cell = map.GetCell(spot.Xi, spot.Yi);
        if (cell->GetUnderStackTopModelId() != ChipModel::ID_TROPHY_DAIZA) {
            map.BuildGround(ChipModel::ID_TROPHY_DAIZA, spot.Xi, spot.Yi, true);
        }
        const Ref<Building> building = cell->GetBuilding();
        // Starts from the building's own map chip, and not from the spot, which may be any cell
        // under the building.
        if (building && building->GetModelType() != ChipModel::TYPE_TROPHY) map.Destruct(building->GetMapchip());
    }
}

void LogHumanError(const std::exception& error, StringView pass, int index, const Human& human) {
    if (!Config::PRINT) return;
    const Ptr<Character> character = human.GetCharacter();
    Log::Info(error);
    Log::Info(Concat(u"human.", pass, u"[", index, u"]でｴﾗｰが発生"));
    Log::Info(character ? Concat(human.characterIndex_, u":", character->name_) : u"null");
}

// Runs a step for each person, the newest first. A step may add people; an error ends the tick.
template <class Step>
void RunPass(const HumanList& humans, StringView pass, Step step) {
    // CreateHuman appends, so counting down never reaches people added during the pass. With five
    // people, one added at index 5 while i is 4 waits for the next pass.
    for (int i = humans.Size() - 1; i >= 0; i--) {
        // The copy holds on to the person even if the step changes the list.
        const Ref<Human> human = humans[i];
        try {
            step(human);
        } catch (const std::exception& error) {
            LogHumanError(error, pass, i, *human);
            throw;
        }
    }
}

// Everybody's Control runs before anybody's Update. Somebody created during the first pass is
// already updated in the second, which reads the size anew.
void UpdateHumans(Map& map) {
    RunPass(map.allHumans_, u"control", [](const Ref<Human>& human) { human->Control(); });
    HumanList finished;
    RunPass(map.allHumans_, u"update", [&](const Ref<Human>& human) {
        if (human->Update()) {
            human->RecordPosition();
        } else {
            // Removal waits until the pass is over, because RemoveHuman changes the very list that
            // is being walked.
            finished.Add(human);
        }
    });
    for (const Ref<Human>& human : finished) map.RemoveHuman(human);
}

void UpdateBuildings(Map& map) {
    // While this is false, ChangeMapChipWhenIdle asks for nothing, so many changes in one tick
    // lead to a single request at the end.
    ScopedValue busy(map.update_, false);
    bool anyFinished = false;
    for (int i = map.updateBuildings_.Size() - 1; i >= 0; i--) {
        const Ref<Building> building = map.updateBuildings_[i];
        try {
            // The operator does not short-circuit, so every building is updated even after one has
            // reported that it finished.
            anyFinished |= building->Update();
        } catch (const std::exception& error) {
            Faults::Note(error);
            // A building that fails loses its tick but stays on the map and in buildings_.
            // Counting down makes the removal harmless to the loop, as only places already visited
            // shift.
            map.updateBuildings_.RemoveElement(building);
        }
    }
    // The flag is still false here, so this must be the unconditional call.
    if (anyFinished) map.ChangeMapChip();
}

BuildingList ListCellsOfType(const Map& map, int type) {
    BuildingList buildings;
    ForEachCell(map, [&](const Ref<MapChip>& cell) {
        if (cell->GetModelType() == type && cell->GetBuilding()) buildings.Add(cell->GetBuilding());
    });
    return buildings;
}

}  // namespace

MapLink::MapLink(Map& map) : target_(map.self_) {}

Map::Map() : humans_(Human::TYPE_END), self_(MakeRef<Ptr<Map>>(this)) {}

// Nulls the pointer shared with the links first, so that a MapLink that outlives the map finds
// null and not a dead object.
Map::~Map() {
    *self_ = nullptr;
    for (const Ref<Building>& building : buildings_) building->belongs_.Clear();
}

// ---- The grid ----

int Map::GetWidthNum() const { return mapchips_.IsEmpty() ? 0 : mapchips_[0].Size(); }

int Map::GetHeightNum() const { return mapchips_.Size(); }

// The row is checked first, because its columns can be looked up only if it exists. An empty grid
// gives false.
bool Map::CheckDataRange(int xi, int yi) const { return mapchips_.HasIndex(yi) && mapchips_[yi].HasIndex(xi); }

// Both ends are inclusive. Until UpdateLotMap has run, all four edges are 0 and only cell (0, 0)
// passes.
bool Map::CheckLot(int xi, int yi) const {
    return lotLeft_ <= xi && xi <= lotRight_ && lotTop_ <= yi && yi <= lotBottom_;
}

bool Map::CheckLot(const Ref<MapChip>& chip) const { return chip && CheckLot(chip->xi_, chip->yi_); }

bool Map::CheckLot(const Ref<Building>& building) const { return CheckLot(building->GetMapchip()); }

// Returns a copy, so the caller may build or remove while walking it. Unlike in CountBuildings,
// the index is not checked, so the type must have a slot.
Array<Ref<Building>> Map::GetTypeMapChips(int type) const { return modelTypeTable_[type].ToArray(); }

int Map::CountBuildings(int modelId) const { return modelTable_.HasIndex(modelId) ? modelTable_[modelId].Size() : 0; }

std::optional<GroupInfo> Map::GetGroupInfo(const Ref<Building>& seat) const {
    const Ref<Building> chair = seat->GetChair();
    for (int group = 0; group < groups_.Size(); group++) {
        for (int row = 0; row < groups_[group].Size(); row++) {
            const int place = groups_[group][row].IndexOf(chair);
            // The fields are group, place, row, which is not the order of the loops. Place 0 is
            // the left chair, and group 0 is the lowest block.
            if (place != -1) return GroupInfo{group, place, row};
        }
    }
    return std::nullopt;
}

// ---- From map pixels to cells ----

Location Map::GetCellLocation(int x, int y, bool touch) const {
    // Counted in half cells from far outside the map, so that the divisions round the same way everywhere on it.
    constexpr int ORIGIN = 100;
    if (touch) y += 3;
    const int halfColumns = (x + y * STEP_X / STEP_Y + (ORIGIN - 1) * STEP_X) / STEP_X;
    const int halfRows = (y - x * STEP_Y / STEP_X + (ORIGIN + 1) * STEP_Y) / STEP_Y;
    return Location((halfColumns - ORIGIN) / 2, (halfRows - ORIGIN) / 2, 0);
}

Location Map::GetCellLocation(float x, float y, bool touch) const { return GetCellLocation(ToInt(x), ToInt(y), touch); }

Location Map::GetCellLocation(const Point& point, bool touch) const { return GetCellLocation(point.X, point.Y, touch); }

Ref<MapChip> Map::GetMapChip(float x, float y, bool parent) const {
    const Location at = GetCellLocation(x, y, false);
    // The location is not clamped, and GetCell would throw for a point beside the grid. Such a
    // point gives null, like a gap in the grid.
    if (!CheckDataRange(at.Xi, at.Yi)) return nullptr;
    const Ref<MapChip>& cell = GetCell(at.Xi, at.Yi);
    return cell && parent ? cell->GetParent() : cell;
}

Ref<Building> Map::GetBuilding(float x, float y) const {
    const Ref<MapChip> cell = GetMapChip(x, y, true);
    return cell ? cell->GetBuilding() : nullptr;
}

int Map::GetHeight(float x, float y) const { return GetHeight(GetMapChip(x, y, false), x, y); }

// The height belongs to the whole model, so the point within the cell does not matter. No cell or
// no model counts as 0.
int Map::GetHeight(const Ref<MapChip>& chip, float /*x*/, float /*y*/) const {
    return chip && chip->GetModel() ? chip->GetModel()->height_ : 0;
}

// All cells of one building share their anchor, so comparing anchors compares buildings too.
bool Map::CheckEqualMapChip(float x1, float y1, float x2, float y2) const {
    // Two points without a cell also compare equal, as both give null.
    return GetMapChip(x1, y1, true) == GetMapChip(x2, y2, true);
}

void Map::ChangeMapChip() {
    if (const Ref<GameForm>& screen = Game().frmGame_) screen->ResetOffscreen();
}

void Map::ChangeMapChipWhenIdle() {
    if (!loading_ && update_) ChangeMapChip();
}

// ---- The tick and the people ----

void Map::Update(bool updateHuman, bool updateBuilding) {
    AppData& game = Game();
    frame_ = NextWrapping(frame_);
    // Only the game's current map looks after its spots, and it does so before people and
    // buildings move.
    if (game.map_.get() == this && game.IsEnableTrophy()) TendTrophySpots(*this);
    if (updateHuman) UpdateHumans(*this);
    if (updateBuilding) UpdateBuildings(*this);
    if (game.bangumi_) {
        // The counter is static, so ticking a second map while a programme exists would advance it
        // again.
        Bangumi::drawFrame_ = NextWrapping(Bangumi::drawFrame_);
        game.bangumi_->UpdateParamShares();
    }
}

Ref<Human> Map::CreateHuman(int type, int charaIndex) {
    const Ref<Human> human = MakeRef<Human>(*this, type, charaIndex);
    // The type must be below Human::TYPE_END, the number of lists made by the constructor.
    humans_[type].Add(human);
    allHumans_.Add(human);
    return human;
}

// Taken by value, so the person survives leaving both lists until Dispose has run, even if the
// caller passed an element of one of them.
void Map::RemoveHuman(Ref<Human> human) {
    if (!human) return;
    allHumans_.RemoveElement(human);
    if (humans_.HasIndex(human->type_)) humans_[human->type_].RemoveElement(human);
    human->Dispose();
}

void Map::RemoveAllHumans() {
    // Walks a copy, because each removal shortens allHumans_.
    for (const Ref<Human>& human : allHumans_.ToArray()) RemoveHuman(human);
    for (HumanList& humans : humans_) humans.Clear();
}

Ref<Human> Map::SearchHuman(int chara, const HumanList& humans) const {
    const int index = SearchHumanIndex(chara, humans);
    return index == -1 ? nullptr : humans[index];
}

Ref<Human> Map::SearchHuman(const Character& chara, const HumanList& humans) const {
    return SearchHuman(chara.id_, humans);
}

// Gives the lowest index that matches, which in allHumans_ is the person created first, or -1 if
// there is none.
int Map::SearchHumanIndex(int chara, const HumanList& humans) const {
    for (int i = 0; i < humans.Size(); i++) {
        if (humans[i]->characterIndex_ == chara) return i;
    }
    return -1;
}

// Compares the person's own id_, not the characterIndex_ that SearchHuman goes by.
Ref<Human> Map::SearchHumanId(int id) const {
    return FindFirst(allHumans_, [&](const Human& human) { return human.id_ == id; });
}

int Map::GetFukidashiNum(int fukidashiNo) const {
    const auto showsIt = [&](const Human& staff) {
        return staff.Visible() && staff.fukidashiNo_ == fukidashiNo && staff.fukidashiDelay_ < 1;
    };
    return Filter(humans_[Human::TYPE_STAFF], showsIt).Size();
}

// The chief must be on the map and sitting, and a single staff member with one of the three
// scripts is enough to rule the talk out.
bool Map::CheckTalkChiefPossible() const {
    const Ref<Human> chief = SearchHuman(CHARA_SYATYOU);
    if (!chief || chief->state_ != Human::STATE_SIT) return false;
    return !FindFirst(humans_[Human::TYPE_STAFF], [](const Human& staff) {
        return staff.GetScript(Human::SCR_CHALLENGE) || staff.GetScript(Human::SCR_EMPLOY) ||
               staff.GetScript(Human::SCR_MORVOTALK);
    });
}

// ---- Landmarks of the office ----

const BuildingList& Map::GetTsuukouninnIriguchi() {
    // An empty result is kept too, since the optional then holds an empty list, so a map without
    // such cells is not scanned on every call.
    if (!tsuukouninnIriguchi_) tsuukouninnIriguchi_ = ListCellsOfType(*this, ChipModel::TYPE_TSUUKOUNINN_IRIGUCHI);
    return *tsuukouninnIriguchi_;
}

const BuildingList& Map::GetTsuukouninnDeguchi() {
    if (!tsuukouninnDeguchi_) tsuukouninnDeguchi_ = ListCellsOfType(*this, ChipModel::TYPE_TSUUKOUNINN_DEGUCHI);
    return *tsuukouninnDeguchi_;
}

// Needs data_, so it may be called only once Init or loading has set it.
VList<Location> Map::GetTrophyLocation() const {
    switch (data_->id_) {
        case MapData::ID_MAP0: return {Location(29, 19, 0)};
        case MapData::ID_MAP1: return {Location(17, 18, 0), Location(17, 16, 0)};
        case MapData::ID_MAP2: return {Location(10, 22, 0), Location(10, 20, 0), Location(10, 18, 0)};
        default: return {};
    }
}

int Map::GetTrophyMax() const { return GetTrophyLocation().Size(); }

Ref<Building> Map::GetTrophyBuilding(const AwardData& award) const {
    // The count also guards the index, giving null for a model id outside the table. If several
    // such buildings stand, the first in the table is taken.
    return CountBuildings(award.model_) > 0 ? modelTable_[award.model_][0] : nullptr;
}

BuildingList Map::GetTrophyBuildingList() const {
    BuildingList trophies;
    // The result follows the order of the awards, and awards that share a model yield the same
    // building more than once.
    for (const AwardData& award : Game().awardData_) {
        if (const Ref<Building> trophy = GetTrophyBuilding(award)) trophies.Add(trophy);
    }
    return trophies;
}

}  // namespace quendrast
