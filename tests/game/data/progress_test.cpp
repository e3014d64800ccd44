/*
 * Checks goals, achievements, technology prices and carry-over options against counters written
 * straight into the save. The tests set a counter through Saved, ask the records to evaluate it
 * and read back states, texts or amounts. Conditions are given in the clear column, several of
 * them joined by "&".
 */
#include "game/data/record_test.h"

namespace quendrast::test {
namespace {

class ProgressRecords : public RecordTest {
protected:
    int& Saved(int slot) { return game_.save_->ints[slot]; }
};

TEST_F(ProgressRecords, AGoalPaysItsRewardOnce) {
    Load(game_.rankupData_, GOALS,
         {u"id=0 clear=0,35,2 reward=21,5", u"id=1 clear=0,35,9", u"id=2 rank=2 clear=0,35,1"});
    // Two is enough for goal 0 but not for goal 1, which asks for 9. Goal 2 would be met as well,
    // but it belongs to rank 2 and the calls below clear rank 1 only.
    Saved(SAVEI_HOUSOU_KAISHI_KAISUU) = 2;
    RankupData::ClearReachedGoals(1);
    RankupData::ClearReachedGoals(1);
    EXPECT_EQ(Saved(SAVEI_POPULATION), 5);
    // Open goals are listed ahead of cleared ones.
    EXPECT_EQ(GetIds(RankupData::GetRankupList(1)), (Array<int>{1, 0}));
    EXPECT_FALSE(RankupData::IsClear(1));
    EXPECT_EQ(RankupData::GetTasseiNum(2), 0);
    // A rank without goals counts as cleared.
    EXPECT_TRUE(RankupData::IsClear(3));
}

TEST_F(ProgressRecords, AGoalDescribesItsFirstKnownCondition) {
    const auto& goals = Load(game_.rankupData_, GOALS,
                             {u"id=0 clear=0,3,1&0,36,150", u"id=1 clear=0,33,1,1200", u"id=2 name=plain clear=0,3,1",
                              u"id=3 clear=0,45,5"});
    // Ratings are kept in tenths, so 123 reads as 12.3 and the target of 150 as 15.0%.
    Saved(SAVEI_BEST_SHITYOURITSU) = 123;
    Saved(SAVEI_BEST_P0 + 1) = 45;
    // The first condition of goal 0 has no description of its own, so the second one names it.
    // Goal 2 has no other and falls back on its name column.
    EXPECT_EQ(goals[0]->GetName(), u"最高視聴率 ");
    EXPECT_EQ(goals[0]->GetGenzaiText(), u"<co=255,0,0>12.3</co>/15.0%");
    EXPECT_EQ(goals[1]->GetGenzaiText(), u"<co=255,0,0>45</co>/1200");
    EXPECT_EQ(goals[3]->GetGenzaiText(),
              u"<co=255,0,0>0</co>/5通");  // letters are counted as the achievements count them

    for (RankupData& goal : goals) goal.ChangeState(RankupData::STATE_CLEAR);
    EXPECT_EQ(goals[0]->GetName(), u"最高視聴率 <co=0,0,0>15.0%</co>");
    EXPECT_EQ(goals[1]->GetName(), u"番組の独創性 <co=0,0,0>1200</co>");
    EXPECT_EQ(goals[2]->GetName(), u"plain");
    EXPECT_EQ(goals[3]->GetName(), u"お便り解決 <co=0,0,0>5通</co>");
    EXPECT_FALSE(goals[2]->GetIconSeb().seb);

    String hintNumbers;
    // The character at index 3 is the hint's number. It moves on every 80 frames and returns to 1
    // at frame 240, after three hints.
    for (const int frame : {79, 80, 160, 240}) hintNumbers += goals[0]->GetHintText(frame).at(3);
    EXPECT_EQ(hintNumbers, u"1231");
}

TEST_F(ProgressRecords, TwoGoalsOfTheFirstSaveVersionAreOpenedAgain) {
    const auto& goals = Load(game_.rankupData_, GOALS, {u"id=7", u"id=8"});
    const auto clearedAfterLoading = [&](int version) {
        // The version has to be in the save before the goals are restored, since loading depends
        // on it. Under version 1 one of the two is open again afterwards; under version 2 both
        // stay cleared.
        Saved(SAVEI_SAVEDATA_VERSION) = version;
        for (RankupData& goal : goals) Restore(goal, {RankupData::STATE_CLEAR, 0});
        return RankupData::GetTasseiNum(1);
    };
    EXPECT_EQ(clearedAfterLoading(1), 1);
    EXPECT_EQ(clearedAfterLoading(2), 2);
}

TEST_F(ProgressRecords, AnAchievementIsDatedWhenClearedAndNewUntilRewarded) {
    ZissekiData& achievement = *Load(game_.zissekiData_, ACHIEVEMENTS, {u"id=0 flag=1"})[0];
    EXPECT_FALSE(ZissekiData::IsNew());
    Saved(SAVEI_YEAR) = 3;
    Saved(SAVEI_MONTH) = 11;
    achievement.ChangeState(ZissekiData::STATE_CLEAR);
    EXPECT_TRUE(ZissekiData::IsNew());

    // The year moves on before the reward is taken, which shows that the date keeps the moment of
    // clearing: 3 * 100 + 11 = 311.
    Saved(SAVEI_YEAR) = 4;
    achievement.ChangeState(ZissekiData::STATE_GET);
    EXPECT_EQ(achievement.clearDate_, 311);
    EXPECT_EQ(ZissekiData::GetTasseiNum(), 1);
    EXPECT_FALSE(ZissekiData::IsNew());
}

TEST_F(ProgressRecords, AnAchievementGivesItsLastHintUnlessOneIsDecisive) {
    const auto& achievements =
        Load(game_.zissekiData_, ACHIEVEMENTS,
             {u"id=0 clear=0,36,1&0,65,1", u"id=1 clear=0,58,4,2&0,36,1", u"id=2 name=plain clear=0,3,1"});
    Saved(SAVEI_BEST_SHITYOURITSU) = 205;
    EXPECT_EQ(achievements[0]->GetGenzaiText(), u"最高 20.5%");
    // Both conditions have a hint and the last one is given. Achievement 1 has its decisive
    // condition first, and that one wins over the later rating.
    EXPECT_EQ(achievements[0]->GetHintText(), u"話題性を増やしてｽﾀｼﾞｵ観覧数を増やしましょう");
    EXPECT_EQ(achievements[1]->GetHintText(), u"ジャンルとテーマが<co=28,37,239>傑作</co>になる組合せを見つけましょう");
    EXPECT_EQ(achievements[2]->GetHintText(), u"");
    EXPECT_EQ(achievements[2]->GetGenzaiText(), u"plain");

    // The upper end of each range belongs to the lower badge: 50 is still badge 1 and 51 is badge
    // 2.
    for (const auto& [score, badge] : {std::pair(50, 1), {51, 2}, {425, 4}, {426, 5}, {1500, 7}, {1501, 8}}) {
        EXPECT_EQ(ZissekiData::GetClearPointRank(score), badge) << score;
    }
}

TEST_F(ProgressRecords, TechnologyGetsDearerWithEveryOneOwned) {
    ItemData& item = *Load(game_.itemData_, ITEMS, {u"id=0 price=10000 flag=8"})[0];
    // The price is read before each purchase, so it belongs to 0, 1, 2 and more owned. It stops
    // rising at 39000, with four.
    for (const int price : {10000, 15000, 21000, 29000, 39000, 39000}) {
        EXPECT_EQ(item.GetPrice(), price);
        item.AddStock(1);
    }
    // Taking away more than is owned leaves 0, not a negative stock.
    item.AddStock(-9);
    EXPECT_EQ(item.GetStock(), 0);
}

TEST_F(ProgressRecords, CarryOverAmountsGrowInStepsUpToTheirCeiling) {
    const auto& options =
        Load(game_.hikitsugiData_, CARRY_OVERS,
             {u"id=7 type=1 cost=2 step=100 max=500", u"id=8 type=1 step=100 flag=0", u"id=10 cost=9"});
    EXPECT_EQ(options[7]->GetCost(3), 6);
    // Six steps of 100 would be 600, but the maximum holds it at 500. Option 8 has no maximum and
    // reaches 600.
    EXPECT_EQ(options[7]->GetValueText(6), u"500%");
    EXPECT_EQ(options[8]->GetValue(6), 600);
    EXPECT_EQ(options[10]->GetCost(0), 9);
    EXPECT_EQ(options[10]->GetValueText(1), u"1");
    // Option 8 is missing because its flag is 0.
    EXPECT_EQ(GetIds(HikitsugiData::GetHikitsugiData()), (Array<int>{7, 10}));
}

}  // namespace
}  // namespace quendrast::test
