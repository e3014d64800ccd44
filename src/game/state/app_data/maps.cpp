// Replacing the three maps, and questions about routes over them.
#include <algorithm>
#include <map>

#include "game/data/people/character.h"
#include "game/data/studio/chip_model.h"
#include "game/data/studio/map_data.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/state/footprint.h"
#include "graphics/image.h"
#include "graphics/resource_manager.h"

namespace quendrast {
namespace {

// By character id.
using SeatingPlan = std::map<int, GroupInfo>;

// The field is set first: what is placed on a map while it loads may look for it in the game.
void LoadInto(Ref<Map>& map, MapData& floor) {
    map = MakeRef<Map>();
    map->Init(floor);
}

SeatingPlan RecordSeats(const Map& office) {
    SeatingPlan plan;
    for (const Ref<Human>& human : office.allHumans_) {
        const Ptr<Character> person = human->GetCharacter();
        if (!person || person->state_ != Character::STATE_EMPLOY || !human->seat_) continue;
        if (const auto seat = office.GetGroupInfo(human->seat_)) plan[person->id_] = *seat;
    }
    return plan;
}

Ref<Building> FindSeat(const Map& office, int charaId, const SeatingPlan& plan) {
    if (charaId == CHARA_SYATYOU || charaId == CHARA_HISYO) {
        const int type = charaId == CHARA_SYATYOU ? ChipModel::TYPE_CHIEF_CHAIR : ChipModel::TYPE_ASSIST_CHAIR;
        const BuildingList& chairs = office.modelTypeTable_[type];
        return chairs.IsEmpty() ? nullptr : chairs[0];
    }
    const auto seat = plan.find(charaId);
    if (seat == plan.end()) return nullptr;
    return office.groups_[seat->second.group][seat->second.row][seat->second.place];
}

// Only for those whom the floor itself brings along: the studio screen lets the staff in on its next tick.
void SendToSeat(const Map& office, Human& human, const SeatingPlan& plan) {
    human.seat_ = nullptr;
    human.visit_ = nullptr;
    human.ClearScript();
    const Point door = office.modelTable_[CHIP_ENTER][0]->GetMapchip()->GetCenter();
    human.SetPosition(door.X, door.Y, human.dir_);
    if (human.state_ == Human::STATE_NORMAL || human.state_ == Human::STATE_SIT) human.ChangeState(Human::STATE_NORMAL);
    if (const Ref<Building> seat = FindSeat(office, human.characterIndex_, plan)) human.SetSeat(seat);
}

// A trophy for which the floor has no spot left stays behind.
void PlaceTrophy(Map& office, int modelId) {
    for (const Location& spot : office.GetTrophyLocation()) {
        const Ref<Building> occupant = office.GetCell(spot.Xi, spot.Yi)->GetBuilding();
        if (occupant && occupant->GetModelType() == ChipModel::TYPE_TROPHY) continue;
        if (occupant) office.Destruct(occupant->GetMapchip(), true);
        office.Build(modelId, spot.Xi, spot.Yi, true);
        return;
    }
}

bool IsOnGrid(const RouteGrid& grid, int x, int y) { return grid.HasIndex(y) && grid[y].HasIndex(x); }

}  // namespace

void AppData::ChangeOfficeLevel(int level) {
    save_->ints[SAVEI_FLOORLEVEL] = level;
    const SeatingPlan plan = RecordSeats(*map_);
    Array<int> trophies;
    for (const Ref<Building>& trophy : map_->GetTrophyBuildingList()) trophies.Add(trophy->GetModelId());

    // The old office's floors are not drawn again, and the new one's are decoded when they are first drawn.
    if (resFloor_) {
        for (const Ref<Image>& floor : resFloor_->img) {
            if (floor) floor->Unuse();
        }
    }
    LoadOffice();
    for (const int modelId : trophies) PlaceTrophy(*map_, modelId);
    for (const Ref<Human>& human : map_->allHumans_) SendToSeat(*map_, *human, plan);
    MakeBangumiImage();
}

void AppData::LoadOffice() { LoadInto(map_, *mapData_[save_->ints[SAVEI_FLOORLEVEL]]); }
void AppData::LoadMapS(int id) { LoadInto(mapS_, *mapData_[id]); }
void AppData::LoadMapD(int id) { LoadInto(mapD_, *mapData_[id]); }

void AppData::UpdateFloorChip(int /*floor*/) {}

void AppData::MakeBangumiImage() {
    for (int i = 0; i < std::min(bangumiList_.Size(), ON_AIR_MAX); i++) {
        const Ref<Bangumi> bangumi = bangumiList_[i];
        if (bangumi->state_ == Bangumi::STATE_SALE || bangumi->state_ == Bangumi::STATE_PRE_SALE) {
            MakeBangumiImage(bangumi);
        }
    }
}

Ptr<RouteNode> AppData::GetNearNeighborNode(RouteGrid& nodeMap, int x, int y, Ptr<RouteNode> priority) {
    const RouteNode& here = nodeMap[y][x];
    if (!priority && here.fromY_ != -1) return &nodeMap[here.fromY_][here.fromX_];

    Ptr<RouteNode> cheapest;
    for (const auto& step : DIRECT3) {
        if (!IsOnGrid(nodeMap, x + step[0], y + step[1])) continue;
        const Ptr<RouteNode> neighbour = &nodeMap[y + step[1]][x + step[0]];
        if (neighbour == priority) return neighbour;
        if (!cheapest || neighbour->cost_ < cheapest->cost_) cheapest = neighbour;
    }
    return cheapest;
}

Ptr<MapChip> AppData::GetLowestMapChip(const RouteGrid& nodeMap, int xi, int yi) const {
    if (!map_->GetCell(xi, yi)) return nullptr;
    const Ref<MapChip> anchor = map_->GetCell(xi, yi)->GetParent();

    Ptr<MapChip> best;
    int bestCost = 0;
    for (const Ref<MapChip>& cell :
         GetFootprint(*map_, *anchor->GetModel(), anchor->xi_, anchor->yi_, anchor->GetFrame())) {
        if (!cell) continue;
        for (const auto& step : DIRECT1) {
            const int x = cell->xi_ + step[0];
            const int y = cell->yi_ + step[1];
            if (!IsOnGrid(nodeMap, x, y) || !nodeMap[y][x].IsFixed()) continue;
            if (best && nodeMap[y][x].cost_ >= bestCost) continue;
            best = cell;
            bestCost = nodeMap[y][x].cost_;
        }
    }
    return best;
}

// The low byte names a single layer; the two above it, if set, are the last and the first of a range.
std::optional<AppData::LayerRange> AppData::GetLayerRange(int layer) {
    if (layer == -1) return std::nullopt;
    const LayerRange range{layer >> 16 & 0xFF, layer >> 8 & 0xFF};
    return range.from != 0 || range.to != 0 ? range : LayerRange{layer & 0xFF, layer & 0xFF};
}

Array<Ref<Building>> AppData::BuildingVectorToArray(const VList<Ref<Building>>& vector) { return vector.ToArray(); }

}  // namespace quendrast
