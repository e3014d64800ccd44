// What the editing states do to a set, and how their cursor snaps.
#include "core/log.h"
#include "game/screens/studio/editor/editor.h"
#include "game/screens/studio/support.h"
#include "game/screens/surfaces/touch_effect.h"
#include "game/state/script/shoot_scripts.h"

namespace quendrast {

using namespace studio;

namespace {

using ArtBonuses = FixedArray<int, Bangumi::PARAM_END>;

// Reads the figures as the set and the stage stand at the moment of the call. A caller must
// measure before it touches either of them; ApplyArtChange takes the second reading itself.
ArtBonuses MeasureArt(const Bangumi& bangumi) {
    ArtBonuses bonuses{};
    for (int param = 0; param < bonuses.Size(); param++) {
        bonuses[param] = Stage().GetBangumiParam(bangumi.GetSetdata(), param);
    }
    return bonuses;
}

// Inventiveness makes a programme topical as well.
void ApplyArtChange(Bangumi& bangumi, const ArtBonuses& before, bool lossesOnly) {
    // This reading has to come after the pieces are gone. From 12 before to 9 after, the change is
    // -3 and goes to the programme; with lossesOnly, a rise from 9 to 12 is passed over.
    const ArtBonuses after = MeasureArt(bangumi);
    for (int param = 0; param < after.Size(); param++) {
        const int change = after[param] - before[param];
        if (change == 0 || (lossesOnly && change > 0)) continue;
        bangumi.ParamUp(param, change, false);
        if (param == Bangumi::PARAM1) bangumi.ParamUp(Bangumi::PARAM_WADAI, change, false);
    }
}

void LogArt(StringView when, const Bangumi& bangumi) {
    Log::Info(Concat(when, bangumi.GetSetdata()->extendScmd_.Size(), u" ", bangumi.scmdHistory_.Size()));
}

void Demolish(const Ref<Building>& piece) {
    const Point center = piece->GetCenter();
    Game().AddEffectGameAnimation(Game().effect_, RESGAME_DESTRUCT, center.X, center.Y, 0);
    Stage().Destruct(piece->GetMapchip());
}

// Any seats command may have built any seats, since a set swaps them for its own.
bool Builds(const SCommandData& scmd, const ChipModel& model) {
    const Ptr<ChipModel> built = scmd.GetModel();
    if (!built) return false;
    return built.get() == &model || (built->type_ == model.type_ && model.type_ == ChipModel::TYPE_S_KANRANSEKI);
}

// The n-th piece of a model goes with the n-th of its commands from the end. -1 if there is none.
int FindPlacingCommand(const SetData& set, const Ref<Building>& piece) {
    // With commands [A, B, A] and pieces [p, q] of model A, p has position 0 and matches index 2
    // at once. For q, index 2 only raises matches to 1, B is passed without counting, and index 0
    // is returned.
    const int position = Stage().modelTable_[piece->GetModelId()].IndexOf(piece);
    int matches = 0;
    for (int i = set.extendScmd_.Size() - 1; i >= 0; i--) {
        if (Builds(*set.extendScmd_[i], *piece->GetModel()) && matches++ == position) return i;
    }
    return -1;
}

void RemovePiece(Bangumi& bangumi, const Ref<Building>& piece, int commandIndex) {
    SetData& set = *bangumi.GetSetdata();
    SCommandData& scmd = *set.extendScmd_[commandIndex];
    const int modelId = piece->GetModelId();
    const ArtBonuses before = MeasureArt(bangumi);
    set.extendScmd_.RemoveElementAt(commandIndex);
    set.ClearBuildInfo();
    Demolish(piece);
    Game().PlaySe(RESSOUND_SE_ATTACK01);
    ApplyArtChange(bangumi, before, false);
    // Demolish has already run, so this counts the pieces that remain. While one is left, the
    // executed flag and the model's history entry stay as they are; they are cleared with the last
    // piece.
    if (Stage().CountBuildings(modelId) > 0) return;
    scmd.ResetExecutedFlag();
    bangumi.modelHistory_[modelId] = 0;
}

void FinishRemoval(GameForm& form, const Bangumi& bangumi) {
    Stage().ClearBuildKouho();
    Stage().ClearTekkyoKouho();
    form.ResetOffscreen();
    LogArt(u"#### 撤去後 ", bangumi);
    Game().PlaySe(RESSOUND_DOOR);
}

const ChipModel& PieceInHand(const GameForm& form) { return *Game().chipModels_[form.buildModel_]; }

}  // namespace

void GameForm::ToSetMode(int setId) {
    AppData& game = Game();
    if (!game.bangumi_) {
        game.bangumi_ = MakeRef<Bangumi>()->Init();
        game.bangumi_->number_ = SaveInt(SAVEI_BANGUMI_NUMBER) + 1;
        game.bangumi_->StartDevelop(0, 0, 0, setId, -1, {}, -1);
        game.bangumi_->name_.clear();
    }
    Bangumi& bangumi = Programme();
    bangumi.setId_ = setId;
    ToStudio(bangumi.genru_, bangumi.theme_, setId, true);
    // Entering a second time without taking this loan back would count the set's art twice.
    LendSetBonuses(bangumi, 1);

    oldState_ = state_;
    ChangeState(STATE_SET_MODE);
    constexpr int TUTORIAL = EventData::ID_HAZIMETE_SET_TYOUSEI_GAMEN;
    if (!game.CheckAlreadyEvent(TUTORIAL)) game.ExecEventStudio(TUTORIAL);
    buildSetMode_ = true;
    FocusInfo(INFO_MAKING);
}

bool GameForm::Destruct(const Ref<MapChip>& chip) {
    Bangumi& bangumi = Programme();
    // Piece and model are fetched first, because the cell may no longer hold them once RemovePiece
    // has run, and the history below still needs the model.
    const Ref<Building> piece = chip->GetBuilding();
    const Ptr<ChipModel> model = chip->GetModel();
    LogArt(u"#### 撤去前 ", bangumi);
    const int commandIndex = piece ? FindPlacingCommand(*bangumi.GetSetdata(), piece) : -1;
    if (commandIndex != -1) RemovePiece(bangumi, piece, commandIndex);

    bangumi.scmdHistory_.RemoveIf([&](Ptr<SCommandData> scmd) {
        // Without the null check, a cell that has no model would match every command that builds
        // nothing.
        const bool placedIt = model && scmd->GetModel() == model && !scmd->Check(SCommandData::FLAG_AUTO);
        if (placedIt) scmd->ResetExecutedFlag();
        return placedIt;
    });
    FinishRemoval(*this, bangumi);
    // MovePiece relies on this result: when it is false, nothing is built at the new place.
    return commandIndex != -1;
}

void GameForm::DestructAll() {
    Bangumi& bangumi = Programme();
    SetData& set = *bangumi.GetSetdata();
    const ArtBonuses before = MeasureArt(bangumi);
    LogArt(u"#### 撤去前 ", bangumi);
    // The test does the work as well: each command with a model takes down the last piece of it
    // still standing, and then goes. Pieces are looked up afresh every time, so two commands for
    // one model take the last piece and then the one before it. Commands without a model stay.
    set.extendScmd_.RemoveIf([](Ptr<SCommandData> scmd) {
        const Ptr<ChipModel> model = scmd->GetModel();
        if (!model) return false;
        const BuildingList pieces =
            Filter(Stage().buildings_, [&](const Building& piece) { return piece.model_ == model; });
        if (!pieces.IsEmpty()) Demolish(pieces.LastElement());
        scmd->ResetExecutedFlag();
        return true;
    });
    set.ClearBuildInfo();
    bangumi.scmdHistory_.RemoveIf(
        [](Ptr<SCommandData> scmd) { return scmd->GetModel() && !scmd->Check(SCommandData::FLAG_AUTO); });
    bangumi.modelHistory_ = Array<int>(Game().chipModels_.Size());
    FinishRemoval(*this, bangumi);
    // A figure that rises because a harmful piece has gone is ignored here, unlike in RemovePiece.
    ApplyArtChange(bangumi, before, true);
}

void GameForm::DropStudioMap() {
    touchChip_ = replaceFrom_ = nullptr;
    if (const Ref<Bangumi>& bangumi = Game().bangumi_) {
        bangumi->effStaff_ = nullptr;
        bangumi->effStaffCmd_ = nullptr;
    }
    TouchEffectManager::GetInstance().RemoveId(TouchEffect::ID_HUMAN);
    // What the shoot's scripts still had to do ends with its studio: the programme they worked for is done with, and
    // the next visit is to another set, or to none.
    DropShootScripts(Game());
    // The map goes last, after the references to its cells have been cleared and the scripts
    // dropped.
    Game().mapS_ = nullptr;
}

Location GameForm::GetCurCellLocation(const Map& map) const {
    return GetCurCellLocation(map, SaveInt(SAVEI_CURSOR_X), SaveInt(SAVEI_CURSOR_Y));
}

Location GameForm::GetCurCellLocation(const Map& map, int x, int y) { return map.GetCellLocation(x, y, true); }

void GameForm::AdjustBuildCursor(Map& map, const Location& loc) {
    const ChipModel& model = PieceInHand(*this);
    // A piece reaches left and up from its anchor, so the anchor may lie right of the touch or
    // below it, within the piece's size. For a piece 2 wide and 1 high touched at (5, 3), the
    // anchors (5, 3) and (6, 3) are accepted.
    const Rect anchors(loc.Xi, loc.Yi, model.GetWidthNum(buildFrame_), model.GetHeightNum(buildFrame_));
    const auto coversTouch = [&](const MapChip& anchor) { return anchors.Contains(anchor.xi_, anchor.yi_); };
    const auto candidates = map.GetBuildKouhoList(buildModel_, buildFrame_);
    Ref<MapChip> hit;
    for (const MapChipList& group : *candidates) {
        if (!hit) hit = FindFirst(group, coversTouch);
    }
    // No candidate covers the touch, so the cursor goes to a cell where the piece may not fit;
    // FitsAt is asked again before building. If this gives null too, the previous touchChip_
    // stays.
    if (!hit) hit = ClampToStage(*this, loc.Xi, loc.Yi);
    if (hit) touchChip_ = hit;
    if (touchChip_) MoveCursorTo(touchChip_->GetCenter());
}

// Once it has found a removable piece, the cursor leaves it only for another.
void GameForm::AdjustDestructCursor(Map& map, const Location& loc) {
    if (!map.CheckLot(loc.Xi, loc.Yi)) return;
    const Ref<MapChip> cell = map.GetCell(loc.Xi, loc.Yi);
    if (cell && cell->GetModel() && cell->GetModel()->IsDestructOK()) touchChip_ = cell;
    if (const Ref<MapChip>& target = touchChip_ ? touchChip_ : cell) MoveCursorTo(target->GetCenter());
}

namespace studio {

// The amounts are read from the set at each call, not remembered from the loan. PARAM1 counts
// towards PARAM_WADAI here as it does in ApplyArtChange, so the two must be changed together.
void LendSetBonuses(Bangumi& bangumi, int sign) {
    const SetData& set = *bangumi.GetSetdata();
    for (const int param : Bangumi::MAIN_PARAMS) bangumi.params_[param] += sign * set.GetParam(param);
    bangumi.params_[Bangumi::PARAM_WADAI] += sign * set.GetParam(Bangumi::PARAM1);
}

void MoveCursorTo(const Point& point) {
    SaveInt(SAVEI_CURSOR_X) = point.X;
    SaveInt(SAVEI_CURSOR_Y) = point.Y;
}

Ref<MapChip> GetStageCell(int xi, int yi) { return Stage().CheckDataRange(xi, yi) ? Stage().GetCell(xi, yi) : nullptr; }

bool IsRemovable(const Ref<MapChip>& cell) {
    const Ref<Building> piece = cell ? cell->GetBuilding() : nullptr;
    return piece && piece->GetModel()->IsDestructOK();
}

bool FitsAt(const GameForm& form, const Ref<MapChip>& cell) {
    const auto candidates = Stage().GetBuildKouhoList(form.buildModel_, form.buildFrame_);
    return cell && AnyOf(*candidates, [&](const MapChipList& group) { return group.Contains(cell); });
}

Ref<MapChip> ClampToStage(const GameForm& form, int xi, int yi) {
    const Map& stage = Stage();
    const ChipModel& model = PieceInHand(form);
    // The left and top bounds depend on the piece and its rotation; the right and bottom ones are
    // the stage's own. With a left bound of 3 and a right edge of 10, xi 1 becomes 3 and xi 12
    // becomes 10.
    return GetStageCell(Util::Clamp(xi, stage.GetBuildLeft(model, form.buildFrame_), stage.GetStageRight()),
                        Util::Clamp(yi, stage.GetBuildTop(model, form.buildFrame_), stage.GetStageBottom()));
}

}  // namespace studio
}  // namespace quendrast
