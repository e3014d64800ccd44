/*
 * Checks single rules of the game state on the small game: money, fans, recruitment, trends,
 * offices, furniture, dates and the error log. Tests write the fields of game_ or the saved
 * integers directly, call the rule and compare what it returns or leaves behind. Calls within a
 * test build on each other, so their order matters, and drawn amounts are checked as ranges.
 */
#include "core/io/output_stream.h"
#include "game/sim/maps/building.h"
#include "game/sim/maps/map.h"
#include "game/sim/maps/map_chip.h"
#include "game/state/record_store_resume.h"
#include "game/state/small_game.h"
#include "game/state/trend_word.h"
#include "storage/data_streams.h"

namespace quendrast {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::UnorderedElementsAre;

class Rules : public SmallGameTest {};

TEST_F(Rules, MoneyIsBookedInBothTermsAndMayRunOut) {
    // The game starts with 5000. The balance goes to 5200, then -800, then -750 with the last 50,
    // so spending is not stopped at zero.
    EXPECT_EQ(game_.AddMoney(200, REPORT_PRIZE), 5200);
    EXPECT_EQ(game_.SubMoney(6000, REPORT_STAFF), -800);
    game_.AddMoney(50, REPORT_NONE);
    for (const auto& term : game_.recordReports_) {
        EXPECT_THAT(term[REPORTTYPE_IN], ElementsAre(200, 0, 0, 0, 0, 0, 0));
        EXPECT_THAT(term[REPORTTYPE_OUT], ElementsAre(0, 0, 6000, 0, 0, 0, 0));
    }
    // 200 - 6000 + 50 = -5750: money booked under REPORT_NONE appears in no report column but
    // still counts towards the year's profit.
    EXPECT_EQ(game_.save_->lngs[SAVEL_YEAR_PROFIT], -5750);
    // A cost of 0 can be met even in debt.
    EXPECT_TRUE(game_.CheckMoney(0));
    EXPECT_FALSE(game_.CheckMoney(1));

    // With the ending flag set the high score is frozen: the balance climbs to 89250, but the
    // earlier peak of 5200 stays.
    Saved(SAVEI_ENDING) = 1;
    game_.AddMoney(90'000);
    EXPECT_EQ(game_.GetMoneyHighScore(), 5200);

    EXPECT_EQ(game_.AddPoint(5000), 999);
    EXPECT_EQ(game_.SubPoint(5000), 0);
}

TEST_F(Rules, FanChangesKeepEveryGroupWithinItsLimits) {
    EXPECT_THAT(game_.ChangeSubscribers(2)->list1_, Each(AllOf(Ge(5), Le(19))));
    EXPECT_THAT(game_.ChangeSubscribersPercent(10)->list1_, Each(AllOf(Ge(3), Le(5))));
    EXPECT_FALSE(game_.ChangeSubscribersUpDown(-3));

    game_.fan_.Fill(600);
    // The percentage is exact at this size, 600 * 10 / 100 = 60, while the two calls after it draw
    // their amounts from a range.
    EXPECT_THAT(game_.ChangeSubscribersPercent(-10)->list1_, Each(-60));
    EXPECT_THAT(game_.ChangeSubscribersUpDown(-3)->list1_, Each(AllOf(Ge(-4), Le(-2))));
    EXPECT_THAT(game_.ChangeSubscribers(-1)->list1_, Each(AllOf(Ge(-33), Le(-12))));
    EXPECT_EQ(game_.GetFanRank(), 6);

    game_.fan_.Fill(999);
    // Groups already at 999 have no room to grow, and the result is null, not a list of zeros.
    EXPECT_FALSE(game_.ChangeSubscribers(2));
}

TEST_F(Rules, ARecruitmentDrawsOnItsOwnBandAndThenOnLowerOnes) {
    // The order is part of the rule here: the applicant from the requested band comes before the
    // one from a lower band.
    EXPECT_THAT(game_.GetRecruitList(5, 3), ElementsAre(FIRST_APPLICANT + 1, FIRST_APPLICANT));

    Saved(SAVEI_YEAR) = 2;
    EXPECT_THAT(game_.GetRecruitList(15, 9),
                UnorderedElementsAre(FIRST_APPLICANT, FIRST_APPLICANT + 1, FIRST_APPLICANT + 2));

    Character& mascot = *game_.characters_[FIRST_APPLICANT + 3];
    mascot.flag_ |= Character::FLAG_TUMBRO;
    mascot.new_ = true;
    // This applicant is in neither list above. Once flagged and new it must be listed, and
    // Times(1) makes sure that it is not entered twice.
    EXPECT_THAT(game_.GetRecruitList(0, 1), testing::Contains(mascot.id_).Times(1));
}

TEST_F(Rules, TheTrendRankingCopesWithFewTalents) {
    game_.boomTheme_ = {1};
    const Vector<TrendWord> ranking = game_.GetTrendList();
    ASSERT_EQ(ranking.Size(), 2 + 1 + 2 * 4);
    for (const TrendWord& word : ranking) {
        if (word.chara_ != game_.characters_[NEWCOMER]) continue;
        EXPECT_NE(word.text_, word.chara_->name_);
    }
}

TEST_F(Rules, TrophiesMoveWithTheOffice) {
    game_.map_->Build(ChipModel::ID_TROPY_P2, 29, 19, true);
    game_.awardData_[1]->model_ = PLANT;
    game_.ChangeOfficeLevel(1);
    EXPECT_EQ(game_.map_->data_, game_.mapData_[1]);
    // The trophy was built at (29, 19) and turns up at the place it has in the new office. A
    // single building on the map shows that it was moved, not copied.
    EXPECT_EQ(game_.map_->GetCell(17, 18)->GetModelId(), ChipModel::ID_TROPY_P2);
    EXPECT_EQ(game_.map_->buildings_.Size(), 1);
}

TEST_F(Rules, FurnitureAtTheEdgeOfTheMapCanBeWalkedUpTo) {
    game_.chipModels_[SOFA]->sizeWidth_ = 2;
    game_.map_->Build(SOFA, 1, 0, true);
    RouteGrid grid(32, Array<RouteNode>(32));
    EXPECT_FALSE(game_.GetLowestMapChip(grid, 1, 0));

    // The grid is indexed by y first, so these are the cells (2, 0) and (0, 1). The cheaper one
    // lies below (0, 0), which is therefore the part of the sofa to walk up to. Neighbours at y =
    // -1 do not exist and must be skipped.
    grid[0][2].flag_ = grid[1][0].flag_ = RouteNode::FLAG_FIX;
    grid[0][2].cost_ = 20;
    grid[1][0].cost_ = 10;
    EXPECT_EQ(game_.GetLowestMapChip(grid, 1, 0), game_.map_->GetCell(0, 0).get());
}

// A date's hour and minute are those the clock shows, and a part left at 0 is not compared.
TEST_F(Rules, ADateConditionReadsTheClockOfTheShownDay) {
    const struct {
        // The date packs week * 10,000 + hour * 100 + minute. The time counts ticks within the
        // week, whose six hours make TIME_WEEK / 6 one hour: week 2 starts at 12:00, so half of it
        // gives 15:00.
        int week, time, date;
        bool reached;
    } cases[] = {
        {1, 0, 100, true},                                      // 6:00 is past 1:00
        {4, 0, 100, false},                                     // midnight is not
        {4, TIME_WEEK / 6, 100, true},                          // 1:00
        {4, TIME_WEEK / 6 - 4, 100, false},                     // 0:59:59
        {3, TIME_WEEK - 1, 2359, true},                         // 23:59
        {2, TIME_WEEK / 2, 1530, false},                        // 15:00
        {2, TIME_WEEK / 2 + 30 * TIME_MINUTE * 4, 1530, true},  // 15:30
        {2, 0, 10'000 * 2 + 1200, true},                        // week 2 at noon
        {2, 0, 10'000 * 2 + 1201, false},
        {1, 0, 0, true},
    };
    for (const auto& c : cases) {
        Saved(SAVEI_WEEK) = c.week;
        Saved(SAVEI_TIME) = c.time;
        EXPECT_EQ(game_.CheckTermScript(Array<int>{0, TERM_DATE, c.date}, nullptr), c.reached)
            << "week " << c.week << " time " << c.time << " date " << c.date;
    }
}

TEST_F(Rules, TheErrorLogKeepsItsNewestText) {
    game_.AddErrorLog(String(1000, u'a'));
    game_.AddErrorLog(String(100, u'b'));
    ASSERT_TRUE(game_.LoadSystem());
    // The log holds 1024 characters: 1000 + 100 is 76 too many, so 924 of the oldest remain.
    // Reloading without an explicit save shows that AddErrorLog stores the text itself.
    EXPECT_EQ(game_.sysSave_->strs[SYSSAVES_ERROR], String(924, u'a') + String(100, u'b'));
}

TEST_F(Rules, AWriteThatWasNeverRetriedIsNotReportedAsRescued) {
    // With these resources gone before the call, the handler must return false, since true would
    // claim that the record had been written after all.
    game_.resCom_ = game_.resHead_ = game_.resBody_ = game_.resGame_ = nullptr;
    ByteArrayOutputStream bytes;
    DataOutputStream record(bytes);
    EXPECT_FALSE(RecordStoreResume().OnWriteRecordError(record, IOException()));
}

}  // namespace
}  // namespace quendrast
