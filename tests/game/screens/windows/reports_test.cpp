/*
 * Puts the game into a known state, opens a report window over it, drives the window with presses,
 * taps and counted frames, and compares what it shows with what it leaves behind in the game.
 * Rewards and goals get tiny scripts of the tests' own, so the sums to expect are known. Balances
 * are read before the window opens, because opening one can already pay. Tests that open several
 * windows in a row clear the old ones away and run a frame or more before the next.
 */
#include "game/screens/windows/window_test.h"
#include "graphics/resource_manager.h"
#include "shell/sound/sound_player.h"
#include "text/language.h"

namespace quendrast::test {
namespace {

using namespace windows;
namespace key = host::key;

using ReportWindowTest = WindowTest;

// Takes the lines by value and moves them into a shared script that can no longer be changed,
// which is the form that the goals and achievements hold.
ScriptRef MakeScript(Script lines) { return MakeRef<const Script>(std::move(lines)); }

// Counts its starts in place of a real effect.
class CountingSound : public SoundBase {
public:
    // There is no sound behind it, hence the null first argument. Whatever is asked of it, it
    // reports itself as paused, and starting it does no more than raise the count.
    CountingSound() : SoundBase(nullptr, SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE) {}
    void Play(int, bool) override { starts++; }
    void SetVolume(int, bool) override {}
    void Stop() override {}
    int GetState() override { return PAUSED; }

    int starts = 0;
};

TEST_F(ReportWindowTest, ANewSetIsFoundOnlyAsItsWindowCloses) {
    const auto window = MakeRef<SubForm>(SubForm::TYPE_NEW_SET);
    window->setdata_ = Game().setData_[0];
    // The set is marked as not found beforehand, so that the last checks can pass only if the
    // window itself has found it.
    window->setdata_->state_ = SetData::STATE_UNFINDED;
    Open(window);
    Select();
    EXPECT_FALSE(window->setdata_->IsFound());
    Press(key::ESCAPE);
    EXPECT_TRUE(window->setdata_->IsFound());
    EXPECT_FALSE(IsOpen(window));
}

TEST_F(ReportWindowTest, AChangeOfFansStaysInRangeAndWaitsForTheSecondPress) {
    // The first three groups cover both limits and the plain case: 995 + 16 would be 1011 and is
    // held to 999, 3 - 9 would be -6 and is held to 0, and 50 + 5 is simply 55.
    Game().fan_ = {995, 3, 50, 0, 0, 0, 0, 0, 0, 0};
    const auto window = MakeRef<SubForm>(SubForm::TYPE_FAN_CHANGE);
    window->list1_ = {16, -9, 5, 0, 0, 0, 0, 0, 0, 0};
    Open(window);
    Select();
    EXPECT_EQ(Game().fan_[0], 995);
    Select();
    EXPECT_EQ(Game().fan_, (Array<int>{999, 0, 55, 0, 0, 0, 0, 0, 0, 0}));
}

// Opened without a change, about half of the groups win 2 to 16 fans and the rest none.
TEST_F(ReportWindowTest, AChangeOfFansIsRolledWhenNoneIsGiven) {
    Game().fan_ = Array<int>(Character::CUSTOMER_END);
    int gains = 0, draws = 0;
    // Chance decides each change, so the openings are pooled. The two bounds at the end need at
    // least 122 changes between them, which is more than six from each opening.
    for (int opening = 0; opening < 20; opening++) {
        for (const int change : Open(SubForm::TYPE_FAN_CHANGE)->list1_) {
            // A change of 1 fails here too: the smallest gain is 2, and zero is the one other
            // value allowed.
            ASSERT_TRUE(change == 0 || (change >= 2 && change <= 16)) << change;
            (change == 0 ? draws : gains)++;
        }
        Game().RemoveAllSubForms();
        RunFrames(2);
    }
    EXPECT_GT(gains, 60);
    EXPECT_GT(draws, 60);
}

TEST(ClearPointRankTest, TheBadgeRisesAtEachThreshold) {
    // The pairs 50 and 51, 200 and 201, and 1150 and 1151 stand on either side of a threshold, so
    // a comparison that is off by one shows. The last case shows that the rank stays at 8 however
    // many points there are.
    const std::pair<int, int> cases[] = {{0, 1},   {50, 1},  {51, 2},   {101, 3},  {200, 3},  {201, 4},
                                         {426, 5}, {701, 6}, {1150, 6}, {1151, 7}, {1501, 8}, {99999, 8}};
    for (const auto& [points, rank] : cases) EXPECT_EQ(ZissekiData::GetClearPointRank(points), rank) << points;
}

TEST_F(ReportWindowTest, AGoalPaysOnceAndTheRankRisesAfterTheCeremony) {
    const auto goals = RankupData::GetRankupList(GRADE_F);
    for (const Ptr<RankupData> goal : goals) {
        // The term asks for the rank that the game is in already, so each goal counts as reached
        // as soon as the list looks at it, and each then pays its 10.
        goal->clearTermScript_ = MakeScript({{0, TERM_RANK, GRADE_F}});
        goal->execScript_ = MakeScript({{SCR_MONEY, 10, REPORT_ETC}});
    }
    const std::int64_t money = Game().GetMoney();
    Open(SubForm::TYPE_RANKUP_LIST);
    GoBack();
    // The second opening finds the same goals reached again. If it paid too, the money would have
    // risen by 20 for each goal instead of 10.
    Open(SubForm::TYPE_RANKUP_LIST);
    EXPECT_EQ(Game().GetMoney(), money + 10 * goals.Size());

    Select();
    const auto ceremony = Top<SubForm>();
    ASSERT_EQ(ceremony->type_, SubForm::TYPE_RANKUP);
    // One press into the ceremony the rank must still be the old one. The count of celebrations is
    // read at this point, so that the rise by one can come only from finishing the ceremony.
    Select();
    EXPECT_EQ(Game().GetRank(), GRADE_F);
    const int celebrated = Game().eventNum_[EventData::ID_RANKUP_E];
    PressUntilClosed(ceremony);
    EXPECT_EQ(Game().GetRank(), GRADE_E);
    EXPECT_EQ(Game().eventNum_[EventData::ID_RANKUP_E], celebrated + 1);
}

// Once every goal is reached the rows are no choices: a tap on one does nothing, and only the button ranks up.
TEST_F(ReportWindowTest, OnceEveryGoalIsReachedOnlyTheButtonRanksUp) {
    const auto goals = RankupData::GetRankupList(GRADE_F);
    // The loop below taps three rows by index, so a shorter list has to stop the test here.
    ASSERT_GE(goals.Size(), 3);
    for (const Ptr<RankupData> goal : goals) goal->clearTermScript_ = MakeScript({{0, TERM_RANK, GRADE_F}});
    const auto list = Open(SubForm::TYPE_RANKUP_LIST);
    for (int row = 0; row < 3; row++) {
        // The tap looks for text on the screen, so the goal's name has to go through the same
        // translation as the row.
        TapText(Language::TranslateText(goals[row]->GetName()));
        ASSERT_EQ(Top<SubForm>(), list) << row;
        EXPECT_EQ(list->select_, 0) << row;  // the view has not moved either
    }
    TapText(u"Rank Up!");
    ASSERT_EQ(Top<SubForm>()->type_, SubForm::TYPE_RANKUP);
    EXPECT_EQ(Game().GetRank(), GRADE_F);
}

// Every hint of every rank's goals, each of them in turn, stands at its type's size or a pixel under it: a long one
// takes a third line rather than shrink.
class RankUpHintTest : public WindowTest, public testing::WithParamInterface<const char*> {
protected:
    // The test reads the heights of drawn text, so it asks for pixels, and the locale comes from
    // the parameter because each language has hints of its own length.
    RankUpHintTest() : WindowTest({.pixels = true, .locale = GetParam()}) {}
};

TEST_P(RankUpHintTest, StandsAtItsTypesSize) {
    constexpr int FRAMES_PER_HINT = 80;
    constexpr int MOST_HINTS = 3;
    constexpr int TYPE_SIZE = 12;  // the window's text
    host_.GetStage().GetFonts().SetMeasuringInk(true);
    int hintsSeen = 0;
    for (int rank = GRADE_F; rank < GRADE_SS; rank++) {
        // The rank is written straight into the save, which spares playing up to it. The list
        // opened below then shows the goals of that rank.
        SaveInt(SAVEI_RANK) = rank;
        const auto goals = RankupData::GetRankupList(rank);
        if (RankupData::IsClear(rank)) continue;
        const auto list = Open(SubForm::TYPE_RANKUP_LIST);
        for (int goal = 0; goal < goals.Size() && goals[goal]->state_ != RankupData::STATE_CLEAR; goal++) {
            for (int hint = 0; hint < MOST_HINTS; hint++) {
                list->select_ = goal;
                // The window picks its hint by its count of drawn frames, so setting the count to
                // 0, 80 or 160 brings up each hint without waiting. The hint's text is fetched
                // below with the same number.
                list->draw_ = hint * FRAMES_PER_HINT;
                RunFrames(1);
                const String shown = Language::TranslateText(goals[goal]->GetHintText(hint * FRAMES_PER_HINT));
                const auto& layouts = host_.GetStage().GetFonts().GetLayouts();
                // A long hint is broken over several lines, so the whole text may not stand in any
                // one of them. Its first two characters are enough to find the layout, and layouts
                // without lines are passed over before their first line is read.
                const auto found = std::ranges::find_if(layouts, [&](const desktop::DrawnLayout& layout) {
                    return !layout.lines.empty() && layout.lines[0].text.starts_with(shown.substr(0, 2));
                });
                // This has to end the test rather than just note a failure, because the next check
                // reads through the iterator.
                ASSERT_NE(found, layouts.end()) << rank << " " << ToUtf8(shown);
                hintsSeen++;
                EXPECT_GE(found->drawnHeight, TYPE_SIZE - 1)
                    << "rank " << rank << ", drawn at " << found->drawnHeight << ": " << ToUtf8(shown);
            }
        }
        Game().RemoveAllSubForms();
        RunFrames(2);
    }
    // Ranks can be skipped and the loop over the goals can end early, so this makes sure that the
    // test has really looked at hints.
    EXPECT_GT(hintsSeen, 20);
}

INSTANTIATE_TEST_SUITE_P(Languages, RankUpHintTest, testing::Values("en_US", "ja_JP"));

TEST_F(ReportWindowTest, EachAchievementIsPaidOnce) {
    const ScriptLine pay{SCR_MONEY, 100, REPORT_ETC}, flag{SCR_FLAG_ON, FLAG_EXPL_BUILD};
    // The rewards are a repeated payment, a repeated flag with a payment, research points, and
    // nothing at all. Three payment lines of 100 stand here, yet 200 is expected in the end, so
    // the lines are not simply added up.
    const Array<Script> rewards{{pay, pay}, {flag, flag, pay}, {{SCR_KENKYUU_POINT, 7}}, {}};
    for (int id = 0; id < rewards.Size(); id++) {
        Game().zissekiData_[id]->execScript_ = MakeScript(rewards[id]);
        Game().zissekiData_[id]->ChangeState(ZissekiData::STATE_CLEAR);
    }
    const std::int64_t money = Game().GetMoney();
    const int points = Game().GetPoint();
    SaveInt(SAVEI_SKIP_ZISSEKI) = 1;
    const auto report = Open(SubForm::TYPE_GET_ZISSEKI);
    PressUntilClosed(report);

    EXPECT_EQ(Game().GetMoney(), money + 200);
    EXPECT_EQ(Game().GetPoint(), points + 7);
    EXPECT_EQ(report->value1_, 200);  // the tallies that it showed
    EXPECT_EQ(report->value2_, 7);
    // All four count as achieved, the one with the empty reward included.
    EXPECT_EQ(ZissekiData::GetTasseiNum(), rewards.Size());
}

// The report's list follows the count and goes back to its cursor, at the top, when the count is over.
TEST_F(ReportWindowTest, TheAchievementReportFollowsItsCountAndThenReturnsToItsCursor) {
    constexpr int WAITING = 5;
    for (int id = 0; id < WAITING; id++) {
        Game().zissekiData_[id]->execScript_ = MakeScript({{SCR_MONEY, 1, REPORT_ETC}});
        Game().zissekiData_[id]->ChangeState(ZissekiData::STATE_CLEAR);
    }
    const auto report = Open(SubForm::TYPE_GET_ZISSEKI);
    RunFrames(10);
    Select();
    ASSERT_EQ(report->mode_, 1);
    int furthest = 0;
    // The limit of 200 frames keeps a count that does not end from hanging the test. The mode is
    // asked again after each frame, so that the scroll of the frame that ends the count is left
    // out.
    for (int frame = 0; frame < 200 && report->mode_ == 1; frame++) {
        RunFrames(1);
        if (report->mode_ == 1) furthest = std::max(furthest, report->scrollValue_);
    }
    ASSERT_EQ(report->mode_, 2);
    // With five achievements the list gets as far as 5 - 3 = 2 while counting, and one frame after
    // the count it is back at 0.
    EXPECT_EQ(furthest, WAITING - 3);
    RunFrames(1);
    EXPECT_EQ(report->select_, 0);
    EXPECT_EQ(report->scrollValue_, 0);
}

// A find's cheer at frame 30 sounds even when a press in that very frame skips the rest of its wait.
TEST_F(ReportWindowTest, AFindCheersInTheFrameOfAPressThatSkipsItsWait) {
    const auto cheer = MakeRef<CountingSound>();
    Game().resSound_->sound[RESSOUND_NYUKIN] = cheer;
    const Ptr<ChipModel> art =
        Game().chipModels_.Select([](const ChipModel& piece) { return piece.IsFound() && piece.category_ > 0; })[0];
    const auto set = MakeRef<SubForm>(SubForm::TYPE_NEW_SET);
    set->setdata_ = Game().setData_[0];
    const auto building = MakeRef<SubForm>(SubForm::TYPE_NEW_BUILDING);
    building->model_ = art;
    for (const Ref<SubForm>& find : {set, building}) {
        cheer->starts = 0;
        FormManager::GetInstance().Push(find);
        // The window is stopped at frame 29, so that the next frame to run is the one with the
        // cheer. The key is then posted by hand, down and up apart, to place the press in exactly
        // that frame.
        ASSERT_TRUE(RunUntil([&] { return find->frame_ == 29; }, 100)) << find->type_;
        Post(desktop::KeyEvent{key::RETURN, true});
        RunFrames(1);
        Post(desktop::KeyEvent{key::RETURN, false});
        RunFrames(2);
        // Three frames after 29 the count would stand at 32 without the skip. At 82 the press has
        // clearly jumped the wait, and the cheer must have sounded once all the same.
        EXPECT_EQ(find->frame_, 82) << find->type_;
        EXPECT_EQ(cheer->starts, 1) << find->type_;
        Game().RemoveAllSubForms();
        RunFrames(1);
    }
}

TEST_F(ReportWindowTest, TheEndingKeepsTheBestScoreAndOpensCarryOver) {
    // The second station ends with the same score as the first. The name must stay with the first,
    // so a tie does not take the record over.
    for (const String name : {u"First TV", u"Tied TV"}) {
        Game().save_->strs[SAVES_NAME] = name;
        Game().zissekiData_[0]->ChangeState(ZissekiData::STATE_GET);
        int score = Game().zissekiData_[0]->clearPoint_ + GenruData::GetFindNum() + ThemeData::GetFindNum();
        for (const Ptr<Character> talent : Character::GetTalentList(true)) score += talent->GetNinkiRank();

        PressUntilClosed(Open(SubForm::TYPE_CLEAR_POINT));
        EXPECT_EQ(Game().GetHighScore(), score);
        EXPECT_EQ(Game().sysSave_->strs[SYSSAVES_HIGHSCORE_NAME], u"First TV");
        EXPECT_EQ(SystemInt(SYSSAVEI_OPEN_HIGHSPEED), 1);
    }
}

// The list follows the count a row behind, and shows its last four rows once the count is done.
TEST_F(ReportWindowTest, TheEndingListFollowsItsCountARowBehind) {
    constexpr int ACHIEVEMENTS = 5;
    for (int id = 0; id < ACHIEVEMENTS; id++) {
        Game().zissekiData_[id]->clearPoint_ = 1;
        Game().zissekiData_[id]->ChangeState(ZissekiData::STATE_GET);
    }
    const auto ending = MakeRef<SubForm>(SubForm::TYPE_CLEAR_POINT);
    FormManager::GetInstance().Push(ending);
    // The entries start at -1, so a total that the count passes over fails the comparison with
    // zeros. With one point for each achievement, the total is also the number of rows counted so
    // far.
    Array<int> scrollAtTotal(ACHIEVEMENTS + 1, -1);
    for (int frame = 0; frame < 100 && ending->value2_ == 0; frame++) {
        RunFrames(1);
        // Later rows can take the total past five, beyond the end of the array. Several frames may
        // share a total, and the last of them is the one kept.
        if (ending->value1_ <= ACHIEVEMENTS) scrollAtTotal[ending->value1_] = ending->scrollValue_;
    }
    const int rows = ending->qlist1_.Size();
    ASSERT_EQ(rows, ACHIEVEMENTS + 3);
    ASSERT_EQ(ending->value2_, 1);
    EXPECT_EQ(scrollAtTotal, (Array<int>{0, 0, 0, 0, 0, 0}));
    // Of the 8 rows the list stands at row 3 when the count ends and at row 4 a frame later, which
    // leaves rows 4 to 7 in view.
    EXPECT_EQ(ending->scrollValue_, rows - 5);
    EXPECT_EQ(ending->select_, rows - 3);
    RunFrames(1);
    EXPECT_EQ(ending->scrollValue_, rows - 4);
}

TEST_F(ReportWindowTest, CarryOverSpendsNoMoreThanTheBestScore) {
    HikitsugiData& funds = *Game().hikitsugiData_[HikitsugiData::ID_0];
    // The score pays for two steps. Two presses to the right ask for three and are refused, and
    // one back to the left gives the two that are accepted.
    Game().SetHighScore(2 * funds.cost_);
    const auto list = Open(SubForm::TYPE_HIKITSUGI);
    Select();
    Press(key::RIGHT);
    Press(key::RIGHT);
    Select();
    EXPECT_TRUE(Shows(u"enough"));
    Select();
    Press(key::LEFT);
    Select();
    EXPECT_EQ(funds.term_, 2);

    Press(key::UP);
    Select();
    EXPECT_EQ(list->result_, 1);
}

// The value window offers the points left and what the option holds already, and each step costs the same.
TEST_F(ReportWindowTest, AnAmountCanSpendThePointsThatItAlreadyHolds) {
    HikitsugiData& funds = *Game().hikitsugiData_[HikitsugiData::ID_0];
    HikitsugiData& levels = *Game().hikitsugiData_[HikitsugiData::ID_2];
    // Two steps of the first option and one of the other leave the price of one more step.
    // Reopening the first option then offers that one and the two it holds, three in all, and
    // taking the third brings the points left to zero.
    Game().SetHighScore(levels.cost_ + 3 * funds.cost_);
    const auto list = Open(SubForm::TYPE_HIKITSUGI);
    Select();
    Press(key::RIGHT);
    Select();
    ASSERT_EQ(funds.term_, 2);
    Press(key::DOWN);
    Press(key::DOWN);
    Select();
    ASSERT_EQ(levels.term_, 1);
    EXPECT_TRUE(Shows(Concat(u"Points left: ", funds.cost_)));

    Press(key::UP);
    Press(key::UP);
    Select();
    const auto amount = Top<SubForm>();
    ASSERT_EQ(amount->type_, SubForm::TYPE_HIKITSUGI_VALUE);
    EXPECT_EQ(amount->value4_, 3 * funds.cost_);
    EXPECT_EQ(amount->value3_, 2);
    Press(key::RIGHT);
    EXPECT_EQ(amount->value1_, 0);
    EXPECT_TRUE(Shows(u"+3,000G"));
    Select();
    EXPECT_EQ(funds.term_, 3);
    EXPECT_TRUE(Shows(u"Points left: 0"));
}

// Only a programme that has finished its run can be shown, for what it cost to make.
TEST_F(ReportWindowTest, AnExhibitCostsWhatItsProgrammeCostAndStayingAwayCostsNothing) {
    const Ref<Bangumi> show = MakeRef<Bangumi>()->Init();
    show->state_ = Bangumi::STATE_BACKNUMBER;
    show->name_ = u"Pot Luck";
    show->cost_ = 300;
    Game().bangumiList_.Add(show);
    Game().bangumiList_.Add(MakeRef<Bangumi>()->Init());  // still on the air
    // What the secretary says as the expo opens is read first.
    const auto openExpo = [this] {
        const Ref<SubForm> list = Open(SubForm::TYPE_FENRO_LIST);
        // The presses are limited, so that a message that does not close fails the test instead of
        // hanging it.
        for (int presses = 0; presses < 100 && Top<SubForm>() != list; presses++) Select();
        return list;
    };

    // One short of the price of 300, so the exhibit has to be refused.
    Game().save_->lngs[SAVEL_MONEY] = 299;
    const auto poor = openExpo();
    EXPECT_TRUE(Shows(u"Pot Luck"));
    Press(key::DOWN);
    Select();
    EXPECT_TRUE(Shows(u"Not enough money."));
    Select();
    Press(key::ESCAPE);  // the device's back key offers to stay away
    TapText(u"Yes");
    EXPECT_FALSE(IsOpen(poor));
    EXPECT_EQ(Game().GetMoney(), 299);
    EXPECT_EQ(SaveInt(SAVEI_LAST_FENRO_NINNZUU), 0);

    Game().save_->lngs[SAVEL_MONEY] = 1000;
    const auto list = openExpo();
    Press(key::DOWN);
    Select();
    TapText(u"Yes");
    EXPECT_FALSE(IsOpen(list));
    EXPECT_EQ(Game().GetMoney(), 700);
}

TEST_F(ReportWindowTest, TappingAnOptionDoesNotStartTheGameWhileTheCursorIsOnStart) {
    HikitsugiData& levels = *Game().hikitsugiData_[HikitsugiData::ID_2];
    // The score covers this option once, so the tap can be seen to work by its amount going to 1
    // while the list stays open.
    Game().SetHighScore(levels.cost_);
    const auto list = Open(SubForm::TYPE_HIKITSUGI);
    Press(key::UP);
    TapText(u"Genre levels");
    EXPECT_TRUE(IsOpen(list));
    EXPECT_EQ(levels.term_, 1);
}

}  // namespace
}  // namespace quendrast::test
