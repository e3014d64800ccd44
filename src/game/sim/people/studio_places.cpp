// How talents find their places on the set.

#include "game/screens/studio/game_form.h"
#include "game/sim/people/behaviour.h"
#include "game/state/delay_event.h"

namespace quendrast {

using namespace sim;

namespace {

// The groups of places, from the best down. Seats come before other furniture unless the set is crowded.
enum Preference { UNFIT = -1, FIRST_CHOICE, SECOND_CHOICE, MARK, WINGS, ENTRANCE, PREFERENCE_END };

// The script lines that move a person, and their elements.
constexpr FixedArray MOVE_LINES{SCR_S_MOVE_ROUTE,       SCR_S_MOVE_ROUTE_EXEC, SCR_S_SET_POSTION,
                                SCR_S_SET_POSTION_EXEC, SCR_S_MOVE_WARP,       SCR_S_MOVE_WARP_EXEC};
constexpr int MOVE_PERSON = 2;
constexpr int MOVE_XI = 4;
constexpr int MOVE_YI = 5;

// An empty building means that no place was found.
struct Place {
    Ref<Building> building;
    int index = 0;
};

// The moves that waiting studio scripts have yet to make.
VList<Ptr<const ScriptLine>> GetPendingMoves() {
    VList<Ptr<const ScriptLine>> moves;
    for (const Ref<DelayEvent>& event : Game().delayEventsStudio_) {
        // Starting at the current line leaves out the moves that an event has already made.
        for (int i = event->line_; i < event->script_->Size(); i++) {
            const ScriptLine& line = (*event->script_)[i];
            // The list points into the scripts themselves, so it must not outlive them or be kept
            // while they change.
            if (!line.IsEmpty() && MOVE_LINES.Contains(line[0])) moves.Add(&line);
        }
    }
    return moves;
}

// This counts the talents of the office map, so a shoot is in practice never crowded. The sets are laid out for that.
bool IsCrowded() {
    const int talents = Game().map_->humans_[Human::TYPE_S_TALENT].Size();
    return talents > 0 && talents > Game().bangumi_->GetCurrentSetData()->GetHumanNumDefaultMax();
}

Preference Rank(const Building& building, bool crowded) {
    const ChipModel& model = *building.model_;
    // The order of the tests matters. Marks and wings are settled before the frame is checked
    // against the layouts, because FindFreePlace reduces their frame to a facing from 0 to 3.
    if (!model.Check(ChipModel::FLAG_HOME) || model.type_ == ChipModel::TYPE_S_STAFF_TACHIICHI) return UNFIT;
    if (model.type_ == ChipModel::TYPE_S_TALENT_TACHIICHI) return MARK;
    if (model.id_ == ChipModel::ID_S_TALENT_TAIKI) return WINGS;
    if (building.frame_ >= model.usePos_.Size()) return UNFIT;
    // In a crowd, seats and other furniture change places in the ranking; marks, wings and
    // entrances keep theirs.
    if (model.Check(ChipModel::FLAG_TYAKUSEKI)) return crowded ? SECOND_CHOICE : FIRST_CHOICE;
    if (model.type_ == ChipModel::TYPE_S_SYUTUGENICHI) return ENTRANCE;
    return crowded ? FIRST_CHOICE : SECOND_CHOICE;
}

bool IsTaken(const Map& map, const Place& place) {
    // A place is taken from the moment it is somebody's home, even if that person is still on the
    // way.
    const auto livesThere = [&](const Human& it) {
        return it.home_ == place.building && it.homePosIndex_ == place.index;
    };
    return FindFirst(map.allHumans_, livesThere) != nullptr;
}

// The nearest free place. Furniture that encloses its users is filled in order instead.
Place FindFreePlace(const Human& talent, const BuildingList& buildings) {
    Place best;
    float shortest = 0;
    for (const Ref<Building>& building : buildings) {
        const int type = building->GetModelType();
        const bool mark = type == ChipModel::TYPE_S_TALENT_TACHIICHI || type == ChipModel::TYPE_S_TALENT_TAIKI;
        const int facing = mark ? building->frame_ % 4 : building->frame_;
        const auto& layouts = building->model_->usePos_;
        // Furniture with no layout for this facing offers nothing and would otherwise be indexed
        // out of range.
        if (!layouts.HasIndex(facing)) continue;

        for (int index = 0; index < layouts[facing].Size(); index++) {
            const Place place{building, index};
            if (IsTaken(*talent.map_, place)) continue;
            // The first free index is returned at once, but only while no candidate has been
            // found. After one, this furniture competes by distance like the rest.
            if (!best.building && building->Check(ChipModel::FLAG_CLIP)) return place;
            const UsePos at = building->GetUsePos(facing, index).value();
            const float distance = std::hypot(at.x - talent.x_, at.y - talent.y_);
            // On equal distance the earlier building or index is kept.
            if (best.building && distance >= shortest) continue;
            best = place;
            shortest = distance;
        }
    }
    return best;
}

// Before the cameras roll, nobody sees the walk, so there is none.
void TakePlace(Human& talent, const Place& place) {
    const GameForm& screen = *Game().frmGame_;
    const bool unseen = screen.state_ != GameForm::STATE_STUDIO || screen.mode_ == GameForm::MODE_SATSUEI_START_PRE;
    talent.ClearScript();
    // Once the home is cleared, IsTaken no longer finds the old place occupied, and others may
    // have it.
    talent.ClearVisit();
    talent.ClearHome();
    Game().MoveRouteExec(talent, *place.building, place.index, unseen);
}

}  // namespace

void sim::LookForPlace(Human& talent) {
    if (talent.state_ != Human::STATE_S_WAIT && talent.state_ != Human::STATE_NORMAL) return;
    // A talent with a home on stage stays there; one whose home is off stage goes on looking for
    // something better.
    if (talent.home_ && !IsOffStage(talent.home_->model_)) return;
    if (talent.map_->ExistBuildWait() || !Game().delayEventsStudio_.IsEmpty()) return;

    for (const BuildingList& buildings : talent.GetHomeBuildingList()) {
        const Place place = FindFreePlace(talent, buildings);
        if (!place.building) continue;
        // Without this a talent in the wings would move to another place in the wings each time
        // the search ran, since their own place counts as taken.
        const bool noBetter = GetHomeModel(talent) == ChipModel::ID_S_TALENT_TAIKI &&
                              place.building->GetModelId() == ChipModel::ID_S_TALENT_TAIKI;
        if (!noBetter) TakePlace(talent, place);
        return;
    }
}

VList<BuildingList> Human::GetHomeBuildingList() const {
    VList<BuildingList> groups;
    // All groups exist from the start, empty or not, because the preference is used as the index.
    groups.SetSize(PREFERENCE_END);
    const auto moves = GetPendingMoves();
    const int index = GetIndexInType(*this);
    // A person whom a waiting script is about to move gets only empty groups, so that nothing else
    // sends them elsewhere.
    if (FindFirst(moves, [&](const ScriptLine& move) { return move[MOVE_PERSON] == index; })) return groups;

    const bool crowded = IsCrowded();
    for (const Ref<Building>& building : map_->buildings_) {
        const Preference preference = Rank(*building, crowded);
        const auto leadsHere = [&](const ScriptLine& move) {
            return move[MOVE_XI] == building->xi_ && move[MOVE_YI] == building->yi_;
        };
        // A building that a waiting move leads to is kept out of the offer.
        if (preference != UNFIT && !FindFirst(moves, leadsHere)) groups[preference].Add(building);
    }
    return groups;
}

}  // namespace quendrast
