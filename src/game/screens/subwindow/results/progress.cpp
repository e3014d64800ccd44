// The programme in production. It can be retitled, given up, or sent on air before its bloopers are all edited out.

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/making/production.h"
#include "game/screens/subwindow/results/family.h"
#include "game/screens/subwindow/results/programme_pages.h"
#include "game/screens/subwindow/results/programme_view.h"

namespace quendrast::windows {
namespace {

constexpr int QUESTION_BLOOPERS = 100;

void Init(SubForm& form) {
    form.bangumiPageInfo_ = {BANGUMIPAGE_MAIN};
    form.select2_ = BUTTON_RIGHT;
    // A window opened with a programme already set keeps it, and its build info is left alone.
    // Only the programme taken from the game is recorded here.
    if (form.bangumi_) return;
    form.bangumi_ = Game().bangumi_;
    form.bangumi_->RecordBuildInfo();
}

void FinishEarly(SubForm& form) {
    Bangumi& programme = *form.bangumi_;
    Game().frmGame_->ChangeState(GameForm::STATE_MAIN);
    programme.phase_ = Bangumi::PHASE_COMPLETE;
    // The event runs when the phase is already complete but the making process is not yet cleared.
    Game().ExecEvent(EventData::ID_BANGUMI_KANSEI, programme.name_);
    programme.SetMakingProcess(Bangumi::FPROC_NONE);
    programme.RecordBuildInfo();
    Advance(SaveInt(SAVEI_HOUSOU_KAISHI_KAISUU));
    // The next window opens first, and Update pops this one after the return. The programme is
    // passed on by hand, as the new window has its own form.
    Open(form, SubForm::TYPE_BANGUMI_KANSEI).bangumi_ = form.bangumi_;
}

// Without bloopers the editing is about to end by itself.
void Broadcast(SubForm& form) {
    // Before proofing there is nothing to send out: an event runs and the window stays open.
    if (form.bangumi_->maikingProcess_ != Bangumi::FPROC_PROOF) {
        Game().ExecEvent(EventData::ID_UNFINISHED);
    } else if (form.bangumi_->params_[Bangumi::PARAM_TYPO] == 0) {
        form.Pop();
    } else {
        Ask(form, u"まだNGがありますが\n放送しますか？", QUESTION_BLOOPERS);
    }
}

void Update(SubForm& form) {
    const Ref<SubForm> question = TakeChild(form);
    if (question && question->result_ == ANSWER_YES) {
        // Only the question about bloopers has a number. Any other question answered with yes
        // cancels the production, so a further question would need its own number and branch here.
        // Both outcomes close the window; any other answer falls through to the normal keys.
        question->dialogId_ == QUESTION_BLOOPERS ? FinishEarly(form) : CancelProduction(*form.bangumi_, true);
        form.Pop();
        return;
    }
    StepHorizontally(form.select2_, 2);
    if (SelectPressed()) return form.select2_ == BUTTON_RIGHT ? Broadcast(form) : AskProgrammeTitle(form);
    if (SoftKeyPressed(SOFT_STOP)) return Ask(form, u"プロジェクトを中止します");
    CloseOnBack(form);
}

void Draw(SubForm& form, Graphics& g) {
    // The longer word for bloopers leaves less room for the buttons.
    const bool tight = Speaks(Languages::English) || Speaks(Languages::Chinese);
    const int width = tight ? 50 : 66;
    const Window window = DrawProgrammePage(g, form, u"制作中の番組情報");
    DrawBlooperCount(g, window, *form.bangumi_);
    DrawChoiceButton(g, form, window, u"放送する", window.box.right - width, width, BUTTON_RIGHT);
    // The offset leaves 19 pixels between the buttons in either layout: 119 - 50 - 50, or 151 - 66
    // - 66. It has to change along with `width`.
    DrawChoiceButton(g, form, window, u"ﾀｲﾄﾙ変更", window.box.right - (tight ? 119 : 151), width, BUTTON_LEFT);
}

}  // namespace

WindowType ProgressWindow() {
    return {.type = SubForm::TYPE_BANGUMI_INFO,
            .init = Init,
            .update = Update,
            .draw = Draw,
            .softKeys = {SOFT_STOP, SOFT_MODORU}};
}

}  // namespace quendrast::windows
