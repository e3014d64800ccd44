// The keys of the studio. A touch selects its button and then presses the select key.
#include "game/screens/studio/bars/info_bar.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/shoot/price.h"
#include "game/screens/studio/support.h"
#include "game/screens/studio/tick/steps.h"

namespace quendrast {

using namespace studio;

namespace {

constexpr int SPONSOR_PAID_FRAME = 60;  // by then the money and the time have arrived
constexpr int MIN_ART_ROWS = 2;

// A first press skips to the totals, and a second ends the presentation.
void SkipSponsor(Bangumi& bangumi) {
    // Pressed at frame 25, the target is 60 and the loop runs 35 steps at once; pressed at 60 or
    // later, it runs to the end. The frames go through StepSponsorEffect instead of being jumped
    // over, so what a step does on its frame still happens.
    const int target = bangumi.effSponsorFrame_ < SPONSOR_PAID_FRAME ? SPONSOR_PAID_FRAME : Bangumi::EFF_SPONSOR_FRAME;
    for (int frames = target - bangumi.effSponsorFrame_; frames > 0; frames--) StepSponsorEffect(bangumi);
}

void KeyEditingPhase(GameForm& form) {
    // The focus moves before the select key is read, so a press in the same tick acts on the
    // contents just reached.
    MoveInfoFocus(form);
    if (!form.canvas_->CheckKeyPulse(KEY_SELECT) || form.GetFocusContents() != GameForm::INFO_MAKING) return;
    if (const Ref<SubForm> window = MakeInfoWindow(GameForm::INFO_MAKING)) form.Push(window);
}

// select2_ and scrollValue2_ are shared by every list, so they go back to 0 whenever another list
// or state takes over; an old index could lie beyond the end of a shorter list.
void RewindList(GameForm& form) { form.select2_ = form.scrollValue2_ = 0; }

void SelectCell(GameForm& form, Size grid, int column, int row) {
    form.select2_ = column + grid.Width * row;
    // Scrolls no further than needed to show the row. With a grid 3 rows high and row 5 chosen,
    // the scroll is held between 3 and 5: 0 becomes 3, while 4 stays.
    form.scrollValue2_ = std::clamp(form.scrollValue2_, row - grid.Height + 1, row);
}

// Needs the main buttons to exist. Emptying subBtnList_ is what hands the keys back to
// KeyMainButtons.
void CloseList(GameForm& form) {
    form.buttons_->subBtnList_.reset();
    for (const Ref<SButton>& button : form.buttons_->mainBtnList_.value()) button->ChangeState(SButton::STATE_NORMAL);
    form.UpdateSubBtnList();
}

// ---- The main buttons ----

void OpenArtPanel(GameForm& form) {
    StudioButtons& buttons = *form.buttons_;
    // The recorded place is written by MoveInArtPanel. If that category can't be shown, the cursor
    // keeps the 0 that OpenList gave it, since a recorded cell belongs to its own category.
    if (buttons.ShowCategory(buttons.recordBuildCategory_)) {
        form.select2_ = buttons.recordSelect2_;
        form.scrollValue2_ = buttons.recordScrollValue2_;
    } else if (!buttons.ShowCategory(GameForm::SBTN_BUILDCATEGOLY0)) {
        buttons.buildCategory_ = GameForm::SBTN_BUILDCATEGOLY0;
        buttons.StepCategory(1);
    }
}

void OpenList(GameForm& form, int mainId) {
    RewindList(form);
    form.UpdateSubBtnList();
    // Read after UpdateSubBtnList, so that the list is the refreshed one. The id of a main button
    // is also its index here.
    const SButtonList list = form.buttons_->subBtnListAll_.value()[mainId];
    // Tested before the empty list, so the message comes even when there is nothing to choose
    // from.
    if (mainId == GameForm::SBTN_MAIN_STAFF && !Programme().CheckSkillExec()) {
        form.Push(MyFormBase::LT(u"他の撮影ｽｷﾙを使用している\nため実行できません"));
        return;
    }
    if (list.IsEmpty()) return;
    if (mainId == GameForm::SBTN_MAIN_BIJUTSU) {
        RunOnce(EventData::ID_BIJUTSU_BUTTON_OSHITA);
        return OpenArtPanel(form);
    }
    if (mainId == GameForm::SBTN_MAIN_SPONSOR) RunOnce(EventData::ID_SPONCOR_BUTTON_OSHITA);
    // Once subBtnList_ is filled, KeyStudio sends the keys to KeyOpenList.
    form.buttons_->subBtnList_ = list;
}

void KeyMainButtons(GameForm& form) {
    if (form.IsSuspendMake() || !form.buttons_->mainBtnList_) return;
    if (form.state_ == GameForm::STATE_STUDIO) MoveInfoFocus(form);
    const SButtonList& row = *form.buttons_->mainBtnList_;
    // With 4 buttons, a step left from 0 gives -1, which wraps to 3.
    form.select_ = Wrap(form.select_ + RepeatedStep(*form.canvas_, KEY_LEFT, KEY_RIGHT), row.Size());
    const SButton& button = *row[form.select_];
    // The cursor may stand on a button that is inactive or has no room; it just doesn't open.
    if (button.Active() && HasRoomFor(button.id_) && form.canvas_->CheckKeyPulse(KEY_SELECT))
        OpenList(form, button.id_);
}

// ---- Talents, skills and sponsors ----

void MoveInCommandGrid(GameForm& form) {
    const int rowStep = RepeatedStep(*form.canvas_, KEY_UP, KEY_DOWN);
    const int columnStep = RepeatedStep(*form.canvas_, KEY_LEFT, KEY_RIGHT);
    if (rowStep == 0 && columnStep == 0) return;
    const Size grid = form.GetSubBtnSize();
    const int count = form.buttons_->subBtnList_->Size();
    // Seven buttons in a grid 3 wide leave one in row 2, so rowWidth there is min(7 - 6, 3) = 1.
    // Coming down from column 2 the cursor is pulled back to column 0, while a step sideways wraps
    // within the row's own width. The cursor thus can't land on an empty cell.
    const int row = Wrap(form.select2_ / grid.Width + rowStep, CountRows(count, grid.Width));
    const int rowWidth = std::min(count - row * grid.Width, grid.Width);
    const int column = form.select2_ % grid.Width + columnStep;
    SelectCell(form, grid, columnStep != 0 ? Wrap(column, rowWidth) : std::min(column, rowWidth - 1), row);
}

void BuyTalentOrSponsor(GameForm& form, SButton& button) {
    const Price price = Price::Of(*button.scmd_);
    if (!price.IsAffordable()) return;
    price.Pay();
    // Counted before the command runs, to tell afterwards whether it added a talent.
    const int oldCast = Programme().GetTalentList().Size();
    if (button.type_ == SCommandData::TYPE_0) button.ChangeState(SButton::STATE_TOUCHED);
    form.ExecSCMD(*button.scmd_, true);
    form.buttons_->HideSubButtons(true);

    // A full cast has no talent button.
    const int cast = Programme().GetTalentList().Size();
    // The cast must have grown as well as be full; otherwise a sponsor bought with a full cast
    // would drop the lists too. UpdateButtons makes the main row again once it finds it empty.
    if (cast > oldCast && cast >= Programme().GetHumanNumMax()) {
        form.buttons_->DropLists();
        RewindList(form);
    }
}

// The place among the crew of the first who is free to play the skill, or -1.
int FindPerformer(const SkillData& skill) {
    const HumanList& crew = Stage().humans_[Human::TYPE_S_STAFF];
    return crew.IndexOf(FindFirst(crew, [&](const Human& human) { return CanPlay(human, skill); }));
}

// The button's command must have skill data. Every refusal comes before Pay, because nothing here
// gives the price back.
void BuySkill(GameForm& form, SButton& button) {
    SCommandData& scmd = *button.scmd_;
    const Price price = Price::Of(scmd);
    if (!scmd.IsEnableExec() || !price.IsAffordable()) return;
    const SkillData& skill = *scmd.GetSkillData();
    if (skill.id_ == SkillData::ID_NARRATION && Programme().GetNarrationOKTalentList().IsEmpty()) {
        form.Push(MyFormBase::LT(u"ﾅﾚｰｼｮﾝに参加できるﾀﾚﾝﾄがいません"));
        return;
    }
    price.Pay();
    button.ChangeState(SButton::STATE_TOUCHED);
    // The performer is passed as an index into the crew, and -1 goes through as it is when nobody
    // is free.
    form.ExecSCMD(scmd, true, {FindPerformer(skill)});
    form.buttons_->HideSubButtons();
    RewindList(form);
}

void KeyCommandGrid(GameForm& form) {
    MoveInCommandGrid(form);
    if (!form.canvas_->CheckKeyPulse(KEY_SELECT)) {
        // The back key counts only in a tick without a select press.
        if (Game().IsPushSoftLabel(SOFT_MODORU)) CloseList(form);
    } else if (const Ref<SButton> button = SelectedSubButton(form)) {
        button->type_ == SCommandData::TYPE_1 ? BuySkill(form, *button) : BuyTalentOrSponsor(form, *button);
    }
}

// ---- Art ----

// Stepping off the side of the panel turns to the neighbouring category.
void MoveInArtPanel(GameForm& form) {
    StudioButtons& buttons = *form.buttons_;
    const Size grid = form.GetBijutsuBtnSize();
    // A short list still gets two rows, so the cursor can stand on a cell without a button.
    // KeyArtPanel therefore tests the button before it calls ChooseArt.
    const int rows = std::max(CountRows(buttons.subBtnList_->Size(), grid.Width), MIN_ART_ROWS);
    const int rowStep = RepeatedStep(*form.canvas_, KEY_UP, KEY_DOWN);
    const int columnStep = RepeatedStep(*form.canvas_, KEY_LEFT, KEY_RIGHT);
    const int column = form.select2_ % grid.Width + columnStep;
    // In a grid 4 wide, a step right from column 3 gives 4: the next category opens with the
    // cursor at column 0 of its top row. A step left from column 0 enters the previous one at
    // column 3. A row step in the same tick is dropped.
    if (column < 0 || column >= grid.Width) {
        buttons.StepCategory(columnStep);
        form.select2_ = Wrap(column, grid.Width);
        form.scrollValue2_ = 0;
    } else if (rowStep != 0 || columnStep != 0) {
        SelectCell(form, grid, column, Wrap(form.select2_ / grid.Width + rowStep, rows));
    }
    // Recorded in each tick, even without a move, and after StepCategory, so that cell and
    // category belong together when OpenArtPanel restores them.
    buttons.recordSelect2_ = form.select2_;
    buttons.recordScrollValue2_ = form.scrollValue2_;
    buttons.recordBuildCategory_ = buttons.buildCategory_;
}

void EnterEditor(GameForm& form, int state) {
    // The state to return to comes from buildSetMode_, not from state_, so an editor is never
    // recorded as the place to go back to.
    form.oldState_ = form.buildSetMode_ ? GameForm::STATE_SET_MODE : GameForm::STATE_STUDIO;
    form.ChangeState(state);
    RewindList(form);
}

void TakeTool(GameForm& form, int toolId) {
    if (toolId == SCommandData::SCMD_BUILD_RESET) {
        AskToResetArt(form);
    } else if (!Programme().GetSetdata()->extendScmd_.IsEmpty()) {
        // With extendScmd_ empty neither tool opens an editor, and the panel stays as it is.
        EnterEditor(form,
                    toolId == SCommandData::SCMD_BUILD_TEKKYO ? GameForm::STATE_DESTRUCT : GameForm::STATE_REPLACE);
        form.buttons_->subBtnList_.reset();
    }
}

// The command's script finds the place.
void LetStaffPlace(GameForm& form, SCommandData& scmd) {
    const SetData& set = *Programme().GetSetdata();
    // Taken before the script runs, since the script may add seats to this same set.
    const int oldSeats = set.GetHumanNumMax();
    Price::Of(scmd).Pay();
    form.ExecSCMD(scmd, true);
    // More seats bring the talent button back.
    if (form.state_ == GameForm::STATE_STUDIO && set.GetHumanNumMax() > oldSeats) form.buttons_->DropLists();
    form.buttons_->subBtnList_.reset();
    if (form.buildSetMode_) form.SetSoftLabel(SOFT_KANRYOU, SOFT_NONE);
    RewindList(form);
}

// The piece is paid for when it is put down.
void PlaceByHand(GameForm& form, const ChipModel& model) {
    form.buttons_->HideSubButtons();
    form.buildModel_ = model.id_;
    form.buildFrame_ = model.frame_;
    EnterEditor(form, GameForm::STATE_BUILD);
    constexpr int TUTORIAL = EventData::ID_HAZIMETE_BIJUTSU_SETTI_MAE;
    if (!Game().CheckAlreadyEvent(TUTORIAL)) Game().ExecEventStudio(TUTORIAL);
}

void ChooseArt(GameForm& form, SButton& button) {
    SCommandData& scmd = *button.scmd_;
    // Tools leave here, before the checks of model and price.
    if (IsArtTool(scmd)) return TakeTool(form, scmd.id_);
    const Ptr<ChipModel> model = scmd.GetModel();
    if (!scmd.IsEnableExec()) {
        // Only a prop that has been executed and has a place gets the message; any other disabled
        // piece is refused without a word.
        const bool isProp = model && model->category_ == GameForm::SBTN_BUILDCATEGOLY0;
        if (isProp && scmd.executed_ && scmd.GetKenchikuIchiFrame() != -1) {
            form.Push(MyFormBase::LT(u"同じ小道具は設置できません"));
        }
        return;
    }
    // Approval comes before the button is marked as touched, so a refused piece can be chosen
    // again.
    if (!ApproveArt(form, model, Price::Of(scmd), Programme().GetSetdata()->cost_)) return;
    button.ChangeState(SButton::STATE_TOUCHED);
    // Without a model there is nothing to put down by hand, so the script places it even when the
    // setting is off.
    if (SaveInt(SAVEI_OMAKASE_ON) != 0 || !model) return LetStaffPlace(form, scmd);
    PlaceByHand(form, *model);
}

void KeyArtPanel(GameForm& form) {
    MoveInArtPanel(form);
    AppData& game = Game();
    if (form.canvas_->CheckKeyPulse(KEY_SELECT)) {
        if (const Ref<SButton> button = SelectedSubButton(form)) ChooseArt(form, *button);
    } else if (game.IsPushSoftLabel(SOFT_MODORU)) {
        CloseList(form);
        if (form.buildSetMode_) form.SetSoftLabel(SOFT_KANRYOU, SOFT_NONE);
    } else if (game.IsPushSoftLabel(SOFT_OMAKASE_OFF)) {
        // UpdateSoftLabels offers the OFF key while the setting is on and the ON key while it is
        // off, so each press flips it.
        SaveInt(SAVEI_OMAKASE_ON) = 0;
    } else if (game.IsPushSoftLabel(SOFT_OMAKASE_ON)) {
        SaveInt(SAVEI_OMAKASE_ON) = 1;
    }
}

// A list that is on its way out takes no keys.
void KeyOpenList(GameForm& form) {
    const Ref<SButton> selected = SelectedSubButton(form);
    // An empty cell gives no button and still lets the keys through, or the cursor could not leave
    // it.
    if (selected && !selected->Active()) return;
    SelectedMainId(form) == GameForm::SBTN_MAIN_BIJUTSU ? KeyArtPanel(form) : KeyCommandGrid(form);
}

}  // namespace

bool GameForm::KeyStudio() {
    const bool onSet = state_ == STATE_STUDIO || (IsEditing() && state_ != STATE_DESTRUCT);
    // The test for bangumi_ has to stand before Programme(), which can't do without one.
    if (!onSet || mode_ != MODE_NONE || !Game().bangumi_) return true;
    Bangumi& bangumi = Programme();
    // Only a select press is taken by the presentation; in a tick without one the branches below
    // still get their keys.
    if (bangumi.IsRunEffSponsor() && canvas_->CheckKeyPulse(KEY_SELECT)) {
        SkipSponsor(bangumi);
    } else if (state_ == STATE_STUDIO && bangumi.maikingProcess_ == Bangumi::FPROC_PROOF) {
        KeyEditingPhase(*this);
    } else if (OffersCommands(*this)) {
        buttons_->subBtnList_ ? KeyOpenList(*this) : KeyMainButtons(*this);
    }
    return true;
}

}  // namespace quendrast
