// What people in the studio and the expo hall do around their acting: take work turns, hold their poses and pick up
// the commands given to them.

#include "game/screens/studio/game_form.h"
#include "game/sim/people/behaviour.h"
#include "game/state/delay_event.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int FLOWER_BED = 106;  // a chip model

// By acting mode.
constexpr FixedArray ACTING_SCRIPTS{
    &Human::MakeScriptTalk,   &Human::MakeScriptQuiz,       &Human::MakeScriptQuiz,   &Human::MakeScriptQuiz,
    &Human::MakeScriptDorama, &Human::MakeScriptOngaku0,    &Human::MakeScriptHoudou, &Human::MakeScriptSyokuzi,
    &Human::MakeScriptSoccer, &Human::MakeScriptSumou,      &Human::MakeScriptTennis, &Human::MakeScriptBoxing,
    &Human::MakeScriptDance,  &Human::MakeScriptKyoushitsu, &Human::MakeScriptKousya, &Human::MakeScriptHero,
};

// ---- Work turns ----

bool IsReadyToWork(const Human& human) {
    // Customers never work, and a person with a making script still to run has a turn in hand.
    // Other crew need nothing more, but a talent must have a place, no move ahead and no studio
    // command, given or parked.
    if (!human.scriptBangumiMakeStudio_.IsEmpty() || human.type_ == Human::TYPE_S_CUSTOMER) return false;
    if (human.type_ != Human::TYPE_S_TALENT) return true;
    return HasPlaceOnSet(human) && !human.ExistMoveScript() && !human.scmd_ && !human.scmdRecord_;
}

void RestartIdleTime(Human& human, int base, int variation = 0) {
    // The base time is divided by the speed: 600 at speed 5 gives 120 ticks, and speed 0 leaves
    // just the variation. Both fields start equal, so the part of the wait already gone can be
    // worked out from them.
    human.idleParamTime_ = human.idleParamTimeMax_ = DivOrZero(base, human.GetCharacter()->speed_) + variation;
}

// True when the person had the flag.
bool TakeFlag(Human& human, int flag) {
    // Asking uses the flag up, so the place of a call within a condition decides whether the flag
    // survives.
    const bool had = human.Check(flag);
    human.flag_ &= ~flag;
    return had;
}

// Now and then the crew have an idea for research instead of working.
bool RollIdea(Human& human) {
    // The type is tested first, so the flag is taken from staff only. A staff member who had it
    // loses it and is sure to work this turn.
    if (human.type_ != Human::TYPE_S_STAFF || TakeFlag(human, Human::FLAG_S_STAFF_ADD_PARAM)) return false;
    // A skill whose bonus is points brings an idea each time this is reached, without one it is
    // one time in four.
    return OneIn(4) || (human.skill_ && human.skill_->bonusParam_ == Bangumi::PARAM_POINT);
}

void TakeShootingTurn(Human& human) {
    if (RollIdea(human)) {
        const int balloon = PickRandom(FixedArray{FUKIDASHI_SOUDA, FUKIDASHI_NARUHODO, FUKIDASHI_NANTO});
        // A full screen costs only the balloon; the points are earned either way.
        if (HasRoomForExtras()) human.SetFukidashi(balloon, BALLOON_TICKS);
        EarnChatPoints(human);
    } else {
        human.ClearFukidashiCommand();
        human.AddCommandBangumiMake(0);
    }
    // Both branches restart the clock, otherwise the turn would come again on the next tick. The
    // aura flag is used up here, so it varies a single wait.
    RestartIdleTime(human, human.GetMakingIdleTime(),
                    TakeFlag(human, Human::FLAG_SKILL_AURA) ? AppData::SRandom2(50) : 0);
}

void TakeEditingTurn(Human& human) {
    const bool busy = human.paramUp_[Human::PARAMUP_TYPE] != -1 || human.ExistScript(Human::SCR_BANGUMI_PROOF);
    // Leaving without restarting the clock keeps it at 0, so the turn is tried again on later
    // ticks until the person is free.
    if (busy || human.ExistProofEffect()) return;
    human.AddCommandBangumiProof(0);
    RestartIdleTime(human, human.GetProofIdleTime());
}

void CountDownToTurn(Human& human) {
    // The clock stops at 0 and stays there while no turn can be taken. A turn that falls due in
    // the wrong phase, or under a balloon during shooting, is therefore put off and not lost.
    if (human.idleParamTime_ > 0) human.idleParamTime_--;
    const Ref<Bangumi> bangumi = Game().bangumi_;
    if (human.idleParamTime_ > 0 || !bangumi) return;
    if (bangumi->maikingProcess_ == Bangumi::FPROC_STUDIO) {
        if (bangumi->maikingTime_ < bangumi->makingTimeMax_ && human.fukidashiNo_ == -1) TakeShootingTurn(human);
    } else if (bangumi->maikingProcess_ == Bangumi::FPROC_PROOF && bangumi->params_[Bangumi::PARAM_TYPO] > 0) {
        TakeEditingTurn(human);
    }
}

// ---- Poses; -1 is none ----

int GetCrewPose(const Human& human) {
    // The order decides: narrators sit whatever else is set, and the camera flag goes before the
    // pose of the job.
    if (human.type_ == Human::TYPE_S_NARRATION) return RESBODY_S_SIT_U;
    if (human.Check(Human::FLAG_S_CAMERA0)) return RESBODY_S_CAMERA0_U;
    if (human.type_ != Human::TYPE_S_STAFF) return -1;
    const bool active = human.skillFrame_ > 0;
    switch (IdOrNone(human.GetCharacter()->GetJob())) {
        case JobData::ID_JOB0: return active ? RESBODY_S_KANPE1_U : RESBODY_S_KANPE0_U;
        case JobData::ID_JOB1: return RESBODY_S_SYOUMEI0_U;
        case JobData::ID_JOB2: return RESBODY_S_CAMERA1_U;
        case JobData::ID_JOB3: return RESBODY_S_ROKUON0_U;
        case JobData::ID_JOB4: return RESBODY_S_MEIKU0_U;
        case JobData::ID_JOB5: return RESBODY_S_PC0_U;
        case JobData::ID_JOB6: return active ? RESBODY_S_MEGAHON0_U : RESBODY_S_MEGAHON1_U;
        default: return -1;
    }
}

// Dancers switch between two routines, each danced twice.
int GetDancePose(const Human& talent) {
    // The frame counter picks the routine. If the body has 8 frames, frames 0 to 15 give the first
    // routine, 16 to 31 the second, and 32 starts over. A body without frames gives 0 and so the
    // first routine.
    const bool second = DivOrZero(talent.frame_, 2 * GetBodyFrameCount(RESBODY_S_ONGAKU2B_D)) % 2 == 1;
    return second ? RESBODY_S_ONGAKU2B_D : RESBODY_S_ONGAKU2A_D;
}

bool OnlyPresents(const Human& talent) {
    const int set = GetCurrentSetId();
    return talent.IsShikaisya() && (set == SetData::ID_24 || set == SetData::ID_25);
}

int GetShowPose(const Human& talent) {
    switch (GetActingMode()) {
        case SetData::MODE_DANCE: return IsOnMark(talent) ? GetDancePose(talent) : -1;
        case SetData::MODE_SYOKUZI: return HasSeatAtHome(talent) ? RESBODY_S_SIT_EAT_U : -1;
        case SetData::MODE_ONGAKU_0: return IsOnMark(talent) && !OnlyPresents(talent) ? RESBODY_S_UTAU_R : -1;
        default:
            // This is reached in the modes without a case of their own, and the place is looked at
            // before the drink.
            if (GetHomeModel(talent) == ChipModel::ID_S_MONITEOR_DAI) return RESBODY_Q1_C03_R;
            return talent.ExistScript(Human::SCR_S_DRINK) && HasSeatAtHome(talent) ? RESBODY_S_SIT_DRINK_U : -1;
    }
}

// Some places come with a costume.
int GetCostumePose(const Human& talent) {
    switch (GetHomeModel(talent)) {
        case ChipModel::ID_S_D1_ISU1: return IsFemale(talent) ? RESBODY_SCHOOL_W_SIT_L : RESBODY_SCHOOL_M_SIT_L;
        case ChipModel::ID_S_KOUSYA:
            // Here the costume is worn only on the mark and never by the shikaisya; the seats in
            // the other cases ask for neither.
            if (!IsOnMark(talent) || talent.IsShikaisya()) return -1;
            return IsFemale(talent) ? RESBODY_SCHOOL_W_STAND_U : RESBODY_SCHOOL_M_STAND_U;
        case ChipModel::ID_S_RESORT_ISU: return IsFemale(talent) ? RESBODY_S_RESORT3W_SIT_D : RESBODY_S_RESORT2M_SIT_D;
        case ChipModel::ID_S_T4_ISU:
        case ChipModel::ID_S_T4_ISU2: return IsFemale(talent) ? RESBODY_S_KINGDOM1_SIT_D : RESBODY_S_KINGDOM0_SIT_D;
        default: return -1;
    }
}

void TakePose(Human& human, int pose) {
    // None leaves an earlier pose standing, which lets the callers lay one choice over another.
    if (pose != -1) human.overwriteSeb_ = pose;
}

// ---- Decisions ----

void Narrate(Human& narrator) {
    // With the clock at 0 a turn is due, so no new chatter is queued in front of it.
    if (IsPhaseChangeWaiting() || narrator.idleParamTime_ < 1) return;
    narrator.AddCommandSTalk(30 + Random(20));
    if (!OneIn(2)) return narrator.AddCommandWait(20 + Random(20), false);
    // Half of the calls get this far and one in four of those passes the last test, so a balloon
    // comes at most about one time in eight.
    if (!narrator.GetFukidashiHuman(Human::TYPE_S_NARRATION) && narrator.fukidashiInterval_ == 0 && OneIn(4)) {
        QueueIdleBalloon(narrator, PickRandom(FUKI_WARAU));
    }
    narrator.AddCommandSWarau(20 + Random(20));
}

void LeaveStudio(Human& crew) {
    // The removal has to be queued last, since the lines run in order and the person must reach
    // the exit first.
    crew.AddCommandState(Human::STATE_NORMAL);
    WalkToExit(crew);
    crew.AddCommandRemove();
}

// Emptying the list afterwards makes sure that a script is handed over once. As long as the studio
// has such events waiting, LookForPlace gives nobody a new place.
void HandOverReservedScripts(Human& human) {
    for (const ScriptRef& script : human.reserveEventScript_) {
        Game().delayEventsStudio_.Add(
            MakeRef<DelayEvent>(script, 0, 0, -1, SaveInt(SAVEI_TALK_CHARA), String(), Array<int>(), nullptr));
    }
    human.reserveEventScript_.Clear();
}

// Shows how well a talent suits the show, shortly before their first turn, unless the player knows already.
void RevealSpeciality(Human& talent, const Bangumi& bangumi) {
    // Set before the tests below, so a talent with nothing to show is not looked at again either.
    // Only a 0 brings ControlStudio back here, and TakeUpStudioCommand writes one.
    talent.effTokuiFrame_ = Human::NEVER;
    const JobData& job = *talent.GetCharacter()->GetJob();
    // Both the genre and the theme bonus must have been found before the effect is left out;
    // knowing one of them is not enough.
    const bool known = job.findGenruBonus_[bangumi.genru_] && job.findThemeBonus_[bangumi.theme_];
    const int marks = (job.genruBonus_[bangumi.genru_] != 0) + (job.themeBonus_[bangumi.theme_] != 0);
    if (known || marks == 0) return;
    // The last argument keeps back 40 ticks of the remaining idle time for each mark: with 100
    // ticks left, two marks give 20 and one gives 60.
    Game().AddEffectTokui(Game().effectOnScr_, talent.paintInfo_[0].x_, talent.headTopY_ - 4, talent.characterIndex_,
                          bangumi.genru_, bangumi.theme_, talent.idleParamTime_ - 40 * marks);
}

// A studio command waits until its person stands on the set, and then brings their next turn forward.
void TakeUpStudioCommand(Human& human) {
    const Ref<MapChip> cell = human.GetMapChip();
    // This test comes before the command is taken out, so a person not yet drawn keeps it for a
    // later tick.
    if (human.paintInfo_.IsEmpty() || !cell) return;
    const Ptr<SCommandData> given = std::exchange(human.scmd_, nullptr);
    if (IsOffStage(cell->GetModel())) {
        // Off stage a newer command replaces the parked one. Without a new one the parked command
        // stays as it is.
        if (given) human.scmdRecord_ = given;
        return;
    }
    const Ptr<SCommandData> parked = std::exchange(human.scmdRecord_, nullptr);
    if ((!given && !parked) || !cell->GetModel()) return;
    human.ClearScript();
    human.AddCommandWait(20, false);
    // At 0 the turn is due at the next countdown, and DecideAtPlace does not queue an acting
    // script behind the wait. IsReadyToWork passes again because both command fields are now
    // empty.
    human.idleParamTime_ = human.effTokuiFrame_ = 0;
}

void WalkHome(Human& human) {
    // Talents use the frame of the furniture as it is, others only its remainder by 4: frame 6
    // becomes layout 2.
    const int frame = human.home_->frame_;
    const UsePos place =
        human.home_->GetUsePos(human.type_ == Human::TYPE_S_TALENT ? frame : frame % 4, human.homePosIndex_).value();
    human.AddCommandState(Human::STATE_NORMAL);
    human.AddCommandMoveRoute(place.x, place.y);
    human.AddCommandRotate(place.dir);
    human.AddCommandState(Human::STATE_S_WAIT);
    // The visit is set while the walk is still in the queue. ControlStudio decides nothing until
    // the script is empty, and by then the person counts as being at home.
    human.visit_ = human.home_;
    human.visitPosIndex_ = human.homePosIndex_;
}

void DecideAtPlace(Human& human) {
    if (!human.visit_ || human.visit_ == human.home_) {
        TakeUpStudioCommand(human);
        const int mode = GetActingMode();
        // The mode is checked against the table because it is used as an index; a mode outside it
        // leaves the person waiting.
        if (!IsPhaseChangeWaiting() && human.idleParamTime_ > 0 && ACTING_SCRIPTS.HasIndex(mode)) {
            (human.*ACTING_SCRIPTS[mode])();
        }
    } else if (human.visit_->GetModelId() == FLOWER_BED && human.home_) {
        // The walk home starts on the last frame of the watering: with 12 frames that is frame 11.
        // Until then the person is left alone.
        if (human.frame_ >= GetBodyFrameCount(RESBODY_S_MIZUYARI_R) - 1) WalkHome(human);
    }
}

}  // namespace

bool Human::ScriptStudio(Command& script) {
    const int opcode = script[OPCODE];
    // A false result tells the caller that the line was not dealt with to the end, be it outside
    // the studio range or a motion that RunMotion has not passed.
    if (opcode < SCR_S_HEAD_DIR || opcode > SCR_S_BOXING_GUARD) return false;
    if (opcode == SCR_S_PARAMUP) {
        ParamUp(script[1], script[2], false);
    } else if (opcode == SCR_S_PLAY_SE) {
        Game().PlaySe(script[2]);
    } else if (!RunMotion(*this, script)) {
        return false;
    }
    // This is reached for a head turn only after RunMotion returned true, so the direction holds
    // until then.
    if (opcode == SCR_S_HEAD_DIR) headDir_ = -1;
    return true;
}

void Human::ControlStudio() {
    // New decisions are made only with an empty queue, so the scripts built below never mix with
    // an unfinished one.
    if (!script_.IsEmpty()) return;
    if (type_ == TYPE_S_NARRATION) return Narrate(*this);
    if (type_ == TYPE_S_CUSTOMER && home_ && map_ == Game().mapD_) CheerAtExpo(*this);
    if (type_ == TYPE_S_STAFF && GetCharacter()->state_ != Character::STATE_EMPLOY) LeaveStudio(*this);
    HandOverReservedScripts(*this);

    const bool talent = type_ == TYPE_S_TALENT;
    // This must come before DecideAtPlace, which may set both the effect's clock and the idle time
    // to 0: the effect is timed by the idle time still left.
    if (talent && effTokuiFrame_ == 0 && !paintInfo_.IsEmpty() && HasPlaceOnSet(*this) && Game().bangumi_) {
        RevealSpeciality(*this, *Game().bangumi_);
    }
    if (state_ == STATE_S_WAIT && (talent || type_ == TYPE_S_STAFF)) DecideAtPlace(*this);
    // A contestant whose desk was taken away in mid-answer.
    if (talent && !home_ && STATE_S_YOROKOBU <= state_ && state_ <= STATE_S_BATSU) ChangeState(STATE_S_WAIT);
}

void Human::UpdateStudioPre() {
    // NEVER is left out of the countdown, or it would reach 0 in the end and the effect would be
    // shown again.
    if (effTokuiFrame_ > 0 && effTokuiFrame_ != NEVER) effTokuiFrame_--;
    if (fukidashiInterval_ > 0) fukidashiInterval_--;
    // Asked only of those with something to count down, as the pause looks at everybody in the studio. Whether one is
    // ready to work does not hang on the skill's frames, so asking it first changes nothing.
    const bool counting = skillFrame_ > 0 || IsReadyToWork(*this);
    if (counting && !Game().frmGame_->IsSuspendMake()) {
        // The sound belongs to the tick on which the skill runs out, so it is played once.
        if (skillFrame_ > 0 && --skillFrame_ == 0) Game().PlaySe(RESSOUND_SE03);
        if (IsReadyToWork(*this)) CountDownToTurn(*this);
    }

    // Later poses win: the show pose replaces that of the crew, and the costume replaces both. The
    // order of these calls is the order of precedence.
    TakePose(*this, GetCrewPose(*this));
    if (type_ != TYPE_S_TALENT) return;
    // The search comes before the test for being settled, as it may send the talent off on a walk,
    // where no acting pose fits.
    LookForPlace(*this);
    if (!IsSettled(*this)) return;
    TakePose(*this, GetShowPose(*this));
    TakePose(*this, GetCostumePose(*this));
}

void Human::UpdateStudioPost() {
    if (state_ == STATE_NORMAL) return AnimateWalk(*this);
    // Only people who are not walking advance here. The dance routines and the end of the watering
    // are read from this counter.
    frame_ = NextWrapping(frame_);
}

}  // namespace quendrast
