// Bringing people into the studio and moving them about in it.
#include "core/log.h"
#include "game/data/records.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/script/script_run.h"

namespace quendrast {
namespace {

// The elements of a line that moves somebody.
constexpr int TYPE = 1;
constexpr int INDEX = 2;
constexpr int MODEL = 3;
constexpr int XI = 4;
constexpr int YI = 5;
// A line may end before this element; Move then uses position 0.
constexpr int USE_POS = 6;

// The kinds of stand at which somebody can join. Any other is for the president and the secretary.
constexpr int STAND_TALENT = 0;
constexpr int STAND_STAFF = 1;

// Those who join work for the first time after this many ticks, out of this many.
constexpr int FIRST_IDLE_TICKS = 100;
constexpr int IDLE_TICKS = 150;
// So that people do not breathe in step.
constexpr int ANIMATION_SPREAD = 20;

// Marks on the floor: whoever stands on one faces the way that it does.
constexpr FixedArray STAND_TYPES{ChipModel::TYPE_S_STAFF_TACHIICHI, ChipModel::TYPE_S_TALENT_TACHIICHI,
                                 ChipModel::TYPE_S_TALENT_TAIKI, ChipModel::TYPE_S_SYUTUGENICHI};

// While mapD_ is set, moves act on its people and cells and not on the studio's. RunAwaitArrival,
// JoinShoot and AddStaffStudio go straight to mapS_ instead.
const Map& GetVenue(const AppData& game) { return game.mapD_ ? *game.mapD_ : *game.mapS_; }

// The index is a place in the map's list for that type, not a character id. One that is out of
// range gives null, which callers have to handle.
Ref<Human> FindPerson(const Map& map, int type, int index) {
    const HumanList& people = map.humans_[type];
    return people.HasIndex(index) ? people[index] : nullptr;
}

UsePos CenterOf(const MapChip& cell, int dir) {
    const Point center = cell.GetCenter();
    return {.x = center.X, .y = center.Y, .dir = dir};
}

// Only the remainder counts as a direction, so a stand with frame 6 faces the same way as one with
// frame 2.
UsePos CenterOf(const Building& stand) { return CenterOf(*stand.GetMapchip(), stand.frame_ % 4); }

// Takes effect at once, whereas WalkTo only queues commands. Both end in STATE_S_WAIT, which
// ChooseVisitor looks for when it picks somebody who is at home.
void PutAt(Human& human, const UsePos& spot) {
    human.SetPosition(spot.x, spot.y, spot.dir);
    human.ChangeState(Human::STATE_S_WAIT);
}

// The turn comes after the route, so the final facing is the spot's and not that of the last step.
// The waiting state comes last, so somebody still under way does not count as waiting.
void WalkTo(Human& human, const UsePos& spot) {
    human.AddCommandState(Human::STATE_NORMAL);
    human.AddCommandMoveRoute(spot.x, spot.y);
    human.AddCommandRotate(spot.dir);
    human.AddCommandState(Human::STATE_S_WAIT);
}

void Move(AppData& game, const ScriptLine& line, bool direct) {
    game.MoveRouteExec(line[TYPE], line[INDEX], line[MODEL], line[XI], line[YI], ArgOr(line, USE_POS, 0), direct);
}

// Move has to come first: it clears the person's script and resets the state, and the fade and its
// wait are then added on top.
void Warp(AppData& game, const ScriptLine& line) {
    Move(game, line, true);
    if (const Ref<Human> human = FindPerson(GetVenue(game), line[TYPE], line[INDEX])) {
        human->flag_ |= Human::FLAG_S_FEEDIN;
        human->AddCommandWait(Human::FEEDIN_FRAME, line[0] == SCR_S_MOVE_WARP_EXEC);
    }
}

// The code that does the same as this one without first looking for its piece; none if it does not look.
std::optional<int> GetUncheckedCode(int code) {
    switch (code) {
        case SCR_S_MOVE_ROUTE: return SCR_S_MOVE_ROUTE_EXEC;
        case SCR_S_SET_POSTION: return SCR_S_SET_POSTION_EXEC;
        case SCR_S_MOVE_WARP: return SCR_S_MOVE_WARP_EXEC;
        default: return std::nullopt;
    }
}

// A line with model -1 never counts as there, so RunMove defers it too if its code is one that
// looks.
bool IsPieceThere(const Map& studio, const ScriptLine& line) {
    return line[MODEL] != -1 && studio.GetCell(line[XI], line[YI])->GetModelId() == line[MODEL];
}

// When all are taken, the first is shared.
Ref<Building> FindStaffStand(const Map& studio, const BuildingList& stands) {
    // A stand is taken as long as a crew member has it as home_, even while that person is
    // elsewhere.
    const HumanList& crew = studio.humans_[Human::TYPE_S_STAFF];
    for (const Ref<Building>& stand : stands) {
        if (std::none_of(crew.begin(), crew.end(), [&](const Ref<Human>& staff) { return staff->home_ == stand; })) {
            return stand;
        }
    }
    return stands.IsEmpty() ? nullptr : stands[0];
}

// Gives -1 if the character has no stand of this kind, and JoinShoot then does nothing. For
// talents the draw settles the model and not the spot, since FindStand takes the first stand of
// that model.
int ChooseStandModel(const Map& studio, int charaId, int standKind) {
    if (standKind == STAND_STAFF) return ChipModel::ID_S_STAFF;
    if (standKind == STAND_TALENT) {
        const BuildingList& entrances = studio.modelTypeTable_[ChipModel::TYPE_S_SYUTUGENICHI];
        if (entrances.IsEmpty()) return ChipModel::ID_S_TALENT_SYUTUGEN;
        return entrances[AppData::SRandom(entrances.Size())]->GetModelId();
    }
    if (charaId == CHARA_SYATYOU) return ChipModel::ID_S_SYATYOU;
    return charaId == CHARA_HISYO ? ChipModel::ID_S_HISYO : -1;
}

// On a set without an entrance, talents queue up at the waiting spots.
Ref<Building> FindNextWaitingSpot(const Map& studio) {
    int waiting = 0;
    for (const Ref<Human>& talent : studio.humans_[Human::TYPE_S_TALENT]) {
        if (talent->home_ && talent->home_->GetModelType() == ChipModel::TYPE_S_TALENT_TAIKI) waiting++;
    }
    const BuildingList spots = studio.GetTachiichiBuildingList(ChipModel::ID_S_TALENT_TAIKI);
    // Spots fill in list order, and the count serves as the index: with two talents waiting, the
    // next gets spots[2], the third one. Once there are as many waiting as there are spots, the
    // result is null.
    return spots.HasIndex(waiting) ? spots[waiting] : nullptr;
}

// Staff may share a stand and talents may fall back on a waiting spot, but the other kinds get
// null if their own stand is not on the map.
Ref<Building> FindStand(const Map& studio, int modelId, int standKind) {
    const BuildingList stands = studio.GetTachiichiBuildingList(modelId);
    if (standKind == STAND_STAFF) return FindStaffStand(studio, stands);
    if (!stands.IsEmpty()) return stands[0];
    return standKind == STAND_TALENT ? FindNextWaitingSpot(studio) : nullptr;
}

// Neither home_ nor visit_ is assigned here. AddStaffStudio does that itself afterwards.
Ref<Human> Enter(Map& studio, int type, int charaId, const UsePos& spot) {
    const Ref<Human> human = studio.CreateHuman(type, charaId);
    PutAt(*human, spot);
    human->frame_ = AppData::SRandom(ANIMATION_SPREAD);
    return human;
}

// Any bonus other than zero counts, a negative one too, as long as it has not been found yet for
// the programme's current genre or theme. Somebody without a job has nothing to reveal.
bool HasSpecialityToReveal(Ptr<const JobData> job, const Bangumi& bangumi) {
    return job && ((job->genruBonus_[bangumi.genru_] != 0 && !job->findGenruBonus_[bangumi.genru_]) ||
                   (job->themeBonus_[bangumi.theme_] != 0 && !job->findThemeBonus_[bangumi.theme_]));
}

}  // namespace

// The test for a shoot comes before the one for the piece, so outside a shoot routes and warps
// happen at once and never wait for a flight. SCR_S_SET_POSTION is not part of that first test and
// can still be deferred.
Flow RunMove(const ScriptRun& run) {
    AppData& game = run.game;
    const ScriptLine& line = run.Line();
    const int code = line[0];
    // Nobody is watching, so there is no need to walk or to fade in.
    if ((code == SCR_S_MOVE_ROUTE || code == SCR_S_MOVE_WARP) && !IsShooting(game)) {
        Move(game, line, true);
        return Flow::Next;
    }
    // The piece is still in flight. The line runs again as it lands, and then does not look.
    if (const auto unchecked = GetUncheckedCode(code); unchecked && !IsPieceThere(*game.mapS_, line)) {
        // The deferred line carries the unchecked code, so it waits once at most, even if the
        // piece never arrives. The delay is one frame shorter than the one FlyIn gives the piece:
        // if that waits 40 frames, this waits 39.
        run.Defer(AppData::AddSDelayScript(run.script, run.index, *unchecked), run.index,
                  GetFlightFrames(game) - Building::BUILD_WAIT_LENGTH - 1);
        // The deferred script goes on from this line, so running on now would execute the later
        // lines twice.
        return Flow::Stop;
    }
    if (code == SCR_S_MOVE_WARP || code == SCR_S_MOVE_WARP_EXEC) {
        Warp(game, line);
    } else {
        Move(game, line, code == SCR_S_SET_POSTION || code == SCR_S_SET_POSTION_EXEC);
    }
    return Flow::Next;
}

// The person takes the rest of the script along. If there is no such person, it is dropped.
Flow RunAwaitArrival(const ScriptRun& run) {
    if (const Ref<Human> human = FindPerson(*run.game.mapS_, run.Line()[TYPE], run.Line()[INDEX])) {
        // A copy that starts after this line. The ids added below therefore go into the person's
        // own script and leave the shared one as it was.
        Script rest(run.script->begin() + run.index + 1, run.script->end());
        for (ScriptLine& line : rest) {
            if (run.scmd && line[0] == SCR_S_BUILD) line.Add(run.scmd->id_);
        }
        human->reserveEventScript_.Add(MakeRef<Script>(std::move(rest)));
    }
    return Flow::Stop;
}

// Does nothing if there is no model for the stand, if the character is already in the studio or if
// no stand is found. The character is looked up before these tests, so charaId must be a valid
// index.
void JoinShoot(AppData& game, int charaId, int standKind, Ptr<SCommandData> scmd) {
    Map& studio = *game.mapS_;
    const Character& person = *game.characters_[charaId];
    const int modelId = ChooseStandModel(studio, charaId, standKind);
    if (modelId == -1 || studio.SearchHuman(charaId)) return;
    const Ref<Building> stand = FindStand(studio, modelId, standKind);
    if (!stand) return;

    // Whoever joins this way is listed as a talent, also at a staff stand; standKind only decides
    // where they appear.
    const Ref<Human> talent =
        Enter(studio, Human::TYPE_S_TALENT, charaId, stand->GetUsePos(0).value_or(CenterOf(*stand)));
    talent->flag_ |= Human::FLAG_S_FEEDIN;
    talent->scmd_ = scmd;
    talent->idleParamTimeMax_ = IDLE_TICKS;
    // Somebody with a speciality to reveal starts with the timer at its maximum of 150, the others
    // at 100.
    talent->idleParamTime_ = HasSpecialityToReveal(person.GetJob(), *game.bangumi_) ? IDLE_TICKS : FIRST_IDLE_TICKS;
}

void SendHome(const Map& studio, int type, int index) {
    const Ref<Human> human = FindPerson(studio, type, index);
    if (!human || !human->home_) return;
    const Building& home = *human->home_;
    // Talents pass the whole frame on to GetUsePos, others only its remainder: frame 5 stays 5 for
    // a talent and becomes 1 for staff.
    const int facing = type == Human::TYPE_S_TALENT ? home.frame_ : home.frame_ % 4;
    human->ClearScript();
    WalkTo(*human, home.GetUsePos(facing, human->homePosIndex_).value_or(CenterOf(home)));
    // Set as the walk begins, not on arrival. That is why IsAtHome also asks for the waiting
    // state.
    human->visit_ = human->home_;
    human->visitPosIndex_ = human->homePosIndex_;
    Log::Info(Concat(u"##### A ", human->GetName(), u" ", index));
}

// Clears whatever the person was doing, picks the spot, then places them or queues the walk. A
// negative or unknown index is ignored.
void AppData::MoveRouteExec(int htype, int hindex, int modelId, int xi, int yi, int posIndex, bool direct,
                            Ptr<SCommandData> /*scmd*/) {
    if (hindex < 0) return;
    const Map& venue = GetVenue(*this);
    const Ref<Human> human = FindPerson(venue, htype, hindex);
    if (!human) return;
    human->ClearScript();
    human->ChangeState(Human::STATE_HIDE);

    const MapChip& cell = *venue.GetCell(xi, yi);
    const Ref<Building> piece = cell.GetBuilding();
    const std::optional<UsePos> use = piece ? piece->GetUsePos(posIndex) : std::nullopt;
    // The piece's own use position comes first. Without one it is the middle of the cell, facing
    // as the piece does, or as the person already does if the cell is bare.
    UsePos spot = use.value_or(CenterOf(cell, piece ? cell.GetFrame() : human->dir_));
    const bool keepsUseFacing = direct && use;
    // Take a mark with frame 6 whose use position faces 1: somebody walking there ends up facing
    // 2, but somebody put there directly keeps 1.
    if (piece && STAND_TYPES.Contains(piece->GetModelType()) && !keepsUseFacing) spot.dir = piece->frame_ % 4;
    direct ? PutAt(*human, spot) : WalkTo(*human, spot);

    human->visit_ = piece;
    human->visitPosIndex_ = posIndex;
    // The model named by the caller decides whether this becomes a home, so passing -1 makes it a
    // mere visit.
    if (piece && modelId != -1 && chipModels_[modelId]->Check(ChipModel::FLAG_HOME)) {
        human->home_ = piece;
        human->homePosIndex_ = posIndex;
    }
}

void AppData::MoveRouteExec(const Human& human, Building& building, int posIndex, bool direct, Ptr<SCommandData> scmd) {
    const HumanList& peers = GetVenue(*this).humans_[human.type_];
    int index = peers.Size() - 1;
    while (index >= 0 && peers[index].get() != &human) index--;
    // If the person is not on the current venue's list, the index has run down to -1 and the call
    // does nothing.
    MoveRouteExec(human.type_, index, building.GetModelId(), building.xi_, building.yi_, posIndex, direct, scmd);
}

Ref<Human> AppData::AddStaffStudio(const Character& chara) {
    const Ref<Building> stand = FindStaffStand(*mapS_, mapS_->modelTable_[ChipModel::ID_S_STAFF]);
    if (!stand || mapS_->SearchHuman(chara)) return nullptr;
    const Ref<Human> staff = Enter(*mapS_, Human::TYPE_S_STAFF, chara.id_, CenterOf(*stand));
    // Without home_, FindStaffStand would take this stand for free and give it to the next crew
    // member too.
    staff->visit_ = staff->home_ = stand;
    staff->visitPosIndex_ = staff->homePosIndex_ = 0;
    staff->overwriteBodyImgId_ =
        chara.gender_ == Character::GENDER_MALE ? Character::BODY_STUDIO_M : Character::BODY_STUDIO_W;
    stand->visible_ = false;
    return staff;
}

}  // namespace quendrast
