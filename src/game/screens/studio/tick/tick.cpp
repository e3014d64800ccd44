// The order of everything that happens in a tick.
#include "core/config.h"
#include "game/screens/studio/editor/editor.h"
#include "game/screens/studio/shoot/buttons.h"
#include "game/screens/studio/support.h"
#include "game/screens/studio/tick/steps.h"
#include "game/state/script/shoot_scripts.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"

namespace quendrast {

using namespace studio;

namespace {

constexpr int CURTAIN_OPENING_TICKS = 10;
constexpr int POINT_BOUNCE_FRAMES = 10;
constexpr int BALLOON_HIDDEN_MAX = 10000;
constexpr int POUND_KEY_MONEY = 100000;

// The office move, by the tick. The screen is black around the middle one.
constexpr int REMOVAL_SOUND = 20;
constexpr int REMOVAL_SWAP = 30;
constexpr int REMOVAL_END = 70;
constexpr int TOP_FLOOR_LEVEL = 2;

void FinishOpeningCurtain(GameForm& form) {
    if (form.mode_ != GameForm::MODE_SATSUEI_START_AFT || form.modeFrame_ < CURTAIN_OPENING_TICKS) return;
    form.ChangeMode(GameForm::MODE_NONE);
    RunOnce(EventData::ID_HAZIMETE_SATSUEI_KAISHI_TYOKUGO);
    // The count is tested first, so that the sponsors' event is not used up during a shoot before
    // any programme has been completed.
    const bool sponsorsIntroduced = SaveInt(SAVEI_HOUSOU_KAISHI_KAISUU) >= 1 && RunOnce(EventData::ID_SPONCER_ON_MAE);
    if (sponsorsIntroduced && !form.buttons_->subBtnListAll_) form.UpdateSubBtnList();
}

// True when the move is over.
bool UpdateRemoval(GameForm& form) {
    // The steps are matched by equality, so each runs once as long as frame_ passes through 20, 30
    // and 70 one by one. The floor level read at the end is the one set at the swap, 40 ticks
    // before.
    AppData& game = Game();
    if (form.frame_ == REMOVAL_SOUND) game.PlaySe(RESSOUND_CONSTRUCTION);
    if (form.frame_ == REMOVAL_SWAP) game.ChangeOfficeLevel(form.removalLevel_);
    if (form.frame_ != REMOVAL_END) return false;
    game.ExecEvent(EventData::ID_HIKKOSHI);
    if (SaveInt(SAVEI_FLOORLEVEL) == TOP_FLOOR_LEVEL) game.ExecEvent(EventData::ID_TROPHY_WAKU_KAKUTYOU);
    SystemInt(SYSSAVEI_ZOGGO) = 1;
    form.ChangeState(GameForm::STATE_MAIN);
    return true;
}

// The lines wait their turn, so that each has the notice bar to itself.
void RunNextPopupScript(AppData& game) {
    int due = -1;
    // All waits count down, even while the notice bar is taken, and among those that are over the
    // earliest in the buffer wins. With waits of 3 and 1 the second line is due first, but if the
    // bar stays full for three ticks, the first line goes ahead of it.
    for (int i = 0; i < game.popupScriptBuffer_.Size(); i++) {
        int& wait = game.popupScriptBuffer_[i].wait;
        if (wait > 0) wait--;
        if (wait <= 0 && due == -1) due = i;
    }
    if (due == -1 || !game.popupMessages_.IsEmpty()) return;

    // A copy, because the entry leaves the buffer before its script runs and a reference would no
    // longer be valid.
    const PopupScript entry = game.popupScriptBuffer_[due];
    game.popupScriptBuffer_.RemoveElementAt(due);
    game.ExecuteScript(entry.script, entry.message.empty());
    if (entry.message.empty()) return;
    if (entry.popId == POPUP_CHARA) {
        game.AddPopupMessage(POPUP_CHARA, entry.message, -1, -1, POPLENGTH, 0, true, entry.charaId);
    } else {
        game.AddPopupMessage(entry.popId, entry.message);
    }
}

// The office's scripts wait for the studio's, also for those that somebody will run on arriving at their place.
void RunDelayedScripts(GameForm& form, int hour) {
    AppData& game = Game();
    // A game saved by an earlier version that had dropped its studio too soon can still hold some of a shoot's scripts.
    if (!game.mapS_) DropShootScripts(game);
    const auto hasReserved = [](const Ref<Human>& human) { return !human->reserveEventScript_.IsEmpty(); };
    // The map is checked before the people on stage are looked at, since the state alone does not
    // prove that a studio exists.
    const bool studioBusy =
        form.state_ == GameForm::STATE_STUDIO && game.mapS_ && AnyOf(Stage().allHumans_, hasReserved);
    if (studioBusy || !game.delayEventsStudio_.IsEmpty()) {
        // The studio's scripts go on even while production is suspended. The office's scripts, in
        // the other branch, do not.
        game.UpdateDelayEventsStudio(hour);
    } else if (!form.IsSuspendMake()) {
        game.UpdateDelayEvents(hour);
    }
}

void UpdateOncePerFrame(GameForm& form) {
    Game().resCom_->seb[RESCOM_FINGER_L]->Frame();
    Game().resCom_->seb[RESCOM_FINGER_R]->Frame();
    if (Config::DEBUG_MONEYUP && form.canvas_->CheckKeyRepeat(KEY_POUND)) SaveLong(SAVEL_MONEY) += POUND_KEY_MONEY;
}

void UpdateRegularSlots() {
    for (const Ref<Bangumi>& regular : Game().bangumiHyou_) {
        if (regular && regular->regularState_ == Bangumi::REGULAR_STATE_RUN) regular->UpdateRegular();
    }
}

void UpdateSmallCounters(GameForm& form) {
    Game().UpdatePopupMessage();
    // 0 means no bounce. A running one counts from 1 to 9 and wraps to 0, which stops it. The wait
    // is handled after this, so a bounce that starts now stays at 1 until the next tick.
    if (form.pointEffectFrame_ > 0) form.pointEffectFrame_ = (form.pointEffectFrame_ + 1) % POINT_BOUNCE_FRAMES;
    if (form.pointEffectWait_ > 0 && --form.pointEffectWait_ == 0) form.pointEffectFrame_ = 1;
    // Capped before the addition: 9999 becomes 10000 and 10000 stays there, so a balloon hidden
    // for a long time cannot overflow its counter.
    for (int& hidden : Game().fukidashiHideFrame_) hidden = std::min(hidden, BALLOON_HIDDEN_MAX - 1) + 1;
}

// The simulation proper. True when something has ended the tick.
bool Simulate(GameForm& form, int frameCount, int hour) {
    RunNextPopupScript(Game());
    RunDelayedScripts(form, hour);
    // An event that starts here ends the tick before the clock moves.
    if (!form.IsSuspendMake() && RunDueEvent()) return true;

    form.errLine_ = 13;
    if (frameCount == 0) UpdateOncePerFrame(form);
    UnlockContent();
    // Noted before the clock runs, because CloseFiscalYear must know whether this tick moved the
    // time. The suspension is asked for again afterwards, as the steps in between can change it.
    const bool clockRuns = !form.IsSuspendMake();
    if (clockRuns) form.ProgressTime(FRAME_TIME, frameCount);

    form.errLine_ = 14;
    if (!form.IsSuspendMake()) UpdateRegularSlots();
    if (CloseFiscalYear(form, clockRuns)) return true;

    form.errLine_ = 15;
    UpdateSmallCounters(form);
    UpdateRecruitment(form);
    return UpdateProduction(form, frameCount) || UpdateBroadcasts(form);
}

// The opening of a new game, the ceremony and the expo. True when one of them has begun.
bool StartDueShow(GameForm& form) {
    if (form.state_ == GameForm::STATE_MAIN && RunOnce(EventData::ID_NEWGAME, StationName())) return true;
    if (form.state_ != GameForm::STATE_MAIN && form.state_ != GameForm::STATE_STUDIO) return false;
    if (form.awardStart_) {
        form.StartAward();
        return true;
    }
    // The exchange clears the request as it is read, so the list opens once. A waiting ceremony
    // returns earlier and leaves this request for a later tick.
    if (!std::exchange(form.fenroStart_, false)) return false;
    form.Push(MakeRef<SubForm>(SubForm::TYPE_FENRO_LIST));
    return true;
}

void UpdateSoftLabels(GameForm& form) {
    const bool offersSpeed = form.state_ == GameForm::STATE_MAIN || form.state_ == GameForm::STATE_AWARD ||
                             form.state_ == GameForm::STATE_FENRO;
    if (offersSpeed && IsFastModeOpen()) form.SetSpeedSoftLabel();
    // Comes after the speed label, so the labels for placing have the last word.
    if (form.IsPlacing()) {
        form.SetSoftLabel(SOFT_ROTATE, SOFT_MODORU);
        form.canvas_->UpdateSoftLabel();
    }
}

bool UpdateState(GameForm& form, int frameCount) {
    if (form.state_ == GameForm::STATE_MAIN) return form.UpdateMain(frameCount);
    if (form.IsEditing()) return UpdateEditor(form, frameCount);
    if (form.state_ != GameForm::STATE_STUDIO) return true;
    if (Game().bangumi_) return form.UpdateStudio(frameCount);
    // A studio without a programme has nothing to update, so the screen falls back to the main
    // state.
    form.ChangeState(GameForm::STATE_MAIN);
    return true;
}

}  // namespace

// A frame can hold several ticks, and frameCount is 0 on the first. The counters move first, then
// come the states with a course of their own, then the simulation and the due shows, and last the
// input and update of the current state. Any step that returns early skips all that follows it.
bool GameForm::_update(int frameCount) {
    AppData& game = Game();
    errLine_ = 2;
    // An open dialog swallows the remaining ticks of its frame and is dropped on the first tick of
    // the next.
    if (dialog_ && frameCount > 0) return true;
    dialog_ = nullptr;
    errLine_ = 3;
    if (frameCount > 0 && !Active()) return true;

    frame_ = NextWrapping(frame_);
    // Taken before the simulation moves the clock, so the scripts of this tick run by the hour at
    // which it began.
    const int hour = game.GetHour();
    errLine_ = 4;
    modeFrame_ = NextWrapping(modeFrame_);
    FinishOpeningCurtain(*this);
    if (awardResult_) BookAwardResults(*this);

    if (state_ == STATE_FENRO) UpdateFenro(frameCount);
    if (state_ == STATE_REMOVAL && UpdateRemoval(*this)) return true;
    if (state_ == STATE_AWARD) return UpdateAward(frameCount);
    if (IsEditing()) UpdateParamFlashes(Programme());
    // Simulate does not run in this state, so the studio's delayed scripts are advanced here.
    if (state_ == STATE_SET_MODE) game.UpdateDelayEventsStudio(hour);

    const bool choosing = buttons_->subBtnList_.has_value();
    const bool running = state_ == STATE_MAIN || (state_ == STATE_STUDIO && !choosing);
    if (running || (state_ == STATE_SET_MODE && !choosing)) UpdateGuidance();
    if (running && Simulate(*this, frameCount, hour)) return true;
    if (StartDueShow(*this)) return true;

    // Reached only when nothing above has ended the tick, so these bonus times pause during events
    // and shows.
    for (Character& chara : game.characters_) chara.pointBonusTime_ = std::max(chara.pointBonusTime_ - 1, 0);
    UpdateSoftLabels(*this);
    return UpdateState(*this, frameCount);
}

}  // namespace quendrast
