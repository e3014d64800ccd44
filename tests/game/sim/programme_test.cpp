/*
 * Checks the arithmetic of a programme's life, from its parameters, audience and popularity
 * through viewer chart, income and reviews to its regular slot and its save. Most tests commission
 * a show, write its fields directly, call one calculation and compare exact numbers, so they pin
 * down rounding and limits as well as formulas. Steps that draw random numbers are repeated, and
 * the set of results is compared. The records, slots and history in game_ are shared by the shows
 * of a test, which is why several tests depend on the order of publishing.
 */
#include <set>

#include "game/sim/sim_test.h"
#include "game/sim/toushi_ctrl.h"

namespace quendrast::test {
namespace {

using sim::SaveInt;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;

class ProgrammeTest : public SimTest {
protected:
    // Area 1 has an audience of 100,000 at a cap of 20.0%, hence the 500,000 people against which
    // ratings are measured below. A best rating of 1000, that is 100.0%, cannot be beaten, so no
    // chart counts as a record unless a test lowers it.
    ProgrammeTest() {
        SaveInt(SAVEI_LAST_AREA) = 1;
        SaveInt(SAVEI_BEST_SHITYOURITSU) = 1000;
    }

    // Its popularity is 1047: levels 20, parameters 630, times 128%, topicality 100, and a good combination.
    Ref<Bangumi> MakeDecentShow() {
        const Ref<Bangumi> show = Commission();
        // The numbers fit (20 + 630 + 90) * 1.28 + 100 = 1047.2, cut to 1047, where 90 stands for
        // the good combination and 100 is a tenth of the 1000 in topicality.
        show->params_ = {400, 300, 200, 100, 0, 1000, 0, 0, 0, 0};
        show->bonusRank_ = Bangumi::BONUSRANK_GOOD;
        return show;
    }

    // It peaked at 50,000 viewers and made 40 million yen.
    Ref<Bangumi> MakeRegular(int slot) {
        const Ref<Bangumi> show = MakeDecentShow();
        show->Publish();
        show->chartSale_[2] = 50000;
        show->profit_ = 40'000'000;
        game_.bangumiHyou_[slot] = show;
        show->regularPower_ = show->GetRegularInitPower();
        return show;
    }
};

TEST_F(ProgrammeTest, ParametersStayInRangeAndRememberTheirSource) {
    const Ref<Bangumi> show = Commission();
    show->ParamUp(Bangumi::PARAM0, 9990, false);
    // Just 9 of these 50 points fit below the limit of 9999, and the talents' share is credited
    // with those 9, not with 50.
    show->ParamUp(Bangumi::PARAM0, 50, true);
    show->ParamUp(Bangumi::PARAM_TYPO, 5, false);
    show->ParamUp(Bangumi::PARAM_TYPO, -9, false);
    show->ParamUp(Bangumi::PARAM_STUDIO_NETSU, 3000, false);
    EXPECT_THAT(show->params_, ElementsAre(9999, 0, 0, 0, 0, 0, 5, 0, 2000, 0));
    EXPECT_EQ(show->paramsTalent_[Bangumi::PARAM0], 9);
    // Several parameters are still 0 here, and the first of them is returned.
    EXPECT_EQ(show->GetMinStatus(), Bangumi::PARAM1);
}

TEST_F(ProgrammeTest, AudienceComesFromTopicalityStarsAndPublicity) {
    const Ref<Bangumi> show = Commission();
    show->DecideKankyakuNum();
    EXPECT_EQ(show->GetKankyakuNum(true, true), 7);

    show->params_[Bangumi::PARAM_WADAI] = 1300;
    show->publicityNum_ = 1;
    show->publicityBonus_ = 12;
    game_.characters_[HOST]->tyuumoku_ = true;
    show->DecideKankyakuNum();
    // With both flags false, the publicity bonus of 12 and the 7 seen in the first check are left
    // out of a total of 300, which gives 281. The audience is decided again first, because the
    // inputs have changed since.
    EXPECT_EQ(show->GetKankyakuNum(false, false), 300 - 12 - 7);
    EXPECT_EQ(show->GetKankyakuNumHuman(), 60);
    EXPECT_EQ(show->GetStudioNetsu(), 1000);
}

TEST_F(ProgrammeTest, PopularityAddsUpItsTerms) {
    const Ref<Bangumi> show = MakeDecentShow();
    EXPECT_EQ(show->CalcPopularity(), 1047);
    game_.fan_.Fill(50);
    SaveInt(SAVEI_LAST_FENRO_NINNZUU) = 30000;
    show->crossTenTotal_ = 80;
    // The extra terms are added outside the 128%: fans of 50 in all ten groups give 25, the 30,000
    // visitors give 60, and the review total counts as it is.
    EXPECT_EQ(show->CalcPopularity(), 1047 + 25 + 60 + 80);
    show->kitai_ = Bangumi::KITAI_SMALL;  // replaces the better combination
    // The weaker combination fits 45 in place of 90: (20 + 630 + 45) * 1.28 + 100 = 989.6, cut to
    // 989.
    EXPECT_EQ(show->CalcPopularity(), 989 + 25 + 60 + 80);
}

TEST_F(ProgrammeTest, ChartFollowsPublicityCommercialsAndNgScenes) {
    constexpr int PEAK_VIEWERS = 52000;  // 10.4% of 500,000
    const Ref<Bangumi> show = MakeDecentShow();
    show->area_ = 1;
    show->params_[Bangumi::PARAM_TYPO] = 2;
    show->scmdHistory_.Add(game_.scommandData_[TAKE_SPONSOR]);

    std::set<std::vector<int>> shapes;
    for (int i = 0; i < 30; i++) {
        // Set again in every pass, so that all thirty charts start from the same input and differ
        // by chance alone.
        show->publicityBonus_ = 10;
        show->DecideChartSale();
        std::vector<int> percent;
        // Adding 2 makes up for fractions lost when the chart was worked out. A point of 35,878
        // viewers is 68.99% of the peak and would be cut to 68; with the 2 it reads 69.
        for (const std::int64_t viewers : show->chartSaleMax_) percent.push_back((viewers + 2) * 100 / PEAK_VIEWERS);
        shapes.insert(percent);
    }
    // Exactly two shapes may occur, and both must. They differ at the second and third points, 69
    // and 81 against 79 and 100. The dip to 69 is the sponsor's point and the drop to 84 at the
    // end comes from the NG scenes.
    EXPECT_THAT(shapes, ElementsAre(ElementsAre(45, 69, 81, 100, 69, 100, 100, 84),
                                    ElementsAre(45, 79, 100, 100, 69, 100, 100, 84)));
    EXPECT_EQ(show->chartScenario_[4].charaId_, SPONSOR);
    EXPECT_EQ(show->chartScenario_[7].type_, ChartScenario::TYPE_NG);
}

TEST_F(ProgrammeTest, HopelessShowFallsAtMostTwiceInARowAndTheExpoRescuesOnePoint) {
    game_.areaData_[0]->difficulty_ = 300;
    SaveInt(SAVEI_LAST_FENRO_NINNZUU) = 1;
    const Ref<Bangumi> show = MakeDecentShow();
    show->scmdHistory_.Add(game_.scommandData_[INVITE_MISFIT]);
    show->DecideChartSale();

    using Event = ChartScenario;
    constexpr int FLAT = Event::TYPE_MORIAGARANAKATTA;
    std::vector<int> types;
    for (const Event& event : show->chartScenario_) types.push_back(event.type_);
    // The guest appears at the third or the fourth point, hence two lists. After him both run
    // FLAT, DOWN_NONE and then NONE: the third fall in a row is withheld, and the falling starts
    // over.
    EXPECT_THAT(types, AnyOf(ElementsAre(Event::TYPE_HOUSOU_KAISHI, Event::TYPE_FENRO, Event::TYPE_GUEST_TOUJYOU, FLAT,
                                         Event::TYPE_DOWN_NONE, Event::TYPE_NONE, FLAT, Event::TYPE_DOWN_NONE),
                             ElementsAre(Event::TYPE_HOUSOU_KAISHI, Event::TYPE_FENRO, FLAT, Event::TYPE_GUEST_TOUJYOU,
                                         FLAT, Event::TYPE_DOWN_NONE, Event::TYPE_NONE, FLAT)));
}

TEST_F(ProgrammeTest, ViewersArePricedByTheirRatingBand) {
    const Ref<Bangumi> show = MakeDecentShow();
    // Before the broadcast there is nothing to average, and the result is 0.
    EXPECT_EQ(show->GetShityouritsuHeikin(), 0);
    show->Publish();
    // These are ratings of 0.9%, 3.0% and 10.4%. The price per viewer does not simply rise with
    // them: 150 yen, 50 yen, then about 133.
    const std::pair<int, int> yenForHundredViewers[] = {{4500, 15000}, {15000, 5000}, {52000, 13333}};
    for (const auto& [viewers, yen] : yenForHundredViewers) {
        show->chartSale_[0] = viewers;
        EXPECT_EQ(show->GetSaleProfit(100), yen) << viewers;
    }
    show->chartSale_[1] = 8000;
    show->chartIndex_ = 2;
    // The loop left 52,000 at the first point, so two points average 30,000 viewers, 6.0% of
    // 500,000, while the maximum stays at 10.4%.
    EXPECT_EQ(show->GetShityouritsuHeikin(), 60);
    EXPECT_EQ(show->GetShityouritsuMax(), 104);
}

TEST_F(ProgrammeTest, CriticsScoreTheParametersInTheirOwnWords) {
    const Ref<Bangumi> show = Commission();
    show->MakeCorssReview();
    EXPECT_THAT(show->CrossTen, Each(1));
    EXPECT_EQ(std::set<String>(show->CrossText.begin(), show->CrossText.end()).size(), 4u);

    // The third critic has no moods: his merit is seven times an even level.
    for (const auto& [level, score] : {std::pair(19, 1), {20, 2}, {200, 13}, {414, 19}, {690, 25}}) {
        show->params_.Fill(level);
        show->MakeCorssReview();
        EXPECT_EQ(show->CrossTen[2], score) << level;
    }
    EXPECT_EQ(show->GetDendouIriIcon(), 1);
    EXPECT_EQ(SaveInt(SAVEI_BEST_REVIEW_TENSUU), show->crossTenTotal_);
}

// Scores 1 to 5 share one pool of ten phrases: a phrase that one critic took is gone for the other three.
TEST_F(ProgrammeTest, CriticsInOneScoreGroupNeverRepeatAPhrase) {
    const Ref<Bangumi> show = Commission();
    show->params_.Fill(30);  // merits of 189 to 304: scores 3 to 5, by the critics' moods
    std::set<int> scores;
    for (int review = 0; review < 100; review++) {
        show->MakeCorssReview();
        scores.insert(show->CrossTen.begin(), show->CrossTen.end());
        ASSERT_EQ(std::set<String>(show->CrossText.begin(), show->CrossText.end()).size(), 4u)
            << show->CrossTen[0] << " " << show->CrossTen[1] << " " << show->CrossTen[2] << " " << show->CrossTen[3];
    }
    // Makes sure that the hundred reviews really met all three scores and not one of them over and
    // over.
    EXPECT_THAT(scores, ElementsAre(3, 4, 5));
}

TEST_F(ProgrammeTest, IllSuitedTalentGrowsLeast) {
    const Ref<Bangumi> show = Commission();
    show->chara_ = {HOST, MISFIT};
    // Both talents have the same ability, but the misfit's job has -1 for the genre where the
    // host's has 1. The ranges overlap at 3, so a single roll could not tell them apart; fifty
    // rolls show both ends of each.
    std::set<int> suited, misfit;
    for (int i = 0; i < 50; i++) {
        VList<int> ids, gains;
        show->MakeTalentSeityouValue(ids, gains);
        ASSERT_THAT(ids, ElementsAre(HOST, MISFIT));
        suited.insert(gains[0]);
        misfit.insert(gains[1]);
    }
    EXPECT_THAT(suited, ElementsAre(3, 4));
    EXPECT_THAT(misfit, ElementsAre(2, 3));
}

TEST_F(ProgrammeTest, RegularSlotFollowsItsPatternButSetsNoRecord) {
    const Ref<Bangumi> show = MakeRegular(0);
    for (int month = 0; month < 3; month++) show->StartRegular();
    EXPECT_THAT(show->regularSales_->Slice(0, 3), ElementsAre(25750, 23000, 28750));
    // Each month brings 4% of its viewers: 25,750 give 1030, 23,000 give 920 and 28,750 give 1150.
    EXPECT_EQ(show->regularYearUriage_, 1030 + 920 + 1150);
    EXPECT_EQ(show->regularPower_, 115 - 4);

    SaveInt(SAVEI_BEST_SHITYOURITSU) = 20;
    for (int month = 0; month < 10; month++) show->StartRegular();
    // Thirteen months have now run and the list keeps twelve, so the first month's 25,750 has
    // dropped out and the second month leads.
    EXPECT_EQ((*show->regularSales_)[0], 23000);
    EXPECT_EQ(show->GetRegularSales(), 10000);
    EXPECT_EQ(show->regularLastUriage_, 400);
    EXPECT_TRUE(show->IsSurprize());
}

TEST_F(ProgrammeTest, PoliciesCostMoreAsTheySpreadAndChangeUpkeepAndFans) {
    const Ref<Bangumi> show = MakeRegular(1);
    EXPECT_EQ(show->GetRegularIzihi(), 700);
    EXPECT_EQ(show->GetRegularHousouHoushinCost(1).value, 5);
    EXPECT_EQ(show->GetRegularHousouHoushinCost(3).value, 1500);
    // The second show is held by its slot. Its use of policy 3 raises the price of that policy for
    // the first show by 1000.
    MakeRegular(2)->regularHousouHoushin_ = 3;
    EXPECT_EQ(show->GetRegularHousouHoushinCost(3).value, 2500);

    show->regularHousouHoushin_ = 1;
    // Policy 1 makes the upkeep of 700 half as dear again.
    EXPECT_EQ(show->GetRegularIzihi(), 1050);
    show->regularHousouHoushin_ = 4;
    EXPECT_THAT(show->GetRegularFanBonus(), ElementsAre(7, 7, 5, 5, 5, 5, 0, 7, 5, 5));
}

TEST_F(ProgrammeTest, RegularProgrammeOutlastsTheHistory) {
    const Ref<Bangumi> regular = MakeRegular(0);
    for (int i = 0; i < 37; i++) MakeDecentShow()->Publish();
    ASSERT_EQ(game_.bangumiList_.Size(), 36);
    EXPECT_EQ(game_.bangumiList_[35], regular);
    // Of 38 shows published, the history keeps 36. The regular one, number 1, holds the last
    // place, so numbers 38 down to 4 fill the rest and numbers 2 and 3 are gone.
    EXPECT_EQ(game_.bangumiList_[34]->number_, 4);
}

TEST_F(ProgrammeTest, RemakeTakesOverASlotOnlyIfItsOriginalStillHasOne) {
    const Ref<Bangumi> original = MakeRegular(2);
    original->StartRegular();
    const auto publishRemake = [&] {
        const Ref<Bangumi> remake = MakeDecentShow();
        // The link has to be set before Publish, which is where the slot changes hands.
        remake->regularBangumiSaihen_ = original;
        remake->Publish();
        return remake;
    };
    const Ref<Bangumi> heir = publishRemake();
    EXPECT_EQ(heir->GetRegularZikantai(), 2);
    EXPECT_EQ(heir->GetRegularSales(), original->GetRegularSales());
    EXPECT_TRUE(heir->regularSaikaiJunnbi_);
    EXPECT_TRUE(original->IsRegularFinish());

    const Ref<Bangumi> latecomer = publishRemake();
    // The original gave its slot to the heir, so the second remake gets none and even loses its
    // link to the original.
    EXPECT_FALSE(latecomer->IsRegular() || latecomer->IsRegularFinish() || latecomer->regularBangumiSaihen_);
    original->StopRegular();
    EXPECT_EQ(original->regularState_, Bangumi::REGULAR_STATE_WAIT);
}

TEST_F(ProgrammeTest, SaveKeepsAProgrammeInEachState) {
    SaveInt(SAVEI_SAVEDATA_VERSION) = 1;
    const Ref<Bangumi> original = MakeRegular(0);
    OpenStudio();
    Place(PIANO, 16, 16);
    const Ref<Bangumi> show = MakeDecentShow();
    show->name_ = u"朝の体操";
    show->regularBangumiSaihen_ = original;
    show->scmdHistory_.Add(game_.scommandData_[TAKE_SPONSOR]);
    show->UpdateKeikenTask();
    show->RecordBuildInfo();

    const Ref<Bangumi> loaded = LoadBangumi(Save(*show));
    // The reference must lead back to the very object that is in the game, not to a copy of it.
    EXPECT_EQ(loaded->regularBangumiSaihen_, original);
    EXPECT_EQ(loaded->experienceTask_, show->experienceTask_);
    EXPECT_EQ(loaded->GetSponsorNum(), 1);
    // The piano alone is listed, although OpenStudio has also put up the stage walls as buildings.
    EXPECT_THAT(loaded->buildInfo_[BUILDINFO_TYPE_BUILDING], ElementsAre(ElementsAre(0, PIANO, 16, 16, DIR_UP)));

    show->Publish();
    for (const int state : {Bangumi::STATE_PRE_SALE, Bangumi::STATE_ENDSALE, Bangumi::STATE_BACKNUMBER}) {
        show->state_ = state;
        EXPECT_EQ(LoadBangumi(Save(*show))->chartSaleMax_, show->chartSaleMax_);
    }

    const Bytes saved = Save(*show);
    SaveInt(SAVEI_SAVEDATA_VERSION) = 0;  // such a save lacks the last field
    // The bytes were written under version 1, so the last four are cut off. LoadBangumi also
    // checks that nothing is left unread, so reading one field too many or too few would show.
    EXPECT_EQ(LoadBangumi(saved.Slice(0, saved.Size() - 4))->name_, show->name_);
}

TEST_F(ProgrammeTest, InvestmentsStopAtTheirMaximum) {
    SaveInt(SAVEI_LAST_AREA) = 0;
    // With area 0 reached, the offer concerns the next one: 20.0% is the cap=200 of area 1, while
    // the price of 700 is the cost given with area 0.
    EXPECT_EQ(ToushiCtrl::GetValueText(ToushiCtrl::TYPE_HOUSOU_AREA, true), u"20.0%");
    EXPECT_EQ(ToushiCtrl::GetCost(ToushiCtrl::TYPE_HOUSOU_AREA), 700);

    SaveInt(SAVEI_CM_NUM) = 5;
    EXPECT_EQ(ToushiCtrl::GetCost(ToushiCtrl::TYPE_CM), 50000);
    for (int i = 0; i < 2; i++) ToushiCtrl::LevelUp(ToushiCtrl::TYPE_CM);
    EXPECT_EQ(ToushiCtrl::GetName(ToushiCtrl::TYPE_CM, true), u"Lv.MAX");

    Load(game_.trainingData_, TRAININGS, {u"id=0 level=1", u"id=1 level=2 levelCost=30", u"id=2 level=2"});
    SaveInt(SAVEI_KYOUIKU_LEVEL) = 1;
    EXPECT_EQ(ToushiCtrl::GetCost(ToushiCtrl::TYPE_KYOUIKU), 30);
    ToushiCtrl::LevelUp(ToushiCtrl::TYPE_KYOUIKU);
    // No training loaded above has a level beyond 2, so one step from level 1 reaches the top.
    EXPECT_TRUE(ToushiCtrl::IsMax(ToushiCtrl::TYPE_KYOUIKU));
    EXPECT_EQ(ToushiCtrl::GetValue(ToushiCtrl::TYPE_KYOUIKU, true), 2);
}

}  // namespace
}  // namespace quendrast::test
