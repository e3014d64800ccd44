/*
 * Checks the records around a programme: awards, rival articles, themes, viewers' letters and
 * scouted locations. The tests set the parameters of one Bangumi by hand and let the records judge
 * it, without running a production. The letters keep their effect and gauges in static members of
 * YoubouData, so every InitEffect replaces what the one before it left.
 */
#include "game/data/record_test.h"
#include "game/sim/programmes/bangumi.h"

namespace quendrast::test {
namespace {

class ProgrammeRecords : public RecordTest {
protected:
    ProgrammeRecords() {
        // Genre 0 is open to all six awards and genre 1 to none, so each row can be judged a
        // second time with only the genre changed.
        Load(game_.genruData_, GENRES, {u"id=0 awards=1,1,1,1,1,1", u"id=1 awards=0,0,0,0,0,0"});
        Load(game_.awardData_, AWARDS, {u"id=0", u"id=1", u"id=2", u"id=3", u"id=4", u"id=5"});
    }

    Bangumi bangumi_;
};

TEST_F(ProgrammeRecords, AwardsAskForMoreWithEveryWin) {
    const struct {
        int award, wins;
        Array<int> params;
        bool qualifies;
    } cases[] = {
        {0, 0, {40, 0, 100, 0, 0}, true},
        {0, 0, {500, 0, 99, 0, 0}, false},
        {0, 1, {40, 0, 100, 0, 0}, false},
        {1, 2, {0, 0, 180, 300, 0}, true},
        {1, 2, {0, 0, 300, 180, 0}, false},
        {2, 4, {360, 600, 0, 0, 0}, false},
        {2, 9, {360, 600, 0, 0, 0}, true},
        {AwardData::ID_SEMIGP, 0, {300, 0, 0, 200, 29}, true},
        {AwardData::ID_SEMIGP, 0, {300, 0, 0, 200, 30}, false},
        {AwardData::ID_TYPO, 0, {0, 0, 0, 0, 30}, true},
        {AwardData::ID_TYPO, 0, {0, 0, 0, 0, 19}, false},
        {AwardData::ID_GRANDPRIX, 7, {600, 500, 500, 500, 9}, true},
        {AwardData::ID_GRANDPRIX, 0, {600, 500, 499, 500, 9}, false},
    };
    bangumi_.bonusRank_ = Bangumi::BONUSRANK_GOOD;
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        AwardData& award = *game_.awardData_[row.award];
        award.prizeCount_ = row.wins;
        bangumi_.params_ = row.params;
        bangumi_.genru_ = 0;
        EXPECT_EQ(award.CheckPrizeWinner(bangumi_), row.qualifies);
        bangumi_.genru_ = 1;
        EXPECT_FALSE(award.CheckPrizeWinner(bangumi_));
    }
}

TEST_F(ProgrammeRecords, AwardsScoreWhatTheyJudgeAndStayWithdrawn) {
    // Each value has its own decimal place, so a score shows which parameters went into it: 101 is
    // the first and the third, 1100 the third and the fourth, and 1111 the first four.
    bangumi_.params_ = {1, 10, 100, 1000, 7};
    Array<int> scores;
    for (const AwardData& award : game_.awardData_) scores.Add(award.GetScore(bangumi_));
    EXPECT_EQ(scores, (Array<int>{101, 1100, 11, 1111, 7, 1111}));

    AwardData& award = *game_.awardData_[0];
    award.ChangeState(AwardData::STATE_COMPLETE);
    award.prizeYear_[9] = 4;
    award.prizeName_[9] = u"朝の番組";
    Restore(award, Save(award));
    // Finding an award that is already complete must not set it back, so the count below stays at
    // 1.
    award.Find();
    EXPECT_EQ(AwardData::GetCompleteNum(), 1);
    EXPECT_EQ(award.prizeYear_[9], 4);
    EXPECT_EQ(award.prizeName_[9], u"朝の番組");
}

TEST_F(ProgrammeRecords, ARivalGivesUpANameThatThePlayerHasTaken) {
    const ArticleData& rival = *Load(game_.articleData_, ARTICLES, {u"id=0 publisher=1"})[0];
    EXPECT_EQ(rival.GetPublisherName(), u"ｼﾞﾊﾟﾝｸﾞTV");
    // The name differs from the rival's by a prefix, lower-case letters and a trailing space, and
    // still counts as taken.
    game_.save_->strs[SAVES_NAME] = u"新ｼﾞﾊﾟﾝｸﾞtv ";
    EXPECT_EQ(rival.GetPublisherName(), u"いただきテレビ");
}

TEST_F(ProgrammeRecords, ThemesCountSeenCombinationsAndCostDoubleInABoom) {
    ThemeData& theme = *Load(game_.themeData_, THEMES, {u"id=4 cost=30 bonus=99,-2,0,0 slots=1,0,0,-1 flag=1"})[4];
    // Genre 1 stays unseen. Its bonus can still be named, but the bad combinations count 0, while
    // the two seen zeros make the normal ones 2.
    theme.findGenruBonus_ = {true, false, true, true};
    EXPECT_EQ(theme.GetGenruBonusName(0), u"独創的");
    EXPECT_EQ(theme.GetGenruBonusName(1), u"悪い");
    EXPECT_EQ(ThemeData::GetKumiawaseNum(Bangumi::BONUSRANK_DOKUSOUTEKI), 1);
    EXPECT_EQ(ThemeData::GetKumiawaseNum(Bangumi::BONUSRANK_NORMAL), 2);
    EXPECT_EQ(ThemeData::GetKumiawaseNum(Bangumi::BONUSRANK_BAD), 0);
    EXPECT_EQ(theme.zikantaiAisyou_[3], -1);

    EXPECT_EQ(theme.GetCost(), 30);
    // A theme is in a boom when its id is in this list.
    game_.boomTheme_ = {4};
    EXPECT_EQ(theme.GetCost(), 60);
}

TEST_F(ProgrammeRecords, ALetterSharesItsScoreAmongItsTargets) {
    const auto& letters =
        Load(game_.youbouData_, LETTERS, {u"id=0 targets=100,0,0,200", u"id=1 targets=1,1,0,1", u"id=2"});
    // Each target above zero carries an equal share of 100, however large it is. Letter 0 has two:
    // 50 of 100 earns half of its 50, and 400 of 200 is capped at the full 50, giving 25 and then
    // 75. Letter 1 meets three targets and climbs through 33 and 66 to 100.
    bangumi_.params_ = {50, 9, 0, 400};
    const auto scoreSteps = [&](int id) {
        YoubouData::InitEffect(*letters[id], bangumi_);
        // EFFECT is shared by all letters, so the points are copied out before the next call
        // overwrites them.
        Array<int> steps;
        for (const YoubouData::Effect& entry : YoubouData::EFFECT) steps.Add(entry[YoubouData::EFF_POINT]);
        EXPECT_EQ(letters[id]->recordPoint_, steps[steps.Size() - 1]);
        return steps;
    };
    EXPECT_EQ(scoreSteps(0), (Array<int>{0, 0, 0, 25, 0, 75, 75}));
    EXPECT_EQ(scoreSteps(1), (Array<int>{0, 0, 0, 33, 0, 66, 0, 100, 100}));
    EXPECT_EQ(YoubouData::EFFECT_TEXT.LastElement(), u"視聴者に満足してもらえました！");
    EXPECT_EQ(scoreSteps(2), (Array<int>{0, 0, 0}));
}

TEST_F(ProgrammeRecords, TheLastGaugeFadesInFillsAndFadesOut) {
    bangumi_.params_ = {80};
    YoubouData::InitEffect(*Load(game_.youbouData_, LETTERS, {u"id=0 targets=100"})[0], bangumi_);
    const auto play = [](int frames) {
        while (frames-- > 0) YoubouData::Update();
        return YoubouData::tmpgauge_[0].shown;
    };
    // Step 3 is the gauge of the only target, after the three opening steps that score 0.
    YoubouData::EFFECT_INDEX = 3;
    YoubouData::StartFeedIn();
    // The gauge stays at 0 for 16 frames, then rises by 4 a frame: 40 after ten and 80 after
    // twenty. It holds for 14 more, and the fade-out is reported on frame 50 but no longer on
    // frame 51.
    EXPECT_EQ(play(16), 0);
    EXPECT_EQ(play(10), 40);
    EXPECT_FALSE(YoubouData::IsFeedOut());
    EXPECT_EQ(play(10 + 14), 80);
    EXPECT_TRUE(YoubouData::IsFeedOut());
    play(1);
    EXPECT_FALSE(YoubouData::IsFeedOut());
}

TEST_F(ProgrammeRecords, AScoutedLocationLeavesTheScoutingListForTheVtrs) {
    Load(game_.characters_, PEOPLE, {u"id=0"});
    const auto& locations =
        Load(game_.rokehanData_, LOCATIONS, {u"id=1 talents=0 shares=0,40,0,60 flag=1", u"id=0 flag=1", u"id=2"});
    locations[0]->value_ = 99;
    // A value of 100 completes the scouting, so 99 keeps location 0 on both lists. Location 2,
    // without the flag, is on neither.
    locations[1]->value_ = 100;
    EXPECT_EQ(GetIds(RokehanData::GetRokehanList()), Array<int>{0});
    EXPECT_EQ(GetIds(RokehanData::GetRokehanVTRList()), (Array<int>{1, 0}));
    EXPECT_EQ(locations[1]->GetVTREikyou(), (Vector<ParamValue>{{1, 40}, {3, 60}}));

    // The location needs its talent, person 0, to be found first.
    EXPECT_FALSE(locations[1]->IsEnable());
    game_.characters_[0]->ChangeState(Character::STATE_FINDED);
    EXPECT_TRUE(locations[1]->IsEnable());
}

}  // namespace
}  // namespace quendrast::test
