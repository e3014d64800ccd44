/*
 * Follows a programme from its plan to its broadcast, partly through windows and partly by calling
 * the rules directly. The window tests share Game().bangumi_, the programme in the making, which
 * Commission sets and OpenStage hands to its window, so Commission comes first. Where a result
 * depends on chance, the tests repeat the roll and check what turned up over many rounds.
 */
#include <set>

#include "game/screens/subwindow/making/production.h"
#include "game/screens/subwindow/making/work_rules.h"
#include "game/screens/windows/window_test.h"

namespace quendrast::test {
namespace {

using namespace windows;

using MakingRules = morvo::test::HostTest;

class MakingTest : public WindowTest {
protected:
    // A programme of the first genre and theme on the first set, hosted by the first talent.
    static Ref<Bangumi> Commission() {
        Game().bangumi_ = MakeRef<Bangumi>()->Init();
        Game().bangumi_->StartDevelop(0, 0, 0, 0, -1, {Character::GetTalentList(true).FirstElement()->id_}, -1);
        return Game().bangumi_;
    }

    // Looks through the whole stack, since the wanted window may lie under another; forms that
    // aren't a SubForm are passed over.
    static bool HasWindow(int type) {
        const FormManager& forms = FormManager::GetInstance();
        for (int i = 0; i < forms.GetFormsNum(); i++) {
            if (const auto window = RefCast<SubForm>(forms.GetForm(i)); window && window->type_ == type) return true;
        }
        return false;
    }

    // Reads what the plan opens to its end, and answers its question, which opens on no, yes.
    void GoAheadWith(const Ref<SubForm>& plan) {
        // On a question, Left moves the cursor until it stands on Yes, and only then is Return
        // pressed. The limit of 200 makes a plan that stays open fail instead of hang. A failed
        // ASSERT leaves only this helper, so the caller goes on.
        for (int presses = 0; presses < 200 && IsOpen(plan); presses++) {
            const Ref<SubForm> top = Top<SubForm>();
            Press(top && top->type_ == SubForm::TYPE_DIALOG && top->select_ != ANSWER_YES ? host::key::LEFT
                                                                                          : host::key::RETURN);
        }
        ASSERT_FALSE(IsOpen(plan));
    }

    Ref<SubForm> OpenStage(int type, int stage) {
        const auto window = MakeRef<SubForm>(type);
        window->mode_ = stage;
        window->bangumi_ = Game().bangumi_;
        window->chara_ = Character::GetStaffList().FirstElement();
        return Open(window);
    }
};

TEST_F(MakingRules, ListsPutTheChoiceFirstAndNewEntriesNext) {
    const auto isNew = [](int id) { return id == 2 || id == 5 || id == 6; };
    // 5 is the choice and comes first, although it is new too; the new 6 and 2 follow, highest
    // first, then 1 and 3. OrderTopics moves 6 and 5 up behind the chosen 3, but 2 stays after 1
    // though isNew holds for it.
    EXPECT_EQ(OrderChoices({5}, {1, 2, 3, 5, 6}, isNew), (Array<int>{5, 6, 2, 1, 3}));
    EXPECT_EQ(OrderTopics(3, {1, 2, 3, 5, 6}, isNew), (Array<int>{3, 6, 5, 1, 2}));
}

TEST_F(MakingRules, AWorkersHistoryTellsHowTheyRepeat) {
    // -1 fills the places not yet taken. LogWorker answers and records in one call, so the order
    // matters: 7 three times running gives None, Twice, Thrice, and 7 again after the 8 is
    // AfterBreak.
    Array<int> history(4, -1);
    for (const auto& [id, repeat] :
         {std::pair(7, Repeat::None), std::pair(7, Repeat::Twice), std::pair(7, Repeat::Thrice),
          std::pair(8, Repeat::None), std::pair(7, Repeat::AfterBreak)}) {
        EXPECT_EQ(LogWorker(history, id), repeat);
    }
    std::set<int> powers;
    // A third turn keeps the full 200, 70% of it or half. 300 rolls make it very unlikely that one
    // of the three is missed.
    for (int i = 0; i < 300; i++) powers.insert(RollRepeatPower(200, Repeat::Thrice));
    EXPECT_EQ(powers, (std::set<int>{100, 140, 200}));
}

TEST_F(MakingRules, BurstsGrowWithTheWorkersPower) {
    struct Case {
        int size, power, fewest, most;
    };
    // Neighbouring powers show the thresholds: from 99 to 100 a large burst rises from 9-14 to
    // 14-19. Medium at exactly 100 is a case of its own, reaching 15, while at 101 the most is 9.
    for (const Case c :
         {Case{BURST_SMALL, 30, 3, 4}, Case{BURST_SMALL, 31, 3, 5}, Case{BURST_MEDIUM, 60, 5, 7},
          Case{BURST_MEDIUM, 100, 5, 15}, Case{BURST_MEDIUM, 101, 5, 9}, Case{BURST_LARGE, 99, 9, 14},
          Case{BURST_LARGE, 100, 14, 19}, Case{BURST_LARGE, 229, 19, 24}, Case{BURST_LARGE, 230, 22, 27}}) {
        std::set<int> points;
        for (int i = 0; i < 1000; i++) {
            // Each roll gets a fresh array, because RollBurst writes its result into FP_TIME of
            // the one it is given.
            Array<int> progress(FP_END);
            progress[FP_MODE] = c.size;
            progress[FP_POWER] = c.power;
            RollBurst(progress);
            points.insert(progress[FP_TIME]);
        }
        EXPECT_EQ(std::pair(*points.begin(), *points.rbegin()), std::pair(c.fewest, c.most)) << c.power;
    }
}

TEST_F(MakingTest, ABadPairingEndsTheWorkAtTheSecondStepUnlessTheWorkerHasTheAura) {
    const Ref<Bangumi> programme = Commission();
    programme->bonusRank_ = Bangumi::BONUSRANK_BAD;
    Character& worker = *Character::GetStaffList().FirstElement();
    // Without the aura the second step sets FP_UPEND. With it the work goes on but the aura is
    // spent, so the flag is false after both rounds.
    for (const bool aura : {false, true}) {
        worker.shinkirokuAura_ = aura;
        Array<int> progress(FP_END);
        progress[FP_POWER] = 17;
        for (int step = 0; step < 2; step++) TakeWorkStep(progress, worker, *programme, SubForm::MODE_KIKAKU);
        EXPECT_EQ(progress[FP_UPEND], aura ? 0 : 1);
        EXPECT_FALSE(worker.shinkirokuAura_);
    }
}

TEST_F(MakingTest, APlanIsPaidForOnceThePlannerIsChosenAndTheirWorkBecomesItsParameters) {
    const std::int64_t money = Game().GetMoney();
    const Ref<SubForm> plan = Open(SubForm::TYPE_BANGUMI_SEISAKU);
    const int cost =
        plan->genru_->cost_ + plan->theme_->GetCost() + Game().characters_[plan->list2_[0]]->GetSyutuenRyou(true);
    Press(host::key::UP);
    GoAheadWith(plan);
    const Ref<Bangumi> programme = Game().bangumi_;
    ASSERT_TRUE(programme);
    EXPECT_FALSE(programme->name_.empty());
    // Closing the plan creates and names the programme but takes no money; that happens in the
    // window now on top, where the planner is chosen.
    EXPECT_EQ(Game().GetMoney(), money);

    PressUntilClosed(Top<SubForm>());
    EXPECT_EQ(Game().GetMoney(), money - cost);
    RunFrames(2);
    while (Top<SubForm>()->type_ != SubForm::TYPE_KIKAKU) Select();
    const Ref<SubForm> work = Top<SubForm>();
    PressUntilClosed(work);
    int points = 0;
    for (const int param : Bangumi::MAIN_PARAMS) points += programme->params_[param];
    EXPECT_GE(points, 6);
    EXPECT_EQ(programme->params_[Bangumi::PARAM_WADAI], programme->params_[Bangumi::PARAM1]);
    EXPECT_EQ(programme->maikingProcess_, Bangumi::FPROC_KIKAKU);
}

TEST_F(MakingTest, APlanThatCostsMoreThanTheStationHasIsNotMade) {
    const Ref<SubForm> plan = Open(SubForm::TYPE_BANGUMI_SEISAKU);
    const int cost =
        plan->genru_->cost_ + plan->theme_->GetCost() + Game().characters_[plan->list2_[0]]->GetSyutuenRyou(true);
    // Leaves the station exactly one short of the cost.
    Game().SubMoney(Game().GetMoney() - (cost - 1));
    Press(host::key::UP);
    Select();
    EXPECT_NE(Top<SubForm>(), plan);
    // What opens is read to its end; a question would be answered yes.
    for (int presses = 0; presses < 50 && IsOpen(plan) && Top<SubForm>() != plan; presses++) Select();
    EXPECT_TRUE(IsOpen(plan));
    EXPECT_FALSE(Game().bangumi_);
    EXPECT_EQ(Game().GetMoney(), cost - 1);
}

TEST_F(MakingTest, ARemakeKeepsTheCursorOffItsGenreAndTheme) {
    const auto plan = MakeRef<SubForm>(SubForm::TYPE_BANGUMI_SEISAKU);
    plan->bangumiBase_ = MakeRef<Bangumi>()->Init();
    Open(plan);
    std::set<int> rows;
    // Six presses are enough to go round the three rows twice, so the wrap has to skip rows 0 and
    // 1 as well.
    for (int i = 0; i < 6; i++) {
        Press(host::key::UP);
        rows.insert(plan->select_);
    }
    EXPECT_EQ(rows, (std::set<int>{2, 3, 4}));
}

TEST_F(MakingTest, ThePlannerDoesNotBuildTheSetUnlessNobodyElseCan) {
    Commission();
    const int planner = Game().logKikakuChara_[0] = Character::GetStaffList().FirstElement()->id_;
    EXPECT_FALSE(OpenStage(SubForm::TYPE_KIKAKU_SELECT, SubForm::MODE_SET)->list1_.Contains(planner));

    // With the rest of the staff unfound, leaving the planner out would empty the list, so they
    // are offered after all.
    for (Character& person : Game().characters_) {
        if (person.type_ == Character::TYPE_STAFF && person.id_ != planner) person.state_ = Character::STATE_UNFINDED;
    }
    EXPECT_EQ(OpenStage(SubForm::TYPE_KIKAKU_SELECT, SubForm::MODE_SET)->list1_, Array<int>{planner});
}

TEST_F(MakingTest, ACastFillsTheSetWithoutRepeatsAndStartsWithTheHost) {
    const Ref<Bangumi> programme = Commission();
    for (int i = 0; i < 50; i++) {
        // Even rounds cast without an agency, odd ones through the first agency. The std::set
        // below drops repeats, so someone cast twice would lower the count.
        const Array<int> cast =
            RecruitCast(*programme, i % 2 == 0 ? nullptr : ZimusyoData::GetZimusyoList().FirstElement());
        EXPECT_EQ(cast[0], programme->chara_[0]);
        EXPECT_EQ(std::ssize(std::set<int>(cast.begin(), cast.end())), programme->GetSetdata()->GetHumanNumMax());
    }
    // With no talent to be found, only the host is left, and the cast stays that short.
    for (const Ptr<Character> talent : Character::GetTalentList(true)) talent->state_ = Character::STATE_UNFINDED;
    EXPECT_EQ(RecruitCast(*programme, nullptr), programme->chara_);
}

// The secretary says that the asked agency ran short only when a talent of another agency walks up.
TEST_F(MakingTest, OnlyATalentOfAnotherAgencyTellsThatTheAskedOneRanShort) {
    const Ref<Bangumi> programme = Commission();
    const Ptr<ZimusyoData> asked = Game().zimusyoData_[0];
    Character& talent = *Character::GetTalentList(true)[1];
    struct AgencyCase {
        int agency;
        bool told;
    };
    constexpr int NO_AGENCY = -1;
    const FixedArray<AgencyCase, 3> joins{{
        {asked->id_, false},
        {Game().zimusyoData_[1]->id_, true},
        {NO_AGENCY, false},
    }};
    for (const AgencyCase& join : joins) {
        // The event's record outlasts a round, so it is cleared before each one.
        Game().eventNum_[EventData::ID_HAZIMETE_ZIMUSYO_SYUTUENSYA_TARINAI] = 0;
        talent.zimusyo_ = join.agency;
        const auto reveal = MakeRef<SubForm>(SubForm::TYPE_TALENT_BOSYUU2);
        reveal->list1_ = {programme->chara_[0], talent.id_};
        reveal->bangumi_ = programme;
        reveal->zimusyo_ = asked;
        Open(reveal);
        Select();
        // Makes sure the second person has walked up; otherwise the cases that expect false would
        // pass without testing anything.
        ASSERT_EQ(reveal->value1_, 1);
        EXPECT_EQ(Game().CheckAlreadyEvent(EventData::ID_HAZIMETE_ZIMUSYO_SYUTUENSYA_TARINAI), join.told)
            << join.agency;
        Game().RemoveAllSubForms();
        RunFrames(2);
    }
}

TEST_F(MakingTest, APressAsTheSponsorsLeaveDoesNotCallThemBack) {
    const Ref<Bangumi> programme = Commission();
    programme->RecordBuildInfo();
    programme->Publish();
    Game().bangumi_ = nullptr;
    const auto result = MakeRef<SubForm>(SubForm::TYPE_HOUSOU_KEKKA);
    result->bangumi_ = programme;
    Open(result);
    while (Top<SubForm>() != result) Select();

    // On the first page a press would turn it.
    result->dialog_ = MakeRef<SubForm>(SubForm::TYPE_SPONSOR_BONUS);
    // dialog_ was set without being opened, as if the sponsors' window had just closed. The press
    // goes straight to the result's canvas at that moment; it must neither turn page 0 nor bring
    // the sponsors back.
    result->canvas_->KeyClick(KEY_SELECT);
    RunFrames(1);
    EXPECT_EQ(result->page_, 0);
    EXPECT_TRUE(!IsOpen(result) || result->dialog_->type_ == SubForm::TYPE_TALENT_SEITYOU);
}

TEST_F(MakingTest, TheFirstContractorWorksForNothingUntilTheStationHasBeenOnAir) {
    Game().AddMoney(100'000);
    const Ptr<Character> contractor = Game().characters_.Select([](const Character& person) {
        return person.type_ == Character::TYPE_STAFF && person.state_ != Character::STATE_EMPLOY;
    })[0];
    for (const auto& [broadcasts, fee] : {std::pair(0, 0), std::pair(1, contractor->GetOrderCost())}) {
        // A work window left from the first round would satisfy HasWindow in the second.
        Game().RemoveAllSubForms();
        SaveInt(SAVEI_HOUSOU_KAISHI_KAISUU) = broadcasts;
        Commission();
        const Ref<SubForm> choice = OpenStage(SubForm::TYPE_KIKAKU_SELECT, SubForm::MODE_KIKAKU);
        // Replaces the choices after opening, so that Select picks the contractor.
        choice->list1_ = {contractor->id_};
        const std::int64_t money = Game().GetMoney();
        Select();
        EXPECT_TRUE(HasWindow(SubForm::TYPE_KIKAKU));
        EXPECT_EQ(money - Game().GetMoney(), fee) << broadcasts;
    }
    // With a cost of 0 both rounds would expect the same fee and show no difference.
    EXPECT_GT(contractor->GetOrderCost(), 0);
}

TEST_F(MakingTest, TheFeedHoldsAsManyPostsAsTheHopesAreHigh) {
    struct Case {
        int expectation, fewest, most;
    };
    // An expectation of 0 gives exactly 16 posts, while KITAI_BIG spreads from 16 to 20. The 60
    // openings give both ends of a range the chance to turn up.
    for (const Case c : {Case{Bangumi::KITAI_SMALL, 2, 4}, Case{Bangumi::KITAI_MIDDLE, 8, 11},
                         Case{Bangumi::KITAI_BIG, 16, 20}, Case{0, 16, 16}}) {
        std::set<int> counts;
        for (int i = 0; i < 60; i++) {
            const auto feed = MakeRef<SubForm>(SubForm::TYPE_SNS);
            feed->value1_ = c.expectation;
            feed->value2_ = Bangumi::BONUSRANK_GREAT;
            Open(feed);
            counts.insert(feed->qlist1_.Size());
            Game().RemoveAllSubForms();
        }
        EXPECT_EQ(std::pair(*counts.begin(), *counts.rbegin()), std::pair(c.fewest, c.most)) << c.expectation;
    }
}

}  // namespace
}  // namespace quendrast::test
