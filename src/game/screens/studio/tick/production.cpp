// The programme in production: its shoot, its editing and the switches between its phases.
#include "game/screens/studio/support.h"
#include "game/screens/studio/tick/steps.h"

namespace quendrast::studio {

namespace {

constexpr int PHASE_WAIT = 60;  // ticks for which the office must be free
constexpr int SPONSOR_PAYOUT_FRAMES = 30;
constexpr int LETTER_ABOUT_RETAKES = 27;

// Two hints share this check: the second is offered only after the first has run, and neither
// repeats. With 2 finished programmes and 1 filled slot the first may run, while the second still
// waits for a third finished programme.
void HintAtRegularSlots() {
    AppData& game = Game();
    const bool second = game.CheckAlreadyEvent(EventData::ID_REGULAR_SETTEI_UNAGASU);
    const int event = second ? EventData::ID_REGULAR_SETTEI_UNAGASU2 : EventData::ID_REGULAR_SETTEI_UNAGASU;
    if (game.CheckAlreadyEvent(event)) return;
    const auto finished = std::count_if(game.bangumiList_.begin(), game.bangumiList_.end(),
                                        [](const auto& past) { return past->state_ == Bangumi::STATE_BACKNUMBER; });
    const auto filled = std::count_if(game.bangumiHyou_.begin(), game.bangumiHyou_.end(),
                                      [](const auto& slot) { return slot != nullptr; });
    if (filled < ONE_DAY_WEEK && filled < finished && (!second || finished > 2)) game.ExecEvent(event);
}

// What falls to this frame of a total that eases in from frame `start` on.
int PayOut(int total, int start, int frame) {
    if (frame < start) return 0;
    // The money and the extra time are paid out separately, so the sound plays at the start of
    // each that has something to give.
    if (frame == start && total >= 1) Game().PlaySe(RESSOUND_NYUKIN);
    const int elapsed = frame - start;
    // The share is what the eased total has grown by since the previous frame. If it stood at 40
    // and now stands at 46, this frame pays 6, so rounding in one frame is made up in a later one.
    const int share =
        Ease(0, total, SPONSOR_PAYOUT_FRAMES, elapsed) - Ease(0, total, SPONSOR_PAYOUT_FRAMES, elapsed - 1);
    return std::max(share, 0);
}

void UpdateCommandEffects(Bangumi& bangumi) {
    if (bangumi.IsRunEffSponsor()) {
        // Cancelled on each tick of the presentation, because the extra weeks can still push back
        // the end of the shoot. UpdateShooting runs after this and reserves the editing again if
        // the time is up all the same.
        ReservePhase(bangumi, -1);
        StepSponsorEffect(bangumi);
    }
    if (bangumi.IsRunEffStaff() && ++bangumi.effStaffFrame_ >= Bangumi::EFF_STAFF_FRAME) {
        bangumi.effStaffCmd_ = nullptr;
        bangumi.effStaffFrame_ = 0;
    }
}

// A command gives about half of the idle crew an idea, one after the other.
void InspireCrew(Bangumi& bangumi) {
    // Counts only those who get an idea, so the delays run 15, 18, 21 and so on without gaps,
    // however many people are passed over in between.
    int inspired = 0;
    for (const Ref<Human>& crew : Stage().humans_[Human::TYPE_S_STAFF]) {
        if (!crew->scriptBangumiMakeStudio_.IsEmpty() || !OneIn(2)) continue;
        crew->flag_ |= Human::FLAG_S_STAFF_ADD_PARAM;
        crew->idleParamTime_ = 3 * inspired++ + 15;
        const int headY = ToInt(crew->y_) - crew->GetHeight() - crew->GetBodyHeight();
        Game().AddEffectGameAnimation(Game().effect_, RESGAME_EFFECT_TALK, ToInt(crew->x_), headY, 20);
    }
    // One trigger is used up per call, even if the draw inspired nobody.
    bangumi.scmdTriger_.RemoveElementAt(0);
}

void UpdateShooting(GameForm& form, Bangumi& bangumi, int frameCount) {
    // While a phase is reserved, the shoot's clock stands still and pending triggers stay in their
    // list.
    if (!form.IsSuspendMake() && bangumi.phaseResearve_ == -1) {
        if (!bangumi.scmdTriger_.IsEmpty()) InspireCrew(bangumi);
        if (bangumi.maikingTime_ == 0) CheerAtStartOfWork();
        bangumi.maikingTime_ = std::min(bangumi.maikingTime_ + 1, bangumi.makingTimeMax_);
        // A sponsor can cancel the reservation, so it is made again for as long as the time is up.
        if (bangumi.maikingTime_ >= bangumi.makingTimeMax_) ReservePhase(bangumi, Bangumi::PHASE_PROOF, PHASE_WAIT);
    }
    if (frameCount == 0 && bangumi.waitSeFrame_ > 0) bangumi.waitSeFrame_--;
}

VList<Ref<Human>> GetCastAndCrew() {
    return Filter(Stage().allHumans_, [](const Human& human) {
        return human.type_ == Human::TYPE_S_TALENT || human.type_ == Human::TYPE_S_STAFF;
    });
}

// Having no typos left is not enough. Retake scripts, effects in flight and flashing parameters
// must have run out too, or the programme would move on while its last retake is still on screen.
bool IsStillEditing(const Bangumi& bangumi) {
    const auto isRetaking = [](const Ref<Human>& human) { return human->ExistScript(Human::SCR_BANGUMI_PROOF); };
    const auto isFlying = [](const Array<int>& effect) { return effect[EFF3DP_ID] == EFF3D_PROOF; };
    const auto isFlashing = [](const Array<int>& row) { return AnyOf(row, [](int frame) { return frame != 0; }); };
    return bangumi.params_[Bangumi::PARAM_TYPO] >= 1 || AnyOf(GetCastAndCrew(), isRetaking) ||
           AnyOf(Game().objects_, isFlying) || AnyOf(bangumi.paramEff_, isFlashing);
}

void CelebrateInOffice() {
    VList<Ref<Human>> cheering;
    for (const Ptr<Character> staff : Character::GetStaffList()) {
        const Ref<Human> human = Game().map_->SearchHuman(*staff);
        if (!human || human->state_ != Human::STATE_SIT) continue;
        // Only low-priority actions and retakes are dropped. Whoever still has a script after that
        // is busy and does not join in.
        if (human->CheckLowPriorityAction() || human->ExistScript(Human::SCR_BANGUMI_PROOF)) human->ClearScript();
        if (!human->script_.IsEmpty()) continue;
        human->AddCommandHappy();
        human->fukidashiNo_ = -1;
        cheering.Add(human);
    }
    if (!cheering.IsEmpty()) PickRandom(cheering)->SetFukidashi(FUKIDASHI_YATTA, 20);
}

// True when the retakes are done, and the player is asked who makes the final cut.
bool UpdateEditing(GameForm& form, const Ref<Bangumi>& bangumi) {
    // The reservation also marks that the question has been asked: once it is made, later ticks
    // stop here and push no second window.
    if (bangumi->phaseResearve_ != -1 || IsStillEditing(*bangumi)) return false;
    CelebrateInOffice();
    // Starts one tick short of the wait. The window ends this tick, so the next check that finds
    // the office free raises 59 to 60 and completes the programme.
    ReservePhase(*bangumi, Bangumi::PHASE_COMPLETE, PHASE_WAIT - 1);
    const Ref<SubForm> window = MakeWindow(SubForm::TYPE_KIKAKU_SELECT, bangumi);
    window->mode_ = SubForm::MODE_HENSYUU;
    form.Push(window);
    return true;
}

// Has a staff member drop whatever can wait. False if they are in the middle of something that cannot.
bool WindUp(Human& staff) {
    if (staff.state_ != Human::STATE_NORMAL && staff.state_ != Human::STATE_SIT) return true;
    // Comes first, so that the checks below judge only what is left after a low-priority action is
    // gone.
    if (staff.state_ == Human::STATE_SIT && staff.CheckLowPriorityAction()) staff.ClearScript();
    if (staff.ExistScript(Human::SCR_CHALLENGE)) return false;
    if (staff.ExistScript(Human::SCR_BANGUMI_MAKE) || staff.ExistScript(Human::SCR_BANGUMI_PROOF)) {
        if (staff.CheckFire()) return false;
        staff.ClearScript();
    }
    const int doing = staff.GetFirstScriptId();
    return doing != Human::SCR_COMMUNICATION && doing != Human::SCR_COMMUNICATION_RECV;
}

bool WindUpOffice() {
    Map& office = *Game().map_;
    bool free = true;
    // WindUp has side effects and must reach all the staff, so the results are joined with &=,
    // which does not stop at the first false as && would.
    for (const Ref<Human>& staff : office.humans_[Human::TYPE_STAFF]) free &= WindUp(*staff);
    for (const int id : {CHARA_SYATYOU, CHARA_HISYO}) {
        const Ref<Human> human = office.SearchHuman(id);
        if (human && human->state_ == Human::STATE_SIT) human->ClearScript();
    }
    return free;
}

void StartEditing(Bangumi& bangumi) {
    AppData& game = Game();
    bangumi.phase_ = Bangumi::PHASE_PROOF;
    bangumi.SetMakingProcess(Bangumi::FPROC_PROOF);
    // Without typos there is nothing to retake, and UpdateEditing can go on as soon as the other
    // signs of editing are gone.
    if (bangumi.params_[Bangumi::PARAM_TYPO] < 1) return;
    if (!RunOnce(EventData::ID_HAZIMETE_SATSUEI_SYUURYOU)) {
        game.ExecEvent(EventData::ID_PROOF_START);
        for (const Ref<Human>& human : GetCastAndCrew()) {
            // An idle time of 600 and a speed of 20 give 30, and the random factor then spreads
            // the people over multiples of 3. A quotient under 10 becomes 0 in the integer
            // division.
            const int idleTime = DivOrZero(human->GetProofIdleTime(), human->GetCharacter()->speed_);
            human->idleParamTime_ = human->idleParamTimeMax_ = (Random(10) + 1) * (idleTime / 10);
        }
    }
    if (bangumi.youbouId_ == LETTER_ABOUT_RETAKES) game.ExecEvent(EventData::ID_MAIKAI_OTAYORI_NG_HINT);
}

void CommentOnCombination(const Bangumi& bangumi) {
    const auto comment = [&](int event) {
        Game().ExecEvent(event, JoinArgs({bangumi.GetGenru()->called_, bangumi.GetTheme()->called_}));
    };
    Game().ExecEvent(EventData::ID_MAIKAI_BANGUMI_KANSEI);
    if (bangumi.bonusRank_ == Bangumi::BONUSRANK_BAD) comment(EventData::ID_MAIKAI_BANGUMI_KANSEI_WARUI);
    if (bangumi.bonusRank_ == Bangumi::BONUSRANK_GREAT) comment(EventData::ID_MAIKAI_BANGUMI_KANSEI_KESSAKU);
    if (bangumi.bonusRank_ == Bangumi::BONUSRANK_DOKUSOUTEKI) comment(EventData::ID_MAIKAI_BANGUMI_KANSEI_SOKUSOUSEI);
}

void Complete(GameForm& form, const Ref<Bangumi>& bangumi) {
    bangumi->phase_ = Bangumi::PHASE_COMPLETE;
    Game().ExecEvent(EventData::ID_BANGUMI_KANSEI, bangumi->name_);
    if (!RunOnce(EventData::ID_HAZIMETE_BANGUMI_KANSEI)) CommentOnCombination(*bangumi);
    bangumi->SetMakingProcess(Bangumi::FPROC_NONE);
    bangumi->RecordBuildInfo();
    form.Push(MakeWindow(SubForm::TYPE_BANGUMI_KANSEI, bangumi));
    // FinishOpeningCurtain and RunFixedEvents read this number to decide when the sponsors and the
    // achievements are introduced.
    CountUp(SaveInt(SAVEI_HOUSOU_KAISHI_KAISUU));
    form.ChangeState(GameForm::STATE_MAIN);
}

void SwitchPhaseWhenFree(GameForm& form, const Ref<Bangumi>& bangumi) {
    if (!Game().CheckMakingBangumi() || bangumi->phaseResearve_ == -1 || form.IsSuspendMake()) return;
    // The free ticks must be consecutive: after 59 of them a single busy one starts again at 0. A
    // reservation made with PHASE_WAIT already counted goes from 60 to 61 on its first free check
    // and switches at once.
    bangumi->phaseResearveFrame_ = WindUpOffice() ? bangumi->phaseResearveFrame_ + 1 : 0;
    if (bangumi->phaseResearveFrame_ < PHASE_WAIT) return;
    switch (bangumi->phaseResearve_) {
        case Bangumi::PHASE_KIKAKU: bangumi->phase_ = Bangumi::PHASE_KIKAKU; break;
        case Bangumi::PHASE_STUDIO:
            form.ToStudio(bangumi->genru_, bangumi->theme_, bangumi->setId_, false);
            form.ChangeMode(GameForm::MODE_SATSUEI_START_AFT);
            break;
        case Bangumi::PHASE_PROOF: StartEditing(*bangumi); break;
        case Bangumi::PHASE_COMPLETE: Complete(form, bangumi); break;
    }
    // Shooting and editing both wait for -1 here, so a reservation left standing would stop the
    // phase that has just begun.
    ReservePhase(*bangumi, -1);
}

}  // namespace

void ReservePhase(Bangumi& bangumi, int phase, int waited) {
    bangumi.phaseResearve_ = phase;
    bangumi.phaseResearveFrame_ = waited;
}

void StepSponsorEffect(Bangumi& bangumi) {
    const SCommandData& sponsor = *bangumi.effSponsorCmd_;
    // Incremented before use, so a presentation that starts from 0 has its first frame as 1.
    const int frame = ++bangumi.effSponsorFrame_;
    const int money = PayOut(sponsor.bonusMoney_, Bangumi::EFF_SPONSOR_FRAME0, frame);
    if (money > 0) Game().AddMoney(money, REPORT_BANGUMI);
    bangumi.makingTimeMax_ += PayOut(sponsor.bonusWeek_ * ONE_WEEK_FRAME, Bangumi::EFF_SPONSOR_FRAME1, frame);
    if (frame < Bangumi::EFF_SPONSOR_FRAME) return;
    bangumi.effSponsorCmd_ = nullptr;
    bangumi.effSponsorFrame_ = 0;
}

bool UpdateProduction(GameForm& form, int frameCount) {
    const Ref<Bangumi> bangumi = Game().bangumi_;
    if (!bangumi || bangumi->state_ != Bangumi::STATE_DEVELOP) return false;
    HintAtRegularSlots();
    UpdateCommandEffects(*bangumi);
    UpdateParamFlashes(*bangumi);

    // Read once, so a tick runs the step of one process only, even if that step starts another.
    const int process = bangumi->maikingProcess_;
    if (process == Bangumi::FPROC_KIKAKU && UpdatePlanning(form)) return true;
    if (process == Bangumi::FPROC_STUDIO) UpdateShooting(form, *bangumi, frameCount);
    if (process == Bangumi::FPROC_PROOF && UpdateEditing(form, bangumi)) return true;
    // Not reached when planning or editing has ended the tick, so neither this counter nor the
    // wait for the office moves then.
    bangumi->challengeFrame_++;
    SwitchPhaseWhenFree(form, bangumi);
    return false;
}

}  // namespace quendrast::studio
