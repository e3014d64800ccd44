// The four editing states: arranging a set, and placing, moving and removing a piece.
#include "game/screens/studio/editor/editor.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/shoot/price.h"
#include "game/screens/studio/support.h"
#include "game/ui/form_manager.h"

namespace quendrast::studio {

namespace {

// The button that was pressed in this frame, on the screen or as a key.
int ReadButton(GameForm& form) {
    // A touch button presses the select key too.
    const int touched = std::exchange(form.selButton_, GameForm::SELBUTTON_NONE);
    if (touched != GameForm::SELBUTTON_NONE) return touched;
    if (Game().IsPushSoftLabel(SOFT_MODORU)) return GameForm::SELBUTTON_BACK;
    if (Game().IsPushSoftLabel(SOFT_ROTATE)) return GameForm::SELBUTTON_ROTATE;
    return form.canvas_->CheckKeyPulse(KEY_SELECT) ? GameForm::SELBUTTON_OK : GameForm::SELBUTTON_NONE;
}

Ref<MapChip> CellUnderCursor(const GameForm& form) {
    const Location cursor = form.GetCurCellLocation(Stage());
    return GetStageCell(cursor.Xi, cursor.Yi);
}

Ref<MapChip> MoveCursorOnto(const Ref<MapChip>& cell) {
    if (cell) MoveCursorTo(cell->GetCenter());
    return cell;
}

void RefreshCandidates(GameForm& form) {
    Stage().ClearBuildKouho();
    form.ResetOffscreen();
}

// ---- Picking a piece ----

// Up and down go from row to row; left and right go through the pieces of all rows.
Ref<Building> StepThroughPieces(GameForm& form, const VList<BuildingList>& rows, const Ref<Building>& current) {
    const int rowStep = RepeatedStep(*form.canvas_, KEY_UP, KEY_DOWN);
    const int pieceStep = rowStep != 0 ? 0 : RepeatedStep(*form.canvas_, KEY_LEFT, KEY_RIGHT);
    if (rows.IsEmpty() || (rowStep == 0 && pieceStep == 0)) return current;

    int row = rows.Size() - 1;
    while (row > 0 && !rows[row].Contains(current)) row--;
    int index = rows[row].IndexOf(current) + pieceStep;
    if (pieceStep != 0 && !rows[row].HasIndex(index)) {
        row += pieceStep;
        index = pieceStep < 0 ? -1 : 0;
    }
    const BuildingList& reached = rows[Wrap(row + rowStep, rows.Size())];
    return reached.IsEmpty() ? current : reached[Wrap(index, reached.Size())];
}

// Moves the cursor among the removable pieces, and returns a cell of the one that it is on; null if there are none.
Ref<MapChip> PickPiece(GameForm& form) {
    const auto rows = Stage().GetTekkyoKouhoList();
    Ref<MapChip> target = CellUnderCursor(form);
    if (!IsRemovable(target)) {
        if (rows->IsEmpty() || (*rows)[0].IsEmpty()) return nullptr;
        target = MoveCursorOnto((*rows)[0][0]->GetMapchip());
    }
    const Ref<Building> piece = StepThroughPieces(form, *rows, target->GetBuilding());
    return piece == target->GetBuilding() ? target : MoveCursorOnto(piece->GetMapchip());
}

void UpdateDestruct(GameForm& form) {
    const Ref<MapChip> target = PickPiece(form);
    const int button = ReadButton(form);
    if (button == GameForm::SELBUTTON_BACK) form.ChangeState(form.oldState_);
    if (button == GameForm::SELBUTTON_OK && target) form.Destruct(target);
}

void UpdatePickUp(GameForm& form) {
    const Ref<MapChip> target = PickPiece(form);
    const int button = ReadButton(form);
    if (button == GameForm::SELBUTTON_BACK) form.ChangeState(form.preState_);
    if (button != GameForm::SELBUTTON_OK || !target) return;
    const Ref<Building> piece = target->GetBuilding();
    form.replaceFrom_ = MoveCursorOnto(piece->GetMapchip());
    form.buildModel_ = piece->GetModelId();
    form.buildFrame_ = piece->GetFrame();
    RefreshCandidates(form);
}

// ---- Placing a piece ----

int StepAround(int position, int step, int first, int last) {
    if (position + step < first) return last;
    return position + step > last ? first : position + step;
}

// Keeps the cursor on the stage, moves it by the arrows and returns its cell.
Ref<MapChip> SteerPiece(GameForm& form, const ChipModel& model) {
    const Map& stage = Stage();
    const Location cursor = form.GetCurCellLocation(stage);
    const bool onStage = stage.CheckBuildLot(cursor.Xi, cursor.Yi, model, form.buildFrame_);
    const Ref<MapChip> cell =
        onStage ? CellUnderCursor(form) : MoveCursorOnto(ClampToStage(form, cursor.Xi, cursor.Yi));
    const int rowStep = RepeatedStep(*form.canvas_, KEY_UP, KEY_DOWN);
    const int columnStep = RepeatedStep(*form.canvas_, KEY_LEFT, KEY_RIGHT);
    if (!cell || (rowStep == 0 && columnStep == 0)) return cell;
    const int xi =
        StepAround(cell->xi_, columnStep, stage.GetBuildLeft(model, form.buildFrame_), stage.GetStageRight());
    const int yi = StepAround(cell->yi_, rowStep, stage.GetBuildTop(model, form.buildFrame_), stage.GetStageBottom());
    return MoveCursorOnto(GetStageCell(xi, yi));
}

void Rotate(GameForm& form, const ChipModel& model, const Ref<MapChip>& cell) {
    for (int turns = 0; turns < Dir::END; turns++) {
        form.buildFrame_ = (form.buildFrame_ + 1) % Dir::END;
        if ((model.rotateFlag_ & 1 << form.buildFrame_) != 0) break;
    }
    if (cell) MoveCursorOnto(ClampToStage(form, cell->xi_, cell->yi_));
    RefreshCandidates(form);
}

void Build(GameForm& form, const ChipModel& model, const MapChip& cell) {
    form.ExecSCMD(*model.GetBuildSCommandData(), true, {cell.xi_, cell.yi_, form.buildFrame_});
}

// More of the same can be placed at once, unless it is a prop.
void BuyAndBuild(GameForm& form, const ChipModel& model, const MapChip& cell) {
    const Price price{model.GetCost(), model.GetCostPoint()};
    if (!ApproveArt(form, &model, price, form.seisakuhi_)) return;
    price.Pay();
    Build(form, model, cell);
    if (model.category_ != GameForm::SBTN_BUILDCATEGOLY0) return;
    form.buttons_->DropLists();
    form.select2_ = form.scrollValue2_ = 0;
    form.ChangeState(form.oldState_);
}

void ReturnToPicking(GameForm& form) {
    form.replaceFrom_ = nullptr;
    form.SetStateSoftLabel();
    form.ResetOffscreen();
}

// Moving is free, so only what has really been taken away is built again.
void MovePiece(GameForm& form, const ChipModel& model, const MapChip& cell) {
    const bool removed = form.Destruct(form.replaceFrom_);
    ReturnToPicking(form);
    if (removed) Build(form, model, cell);
}

void UpdatePlacing(GameForm& form) {
    if (Stage().GetBuildKouhoList(form.buildModel_, form.buildFrame_)->IsEmpty())
        return form.ChangeState(form.oldState_);
    const ChipModel& model = *Game().chipModels_[form.buildModel_];
    const Ref<MapChip> cell = SteerPiece(form, model);
    const bool moving = form.state_ == GameForm::STATE_REPLACE;
    switch (ReadButton(form)) {
        case GameForm::SELBUTTON_BACK: return moving ? ReturnToPicking(form) : form.ChangeState(form.oldState_);
        case GameForm::SELBUTTON_ROTATE: return Rotate(form, model, cell);
        case GameForm::SELBUTTON_OK:
            if (FitsAt(form, cell)) moving ? MovePiece(form, model, *cell) : BuyAndBuild(form, model, *cell);
    }
}

// ---- Arranging a set ----

// The set keeps its layout. Its bonuses leave the programme, which gets them anew when the set is prepared.
void LeaveSetMode(GameForm& form) {
    AppData& game = Game();
    // The list stays, since it tells the windows where they come back from.
    for (const Ref<SubForm>& window : game.tmpSubForms_.value_or(Vector<Ref<SubForm>>())) form.Push(window);
    Bangumi& bangumi = Programme();
    SetData& set = *bangumi.GetSetdata();
    set.ClearBuildInfo();
    set.overwriteBuildInfo_ = bangumi.GetBuildInfo();
    SCommandData::ClearExecuted();
    bangumi.scmdHistory_.Clear();
    if (!set.extendScmd_.IsEmpty()) {
        LendSetBonuses(bangumi, -1);
        bangumi.params_[Bangumi::PARAM_STUDIO_NETSU] -= set.GetParam(Bangumi::PARAM_STUDIO_NETSU);
    }
    form.DropStudioMap();
    form.buildSetMode_ = false;
    form.ChangeState(GameForm::STATE_MAIN);
    form.formMan_->DrawAllForms();
    form.drawForce_ = true;
}

bool UpdateSetMode(GameForm& form, int frameCount) {
    AppData& game = Game();
    if (game.IsPushSoftLabel(SOFT_BIJUTSU)) {
        form.select_ = 0;
        form.canvas_->KeyClick(KEY_SELECT);
    }
    if (!game.IsPushSoftLabel(SOFT_KANRYOU)) return form.UpdateStudio(frameCount);

    const bool inTutorial = game.CheckAlreadyEvent(EventData::ID_HAZIMETE_BIJUTSU_SETTI) &&
                            !game.CheckAlreadyEvent(EventData::ID_HAZIMETE_BIJUTSU_SETTI_ATO);
    if (form.buttons_->subBtnList_) {
        // The art button comes back at once.
        BringBackMainButtons(form, 0);
    } else if (!inTutorial && IsSetSettled()) {
        // The label may still say done for the frame after a piece was bought, but it has to land first.
        LeaveSetMode(form);
    }
    return true;
}

}  // namespace

bool UpdateEditor(GameForm& form, int frameCount) {
    if (form.state_ == GameForm::STATE_SET_MODE) return UpdateSetMode(form, frameCount);
    if (form.state_ != GameForm::STATE_DESTRUCT) Stage().Update(false, true);
    UpdateEffects();
    if (frameCount != 0) return true;
    if (form.IsPlacing()) {
        UpdatePlacing(form);
    } else if (form.state_ == GameForm::STATE_REPLACE) {
        UpdatePickUp(form);
    } else {
        UpdateDestruct(form);
    }
    return true;
}

}  // namespace quendrast::studio
