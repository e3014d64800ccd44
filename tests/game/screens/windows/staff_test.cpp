/*
 * Tests the staff rules first by themselves, then through the windows that apply them to people,
 * programmes and money. The rules that roll dice are called many times and judged by their range
 * or by what must hold in each roll. The window tests change the game's own records, open a window
 * on a person or programme, press until it closes and compare the records with values noted
 * beforehand. Where a window announces its result in a list, that list is checked against what
 * really changed.
 */
#include <set>

#include "game/screens/subwindow/staff/desk/challenge_rules.h"
#include "game/screens/subwindow/staff/desk/technology_rules.h"
#include "game/screens/subwindow/staff/growth/growth_rules.h"
#include "game/screens/windows/window_test.h"

namespace quendrast::test {
namespace {

using namespace windows;

using StaffRules = morvo::test::HostTest;

// The lowest and the highest of many rolls.
std::pair<int, int> RangeOf(const std::function<int()>& roll) {
    // A set keeps its values in order, so its first and last are the lowest and the highest. With
    // 300 rolls it is very unlikely that an end of these narrow ranges is missed, which matters as
    // the callers compare both ends exactly.
    std::set<int> values;
    for (int i = 0; i < 300; i++) values.insert(roll());
    return {*values.begin(), *values.rbegin()};
}

class StaffTest : public WindowTest {
protected:
    // Looks the person up anew at each call and needs at least one member of staff. A test that
    // hires or dismisses should keep the reference it got first.
    static Character& Member() { return *Character::GetStaffList().FirstElement(); }

    // A paid training of the first status alone.
    static TrainingData& Lesson(int gain, int cap) {
        // This is the game's own record, not a copy, so a second call replaces the gain and cap of
        // the first. Each pair is a gain and the cap up to which it works.
        TrainingData& training = *Game().trainingData_[1];
        training.effect_ = {{gain, cap}, {0, 0}, {0, 0}, {0, 0}};
        training.bonusRatio_ = 0;
        return training;
    }
};

TEST_F(StaffRules, TrainingGainsAndTechniquesStayInTheirRanges) {
    EXPECT_EQ(RangeOf([] { return RollTrainingGain(3); }), std::pair(3, 4));
    EXPECT_EQ(RangeOf([] { return RollTrainingGain(6); }), std::pair(6, 8));
    EXPECT_EQ(RangeOf([] { return RollTrainingGain(12); }), std::pair(12, 14));
    // A loss spreads away from zero just as a gain does: 6 gives 6 to 8, and -6 gives -8 to -6.
    EXPECT_EQ(RangeOf([] { return RollTrainingGain(-6); }), std::pair(-8, -6));
    EXPECT_EQ(RangeOf([] { return RollTechnologyGain(0, 0, 1, 1); }), std::pair(23, 26));
    EXPECT_EQ(RangeOf([] { return RollTechnologyGain(0, 3, 3, 1); }), std::pair(3, 5));
    EXPECT_EQ(RangeOf([] { return RollTechnologyGain(0, 3, 3, 6); }), std::pair(4, 7));
    EXPECT_EQ(RangeOf([] { return RollBloopersRemoved(20, 0, 7); }), std::pair(18, 25));
    // A plain 115 percent of 100 would be 115, but the salary comes out as 110.
    EXPECT_EQ(GetRaisedSalary(100, 115), 110);
}

TEST_F(StaffRules, AChallengesOddsFollowPowerAndStake) {
    EXPECT_EQ(GetChallenge2Ratio(40, 5), (ChallengeRatio{25, 25, 0}));
    EXPECT_EQ(GetChallenge2Ratio(160, 15), (ChallengeRatio{90, 90, 1}));
    EXPECT_EQ(GetChallenge2Ratio(10, 0), (ChallengeRatio{20, 20, -1}));
    // The same power of 160 that gives 90 with a stake of 15 gives 25 with none, so the stake
    // weighs heavily.
    EXPECT_EQ(GetChallenge2Ratio(160, 0).percent, 25);
    EXPECT_EQ(GetChallenge2Ratio(120, 10).percent, 59);
    EXPECT_EQ(GetChallengeRatio(160, 15), (ChallengeRatio{80, 80, 1}));
    EXPECT_EQ(GetChallengeRatio(10, 0), (ChallengeRatio{20, 5, -1}));
}

TEST_F(StaffRules, EveryReelCanWinAndASureLookingSetOfReelsCanStillLose) {
    const auto count = [](const Array<ReelCell>& reel, int kind) {
        return std::ranges::count(reel, kind, [](const ReelCell& cell) { return cell[CHALLENGE_BONUS_PARAM]; });
    };
    for (int i = 0; i < 200; i++) {
        // Even with the second argument as low as 1, each reel must hold a cell of the wanted
        // kind, or that reel could not win.
        for (const Array<ReelCell>& reel : RollReels(2, 1, 0, 0)) EXPECT_GE(count(reel, 2), 1);
        const Reels sure = RollReels(2, 200, 0, 20);
        // Falling short of the full number of cells means that at least one cell on the three
        // reels is of another kind, so a loss stays possible.
        EXPECT_LT(count(sure[0], 2) + count(sure[1], 2) + count(sure[2], 2), REELS * REEL_CELLS);
    }
    // The two cells of kind 2 become one with 5 + 6 = 11, and it keeps its place ahead of kind 7.
    EXPECT_EQ(SumByKind({{2, 5}, {7, 3}, {2, 6}}), (Array<ReelCell>{{2, 11}, {7, 3}}));
}

TEST_F(StaffTest, TrainingStopsAtItsCapExceptOnABigSuccessAndNeverPassesTheTopStatus) {
    Character& person = Member();
    person.promising_ = 1;
    // The trained amount already stands at the cap of 30, so an ordinary training adds nothing.
    person.trainingStatus_[Character::STATUS0] = 30;
    EXPECT_EQ(RollTraining(person, Lesson(6, 30)).changes[0], 0);

    // Two trainings are on the count, so the next is the third and a big success. It goes past the
    // cap, but from 990 there is room for just 9 up to 999. It also uses up the person's promise,
    // which the last check reads.
    SaveInt(SAVEI_TRAINING_COUNT) = 2;
    person.status_[Character::STATUS0] = 990;
    const TrainingOutcome third = RollTraining(person, Lesson(6, 30));
    EXPECT_TRUE(third.bigSuccess);
    EXPECT_EQ(third.changes[0], 9);
    EXPECT_EQ(person.promising_, 0);

    // The loss is 6 or more, but from a status of 2 just 2 can be taken before it reaches zero.
    person.status_[Character::STATUS0] = 2;
    EXPECT_EQ(RollTraining(person, Lesson(-6, 30)).changes[0], -2);
}

TEST_F(StaffTest, APartTimeJobPaysByTheStationsRank) {
    // A negative cost is a wage. The first rank pays the plain 300, and the third pays 200 more.
    Game().trainingData_[0]->cost_ = -300;
    for (const auto& [rank, wage] : {std::pair(1, 300), std::pair(3, 500)}) {
        SaveInt(SAVEI_RANK) = rank;
        const std::int64_t money = Game().GetMoney();
        const auto job = MakeRef<SubForm>(SubForm::TYPE_TRAINING);
        job->chara_ = &Member();
        job->training_ = Game().trainingData_[0];
        PressUntilClosed(Open(job));
        EXPECT_EQ(Game().GetMoney() - money, wage);
    }
}

TEST_F(StaffTest, ALevelUpRaisesLevelStatusesAndSalary) {
    Character& person = Member();
    const int level = person.GetJobLevel();
    // Worked out before the window opens, because the level-up changes the very salary that it
    // starts from.
    const int salary = GetRaisedSalary(person.cost_, person.GetSalalyUpRatio());
    const auto window = MakeRef<SubForm>(SubForm::TYPE_LEVELUP);
    window->chara_ = &person;
    PressUntilClosed(Open(window));
    EXPECT_EQ(person.GetJobLevel(), level + 1);
    EXPECT_EQ(person.cost_, salary);
    for (int line = 0; line < 4; line++)
        EXPECT_EQ(person.GetStatus(Character::MAIN_STATUS[line]), window->list1_[line]);
}

TEST_F(StaffTest, HiringIntoAFullOfficeGoesAheadOnceSomebodyIsDismissed) {
    Game().AddMoney(100'000);
    Vector<Ptr<Character>> people = Game().characters_.Select([](const Character& person) {
        return person.type_ == Character::TYPE_STAFF && person.state_ != Character::STATE_EMPLOY;
    });
    // Fills the office to its limit but starts at index 1, so that the first person is left over
    // as the one to hire. The list must hold enough people to fill the free places.
    for (int i = 1; Game().GetStaffNum() < Game().GetStaffMax(); i++) people[i]->ChangeState(Character::STATE_EMPLOY);
    const Character& leaver = Member();
    const auto hiring = MakeRef<SubForm>(SubForm::TYPE_STAFF_KOYOU);
    hiring->list1_ = {people[0]->id_};
    const std::int64_t money = Game().GetMoney();

    // The dismissal's question opens on no, so the player moves to yes.
    Open(hiring);
    for (int presses = 0; presses < 200 && IsOpen(hiring); presses++) {
        const Ref<SubForm> question = Top<SubForm>();
        // Without this step the press below would answer no. Other windows, and a question already
        // on yes, just take the press.
        if (question && question->type_ == SubForm::TYPE_DIALOG && question->select_ != ANSWER_YES) {
            Press(host::key::LEFT);
        }
        Select();
    }
    ASSERT_FALSE(IsOpen(hiring));
    EXPECT_EQ(people[0]->state_, Character::STATE_EMPLOY);
    EXPECT_EQ(leaver.state_, Character::STATE_FINDED);
    // The new member's contract is the whole cost, so the dismissal itself takes no money.
    EXPECT_EQ(Game().GetMoney(), money - people[0]->contract_);
}

TEST_F(StaffTest, RemovedBloopersPayTwoResearchPointsEach) {
    const Ref<Bangumi> programme = Game().bangumi_ = MakeRef<Bangumi>()->Init();
    programme->StartDevelop(0, 0, 0, 0, -1, {Character::GetTalentList(true).FirstElement()->id_}, -1);
    programme->params_[Bangumi::PARAM_TYPO] = 30;
    const int points = Game().GetPoint();
    const auto window = MakeRef<SubForm>(SubForm::TYPE_USE_TECHNOROGY);
    window->chara_ = &Member();
    window->item_ = Game().itemData_[ItemData::ITEMID_TYPO];
    window->bangumi_ = programme;
    PressUntilClosed(Open(window));

    // The number removed is rolled, so it is read back from the programme instead of being fixed.
    // If 18 are gone, for example, the points must have risen by 36.
    const int removed = 30 - programme->params_[Bangumi::PARAM_TYPO];
    EXPECT_GE(removed, 15);
    EXPECT_EQ(Game().GetPoint() - points, 2 * removed);
}

TEST_F(StaffTest, ARecruitmentDriveIsPaidForAndRunsForItsWeeks) {
    RecruitData& method = *Game().recruitData_[0];
    method.weeks_ = 2;
    const std::int64_t money = Game().GetMoney();
    const Ref<SubForm> drives = Open(SubForm::TYPE_RECRUIT_SELECT);
    ASSERT_EQ(drives->list1_[0], method.id_);
    Select();
    // Two weeks come to 480 units of time, so a week is 240.
    EXPECT_EQ(SaveInt(SAVEI_RECRUIT_TIMEMAX), 480);
    EXPECT_EQ(SaveInt(SAVEI_RECRUIT_ID), method.id_);
    EXPECT_EQ(money - Game().GetMoney(), method.cost_);
}

TEST_F(StaffTest, AGrowingTalentsPopularityStopsAtItsCap) {
    const Ref<Bangumi> programme = Game().bangumi_ = MakeRef<Bangumi>()->Init();
    const Ptr<Character> talent = Character::GetTalentList(true).FirstElement();
    programme->StartDevelop(0, 0, 0, 0, -1, {talent->id_}, -1);
    const int most = Character::GetTalentStatusMax(Character::TALENT_STATUS0);
    // From 495 a growth of 12 would reach 507 and is held to 500, and from 500 nothing may be
    // added.
    for (const int before : {most - 5, most}) {
        talent->talentStatusBonus_[Character::TALENT_STATUS0] = before;
        const auto growth = MakeRef<SubForm>(SubForm::TYPE_TALENT_SEITYOU);
        growth->bangumi_ = programme;
        growth->list1_ = {talent->id_};
        growth->list2_ = {12};
        PressUntilClosed(Open(growth));
        EXPECT_EQ(talent->talentStatusBonus_[Character::TALENT_STATUS0], most) << before;
        Game().RemoveAllSubForms();
    }
    EXPECT_EQ(most, 500);
}

// The window shows the fee that the talent asks once she has grown: more than her bonus alone adds where she is
// featured, and nothing added once her bonus is at its cap.
TEST_F(StaffTest, TheGrowthWindowShowsTheFeeThatTheGrownTalentAsks) {
    const Ref<Bangumi> programme = Game().bangumi_ = MakeRef<Bangumi>()->Init();
    const Ptr<Character> talent = Character::GetTalentList(true).FirstElement();
    programme->StartDevelop(0, 0, 0, 0, -1, {talent->id_}, -1);
    const int most = Character::GetTalentStatusMax(Character::TALENT_STATUS0);
    for (const bool featured : {false, true}) {
        for (const int before : {0, 100, most - 5, most}) {
            talent->tyuumoku_ = featured;
            talent->talentStatusBonus_[Character::TALENT_STATUS0] = before;
            // Read after the feature flag and the bonus are set and before the window opens, so it
            // is the fee just before the growth. The window's list gives what is added to it.
            const int fee = talent->GetSyutuenRyou(true);
            const auto growth = MakeRef<SubForm>(SubForm::TYPE_TALENT_SEITYOU);
            growth->bangumi_ = programme;
            growth->list1_ = {talent->id_};
            growth->list2_ = {25};
            Open(growth);
            const int shown = fee + growth->list3_[0];
            PressUntilClosed(growth);
            EXPECT_EQ(talent->GetSyutuenRyou(true), shown) << (featured ? "featured, " : "") << before;
            // The fee must rise in each case below the cap, even from 495, where just 5 of the 25
            // points fit, and must stay the same at the cap.
            EXPECT_EQ(talent->GetSyutuenRyou(true) > fee, before < most) << (featured ? "featured, " : "") << before;
            Game().RemoveAllSubForms();
        }
    }
}

}  // namespace
}  // namespace quendrast::test
