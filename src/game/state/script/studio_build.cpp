// Putting pieces on the studio map: where they go, how they arrive and who walks over to use them.
#include "game/data/records.h"
#include "game/screens/studio/game_form.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"
#include "game/sim/people/human.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/delay_event.h"
#include "game/state/footprint.h"
#include "game/state/script/script_run.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"

namespace quendrast {
namespace {

// The elements of a build line.
constexpr int MODEL = 1;
constexpr int XI = 2;
constexpr int YI = 3;
constexpr int FRAME = 4;
constexpr int EFFECT = 5;

constexpr int DROP_HEIGHT = 30;  // in pixels
constexpr int FLIGHT_DEPTH_OFFSET = 10;

struct Placement {
    int xi;
    int yi;
    int frame;
    int effect;
    int side = Building::BUILDPOS_NONE;
};

// ---- Where the set's own commands mean a piece to stand ----

bool ChecksModel(const SCommandData& command, int step, int modelId) {
    return command.termsScript_.HasIndex(step) &&
           std::ranges::any_of(*command.termsScript_[step], [&](const ScriptLine& line) {
               return line[TERM_LINE_CODE] == TERM_S_BUILD_CHECK && line[TERM_LINE_ARGS] == modelId;
           });
}

Ptr<const ScriptLine> FindBuildLine(const Script& script, int modelId) {
    for (const ScriptLine& line : script) {
        if (IsBuildAction(line[0]) && line[MODEL] == modelId) return &line;
    }
    return nullptr;
}

// Looks through the steps still to run, from the first that checks for the model on. While nothing is planned, a step
// that does not build it ends the search.
void ApplyPlansOf(const SCommandData& command, int modelId, Placement& place, bool& planned) {
    bool searching = false;
    for (int step = 0; step < command.execScript_.Size(); step++) {
        if (command.executedScript_[step]) continue;
        searching = searching || ChecksModel(command, step, modelId);
        if (!searching) continue;
        if (const Ptr<const ScriptLine> plan = FindBuildLine(*command.execScript_[step], modelId)) {
            place = {(*plan)[XI], (*plan)[YI], (*plan)[FRAME], ArgOr(*plan, EFFECT, place.effect)};
            planned = true;
        } else if (!planned) {
            return;
        }
    }
}

// The set's newest command decides whether there is a plan at all; older ones can then only change it.
bool ApplyPlans(const Bangumi& bangumi, int modelId, Placement& place) {
    const int setId = bangumi.GetCurrentSetId();
    if (setId == -1) return false;
    bool planned = false;
    for (int i = bangumi.scmdHistory_.Size() - 1; i >= 0; i--) {
        if (bangumi.scmdHistory_[i]->setId_ != setId) continue;
        ApplyPlansOf(*bangumi.scmdHistory_[i], modelId, place, planned);
        if (!planned) break;
    }
    return planned;
}

// ---- Searching the sides of the stage ----

struct Search {
    BuildSpot (Map::*find)(const ChipModel&) const;
    int side;
};

Array<Search> GetSearches(int code) {
    constexpr Search TOP{&Map::SearchBuildMapChipUegawa, Building::BUILDPOS_UP};
    constexpr Search LEFT{&Map::SearchBuildMapChipHidarigawa, Building::BUILDPOS_LEFT};
    constexpr Search RIGHT{&Map::SearchBuildMapChipMigigawa, Building::BUILDPOS_RIGHT};
    constexpr Search BOTTOM{&Map::SearchBuildMapChipShitagawa, Building::BUILDPOS_DOWN};
    constexpr Search CORNER{&Map::SearchBuildMapChipKado, Building::BUILDPOS_KADO};
    constexpr Search BESIDE_CORNER{&Map::SearchBuildMapChipKadoA, Building::BUILDPOS_KADO};
    switch (code) {
        case SCR_S_BUILD_KABEGAWA: return {TOP, LEFT, RIGHT, BOTTOM};
        case SCR_S_BUILD_MIGIGAWA: return {RIGHT};
        case SCR_S_BUILD_SHITAGAWA: return {BOTTOM};
        case SCR_S_BUILD_TEMAEGAWA: return {BOTTOM, RIGHT};
        case SCR_S_BUILD_KADO: return {CORNER, TOP, LEFT, RIGHT, BOTTOM};
        case SCR_S_BUILD_KADO_HIDARI: return {BESIDE_CORNER};
        default: return {};
    }
}

// If every side is full the piece keeps the line's own cell, and counts as being on the last side tried.
void SearchSides(const Map& studio, int code, const ChipModel& model, Placement& place) {
    for (const Search& search : GetSearches(code)) {
        place.side = search.side;
        const BuildSpot spot = (studio.*search.find)(model);
        if (!spot.chip) continue;
        place = {spot.chip->xi_, spot.chip->yi_, spot.frame, place.effect, search.side};
        return;
    }
}

// The player's choice, which arrives as the run's int arguments, comes first, then the set's plan, then a search.
Placement ChoosePlacement(const ScriptRun& run, const ChipModel& model) {
    const ScriptLine& line = run.Line();
    const AppData& game = run.game;
    const bool animated = run.scmd && IsStageOnShow(game);
    Placement place{line[XI], line[YI], model.ResolveFrame(line[FRAME]),
                    animated ? ArgOr(line, EFFECT, BUILD_EFFECT_NONE) : BUILD_EFFECT_NONE};
    const bool planned = ApplyPlans(*game.bangumi_, model.id_, place);
    const Array<int>& chosen = game.scriptArgInts_;
    // Scripts stand still while the player places art, so a piece that flew in would be paid for and not arrive.
    const int directEffect = place.effect == BUILD_EFFECT ? BUILD_EFFECT_PYON : place.effect;
    if (chosen.Size() >= 3) return {chosen[0], chosen[1], chosen[2], directEffect};
    if (!planned) SearchSides(*game.mapS_, line[0], model, place);
    return place;
}

// ---- Flying in ----

bool IsOnItsWay(const DelayEventList& list, const ChipModel& model, const Placement& place) {
    for (const Ref<DelayEvent>& event : list) {
        for (int i = event->line_; event->script_ && i < event->script_->Size(); i++) {
            const ScriptLine& line = (*event->script_)[i];
            if ((line[0] == SCR_S_BUILD || line[0] == SCR_S_BUILD_EXEC) && line[MODEL] == model.id_ &&
                line[XI] == place.xi && line[YI] == place.yi && model.ResolveFrame(line[FRAME]) == place.frame) {
                return true;
            }
        }
    }
    return false;
}

bool IsNextLineFlying(const ScriptRun& run) {
    if (!run.script->HasIndex(run.index + 1)) return false;
    const ScriptLine& next = (*run.script)[run.index + 1];
    return next.HasIndex(EFFECT) && next[0] == SCR_S_BUILD && next[EFFECT] == BUILD_EFFECT;
}

// The builder drops onto a cell off one corner of the piece, and faces it.
void ShowFlight(AppData& game, const ChipModel& model, const Placement& place) {
    const bool upright = place.frame == DIR_UP || place.frame == DIR_DOWN;
    const MapChip& cell = upright ? *game.mapS_->GetCell(place.xi + 1, place.yi - model.GetHeightNum(place.frame))
                                  : *game.mapS_->GetCell(place.xi - model.GetWidthNum(place.frame), place.yi + 1);
    const Point to = cell.GetCenter();
    game.AddEffectBuild(game.effect_, upright ? RESGAME_BUILD_D : RESGAME_BUILD_R, to.X, to.Y - DROP_HEIGHT, to.X, to.Y,
                        cell.GetDepth() + FLIGHT_DEPTH_OFFSET, 0);
}

// Pieces on consecutive lines fly in together: each but the last waits on its own, and the last with the rest.
Flow FlyIn(const ScriptRun& run, const ChipModel& model, const Placement& place) {
    const bool together = IsNextLineFlying(run);
    const int start = together ? 0 : run.index;
    Script waiting = together ? Script(1) : *run.script;
    waiting[start] = {SCR_S_BUILD_EXEC, model.id_, place.xi, place.yi, place.frame, BUILD_EFFECT, place.side};
    run.Defer(MakeRef<Script>(std::move(waiting)), start, GetFlightFrames(run.game) - Building::BUILD_WAIT_LENGTH);
    ShowFlight(run.game, model, place);
    return together ? Flow::Next : Flow::Stop;
}

// ---- Placing ----

Ptr<SetData> GetCurrentSet(const AppData& game) { return game.bangumi_ ? game.bangumi_->GetCurrentSetData() : nullptr; }

// Most sets have audience seats in their own style.
int ResolveModel(const AppData& game, int modelId) {
    if (modelId != ChipModel::ID_S_KANRANSEKI_4MASU) return modelId;
    const Ptr<SetData> set = GetCurrentSet(game);
    return set && set->kanransekiSeb_ != -1 ? set->kanransekiSeb_ : modelId;
}

// A floor replaces a floor and a mat a mat; a mat lies on a floor.
void LayGround(Map& studio, const ChipModel& model, const Placement& place) {
    for (const Ref<MapChip>& cell : GetFootprint(studio, model, place.xi, place.yi, place.frame)) {
        const Ptr<ChipModel> top = cell->GetUnderStackTopModel();
        if (top && top->Check(ChipModel::FLAG_LOWEST) == model.Check(ChipModel::FLAG_LOWEST))
            studio.DestructGround(cell, 0);
    }
    studio.BuildGround(model.id_, place.xi, place.yi, true, place.frame);
}

// The set that a new piece belongs to and is cleared with, or -1. People's standing spots outlast every set.
int ChooseSetId(const AppData& game, const ChipModel& model, const Placement& place, Ptr<SCommandData> scmd) {
    if (model.type_ == ChipModel::TYPE_S_STAFF_TACHIICHI || model.type_ == ChipModel::TYPE_S_TALENT_TAIKI) return -1;
    if (scmd && scmd->setId_ != -1 && scmd->Check(SCommandData::FLAG_AUTO)) return scmd->setId_;
    const Ptr<SetData> set = GetCurrentSet(game);
    return set && set->ExistBuildInfo(model, place.xi, place.yi, place.frame) ? set->id_ : -1;
}

void Erect(AppData& game, const ChipModel& model, const Placement& place, Ptr<SCommandData> scmd) {
    if (place.xi == -1 || place.yi == -1) throw ArgumentException(u"#### ERROR ####");
    Map& studio = *game.mapS_;
    const Ref<MapChip> anchor = studio.GetCell(place.xi, place.yi);
    if (anchor->GetModelId() == model.id_ && anchor->GetFrame() == place.frame) return;

    for (const Ref<MapChip>& cell : GetFootprint(studio, model, place.xi, place.yi, place.frame)) {
        if (!IsVacant(*cell)) studio.Destruct(cell->GetParent());
    }
    studio.Build(model.id_, place.xi, place.yi, place.effect == BUILD_EFFECT_NONE, place.frame);
    studio.ClearBuildKouho();
    game.frmGame_->ResetOffscreen();

    const Ref<Building> piece = anchor->GetBuilding();
    if (!piece) return;
    piece->buildEffectType_ = place.effect;
    piece->buildPosition_ = place.side;
    piece->setId_ = ChooseSetId(game, model, place, scmd);
    if (place.effect >= BUILD_EFFECT_PYON && place.effect <= BUILD_EFFECT_WHITE) {
        const Point center = piece->GetCenter();
        const int height = place.effect == BUILD_EFFECT_OCHIRU ? DROP_HEIGHT : 0;
        game.AddEffectGameAnimation(game.effect_, RESGAME_ITEM_USE_SUCCESS, center.X, center.Y - height, 0);
    }
}

bool HasNoPlace(const Human& talent) {
    return !talent.home_ || talent.home_->GetModelType() == ChipModel::TYPE_S_TALENT_TAIKI;
}

bool IsAtHome(const Human& talent) { return talent.state_ == Human::STATE_S_WAIT && talent.home_ == talent.visit_; }

// The host and the set's fixed cast stay put. Of the others, one who has no place yet goes first.
Ref<Human> ChooseVisitor(const AppData& game) {
    const HumanList& talents = game.mapS_->humans_[Human::TYPE_S_TALENT];
    if (talents.Size() <= 1) return nullptr;
    const int start = std::max(AppData::SRandom(talents.Size()), 1);
    const Ptr<SetData> set = GetCurrentSet(game);
    const int firstFree = std::max(set ? set->numMin_ : 0, 1);
    for (const auto suits : {HasNoPlace, IsAtHome}) {
        for (int n = 0; n < talents.Size(); n++) {
            const int index = (start + n) % talents.Size();
            if (index >= firstFree && suits(*talents[index])) return talents[index];
        }
    }
    return nullptr;
}

void SendVisitor(AppData& game, const Ref<Building>& piece, Ptr<SCommandData> scmd) {
    const Ref<Human> visitor = piece ? ChooseVisitor(game) : nullptr;
    if (!visitor) return;
    visitor->ChangeState(Human::STATE_NORMAL);
    visitor->home_ = piece;
    visitor->homePosIndex_ = 0;
    game.MoveRouteExec(*visitor, *piece, 0, false, scmd);
    visitor->scmd_ = scmd;
}

}  // namespace

int GetFlightFrames(const AppData& game) { return game.resGame_->seb[RESGAME_BUILD_R]->GetMaxFrame(); }

Flow RunBuild(const ScriptRun& run) {
    AppData& game = run.game;
    const ChipModel& model = *game.chipModels_[run.Line()[MODEL]];
    const Placement place = ChoosePlacement(run, model);
    if (IsOnItsWay(run.list, model, place)) return Flow::Next;
    game.bangumi_->modelHistory_[model.id_] = 1;
    if (place.effect == BUILD_EFFECT) return FlyIn(run, model, place);
    game.BuildExec(model.id_, place.xi, place.yi, place.frame, place.effect, place.side, run.scmd);
    return Flow::Next;
}

// A piece that is not there yet is taken to be at the start of its flight.
Flow RunBuildWait(const ScriptRun& run) {
    if (!IsShooting(run.game)) return Flow::Next;
    const ScriptLine& line = run.Line();
    const MapChip& cell = *run.game.mapS_->GetCell(line[XI], line[YI]);
    const bool arrived = cell.GetModelId() == line[MODEL] && cell.GetBuilding();
    const int wait = arrived ? cell.GetBuilding()->buildWait_ : GetFlightFrames(run.game);
    if (wait < 1) return Flow::Next;
    run.Defer(run.script, run.index + 1, wait);
    return Flow::Stop;
}

void AppData::BuildExec(int modelId, int xi, int yi, int frame, int buildeffect, int buildposition,
                        Ptr<SCommandData> scmd) {
    const ChipModel& model = *chipModels_[ResolveModel(*this, modelId)];
    const Placement place{xi, yi, model.ResolveFrame(frame), buildeffect, buildposition};
    if (model.Check(ChipModel::FLAG_LOWEST | ChipModel::FLAG_GROUND)) {
        LayGround(*mapS_, model, place);
    } else {
        Erect(*this, model, place, scmd);
    }
    if (IsShooting(*this) && frmGame_->mode_ != GameForm::MODE_SATSUEI_START_PRE &&
        model.Check(ChipModel::FLAG_VISIT)) {
        SendVisitor(*this, mapS_->GetCell(xi, yi)->GetBuilding(), scmd);
    }
    BuildParamUp(model.id_, xi, yi, place.frame, BUILD_EFFECT, scmd);
}

}  // namespace quendrast
