// The planning of a programme in the office, and the milestones on its way.
#include "game/screens/studio/support.h"
#include "game/screens/studio/tick/steps.h"

namespace quendrast::studio {

namespace {

// Advances the making time of the current programme while somebody is at work, and sets off what
// lies on the way. UpdatePlanning turns the progress before and after a tick into a Stretch, which
// PassMilestones and GrantExperience check for the percentages it covers. A milestone that needs a
// choice from the player ends the tick early with true. The first tick reserves the planning
// phase, and the tick that uses up the time reserves the studio phase and changes the form's mode.
constexpr int PLANNING_STEP = 20;  // making time a tick
constexpr int CHEERFUL_ENERGY = 5;
constexpr int PASSERS_BY_MAX = 25;
constexpr int KNOWN_COMBINATIONS = 2;  // of a kind, before people know what to expect of it

// Milestones, in per cent.
constexpr int RUMOURS_START = 20;
constexpr int SET_IS_CHOSEN = 30;
constexpr int CAST_IS_CHOSEN = 65;
constexpr int AUDIENCE_GATHERS = 70;

// The stretch of the progress that one tick has covered.
struct Stretch {
    int from;
    int to;
    // The start is left out and the end included, so neighbouring ticks do not share a milestone:
    // 28 to 31 crosses 30, while 30 to 33 does not. A tick without progress crosses nothing.
    bool Crosses(int percent) const { return from < percent && percent <= to; }
};

VList<Ref<Human>> GetSeatedStaff(int minEnergy) {
    VList<Ref<Human>> seated;
    for (const Ptr<Character> staff : Character::GetStaffList()) {
        const Ref<Human> human = Game().map_->SearchHuman(*staff);
        if (human && human->state_ == Human::STATE_SIT && staff->energy_ >= minEnergy) seated.Add(human);
    }
    return seated;
}

bool IsAnybodyAtWork(const Bangumi& bangumi) {
    const bool inStudio = bangumi.phase_ == Bangumi::PHASE_STUDIO || bangumi.phase_ == Bangumi::PHASE_PROOF;
    // The lowest int lets everybody through, so being seated is enough here, however tired they
    // are. In the studio phases being on the stage is enough, seated or not.
    if (!inStudio) return !GetSeatedStaff(std::numeric_limits<int>::min()).IsEmpty();
    return AnyOf(Character::GetStaffList(),
                 [](Ptr<Character> staff) { return Stage().SearchHuman(*staff) != nullptr; });
}

// A booming theme lifts a middling roll by one step.
int RollExpectation(const Bangumi& bangumi) {
    constexpr int NONE = Bangumi::KITAI_NASHI, BIG = Bangumi::KITAI_BIG;
    constexpr int MIDDLE = Bangumi::KITAI_MIDDLE, SMALL = Bangumi::KITAI_SMALL;
    const int roll = Random(100);
    // Until the rank has enough known combinations, luck plays no part: NORMAL gives SMALL, GOOD
    // gives MIDDLE, and BAD and FOOL give nothing.
    const bool known = ThemeData::GetKumiawaseNum(bangumi.bonusRank_) >= KNOWN_COMBINATIONS;
    const bool boom = bangumi.GetTheme()->IsBoom();
    switch (bangumi.bonusRank_) {
        case Bangumi::BONUSRANK_BAD:
            return known ? ReadBands({{20, SMALL}, {40, boom ? SMALL : NONE}}, NONE, roll) : NONE;
        case Bangumi::BONUSRANK_FOOL:
            if (!known) return NONE;
            // A boom lifts the second and third band, here to MIDDLE and SMALL; the first band and
            // the fallback stay as they are.
            return ReadBands({{10, MIDDLE}, {30, boom ? MIDDLE : SMALL}, {60, boom ? SMALL : NONE}}, NONE, roll);
        case Bangumi::BONUSRANK_NORMAL:
            if (!known) return SMALL;
            return ReadBands({{10, BIG}, {30, boom ? BIG : MIDDLE}, {60, boom ? MIDDLE : SMALL}}, SMALL, roll);
        // A known combination needs a roll of 0 to 29 for BIG, or a boom, which makes the roll
        // irrelevant.
        case Bangumi::BONUSRANK_GOOD: return known && (roll < 30 || boom) ? BIG : MIDDLE;
        case Bangumi::BONUSRANK_GREAT: return BIG;
        default: return NONE;
    }
}

void SpreadRumours(GameForm& form, Bangumi& bangumi) {
    bangumi.kitai_ = RollExpectation(bangumi);
    // The result is stored even when there is nothing to expect; only the window is left out.
    if (bangumi.kitai_ == Bangumi::KITAI_NASHI) return;
    const auto window = MakeRef<SubForm>(SubForm::TYPE_SNS);
    window->value1_ = bangumi.kitai_;
    window->value2_ = bangumi.bonusRank_;
    form.Push(window);
}

void GatherAudience(Bangumi& bangumi) {
    bangumi.DecideKankyakuNum();
    const auto audience = Character::GetKankyakuList();
    if (audience.IsEmpty()) return;
    // The cap limits the people created on the map, not the size of the audience decided above.
    const int count = std::min(bangumi.GetKankyakuNumHuman(), PASSERS_BY_MAX);
    for (int i = 0; i < count; i++) {
        Game().map_->CreateHuman(Human::TYPE_TSUUKOUNINN, PickRandom(audience)->id_)->InitTsuukouninn(i);
    }
}

// True when a milestone has asked the player for a choice.
bool PassMilestones(GameForm& form, const Ref<Bangumi>& bangumi, Stretch stretch) {
    // Rumours ask for no choice, so the tick goes on to the other milestones.
    if (stretch.Crosses(RUMOURS_START)) SpreadRumours(form, *bangumi);
    if (stretch.Crosses(SET_IS_CHOSEN)) {
        const Ref<SubForm> window = MakeWindow(SubForm::TYPE_SET_SELECT, bangumi);
        window->value1_ = 1;
        form.Push(window);
        return true;
    }
    if (stretch.Crosses(CAST_IS_CHOSEN)) {
        form.Push(MakeWindow(SubForm::TYPE_TALENT_BOSYUU, bangumi));
        return true;
    }
    // From 70 per cent on the number is updated tick after tick, while the people are created
    // once, on the tick that crosses the mark.
    if (stretch.to >= AUDIENCE_GATHERS) bangumi->UpdateKankyakuNum();
    if (stretch.Crosses(AUDIENCE_GATHERS)) GatherAudience(*bangumi);
    return false;
}

void GainExperience(TopicData& topic) {
    if (topic.CheckLevelMax()) return;
    topic.exp_ += topic.GetExpUp();
    if (topic.exp_ >= topic.GetNextExp()) topic.LevelUp();
}

void GrantExperience(Bangumi& bangumi, Stretch stretch) {
    // Goes backwards, because removing a task moves those behind it down by one, and a forward
    // loop would skip the next. Percentage and kind are copied out first, since the row is gone
    // when they are used.
    for (int i = bangumi.experienceTask_.Size() - 1; i >= 0; i--) {
        const int percent = bangumi.experienceTask_[i][0];
        const int kind = bangumi.experienceTask_[i][1];
        if (!stretch.Crosses(percent)) continue;
        bangumi.experienceTask_.RemoveElementAt(i);
        if (kind == Bangumi::EXPTASK_THEME) GainExperience(*bangumi.GetTheme());
        if (kind == Bangumi::EXPTASK_GENRU) GainExperience(*bangumi.GetGenru());
    }
}

}  // namespace

void CheerAtStartOfWork() {
    const auto seated = GetSeatedStaff(CHEERFUL_ENERGY);
    if (seated.IsEmpty() || !OneIn(3)) return;
    const Ref<Human> speaker = PickRandom(seated);
    speaker->SetFukidashi(FUKIDASHI_GANBARUZO, 20, Random(10) + 2);
}

bool UpdatePlanning(GameForm& form) {
    const Ref<Bangumi> bangumi = Game().bangumi_;
    // Any value but -1 is a phase still waiting to begin, and the making time stands still until
    // then.
    if (bangumi->phaseResearve_ != -1 || !IsAnybodyAtWork(*bangumi)) return false;
    const int oldTime = bangumi->maikingTime_;
    if (oldTime == 0) CheerAtStartOfWork();

    const int oldProgress = bangumi->GetMakingProgress();
    // The last step is cut short at the limit: with a limit of 1010, the time goes from 1000 to
    // 1010.
    bangumi->maikingTime_ = std::min(oldTime + PLANNING_STEP, bangumi->makingTimeMax_);
    // Once the time is used up nothing below may run again, or the studio phase would be reserved
    // a second time.
    if (bangumi->maikingTime_ == oldTime) return false;
    const Stretch stretch{oldProgress, bangumi->GetMakingProgress()};
    if (PassMilestones(form, bangumi, stretch)) return true;
    GrantExperience(*bangumi, stretch);

    if (oldTime == 0) {
        ReservePhase(*bangumi, Bangumi::PHASE_KIKAKU);
    } else if (bangumi->maikingTime_ >= bangumi->makingTimeMax_) {
        ReservePhase(*bangumi, Bangumi::PHASE_STUDIO);
        form.ChangeMode(GameForm::MODE_SATSUEI_START_PRE);
        RunOnce(EventData::ID_HAZIMETE_SATSUEI_KAISHI);
    }
    return false;
}

}  // namespace quendrast::studio
