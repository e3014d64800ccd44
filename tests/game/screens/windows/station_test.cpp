// The windows about the timetable, the company and the talents.

#include "game/screens/windows/window_test.h"

namespace quendrast::test {
namespace {

using StationWindows = WindowTest;

TEST_F(StationWindows, AnAgencyThatGainsTwoLevelsAtOncePaysEachOfThem) {
    ZimusyoData& agency = *Game().zimusyoData_[0];
    for (int step = 0; step < 2; step++)
        agency.shinmitsudoScript_[step] = MakeRef<Script>(Script{{SCR_MONEY, 100 << step}});
    agency.level_ = 2;
    const std::int64_t before = Game().GetMoney();

    for (const int paid : {100, 300}) {
        const auto report = MakeRef<SubForm>(SubForm::TYPE_ZIMUSYO_SHINMITSUDO_UP);
        report->zimusyo_ = &agency;
        PressUntilClosed(Open(report));
        EXPECT_EQ(Game().GetMoney(), before + paid);
    }
}

TEST_F(StationWindows, OnlyAChangeOfPolicyCostsPointsAndTheItem) {
    ItemData& memo = *Game().itemData_[ItemData::ITEMID_HOUSOU_HOUSHIN];
    const Ref<Bangumi> programme = Game().bangumiHyou_[0] = MakeRef<Bangumi>()->Init();
    memo.stock_ = 2;
    Game().AddPoint(50);
    const int before = Game().GetPoint();

    for (int visit = 0; visit < 2; visit++) {
        const auto window = MakeRef<SubForm>(SubForm::TYPE_BANGUMI_HOUSOU_HOUSHIN);
        window->bangumi_ = programme;
        window->item_ = &memo;
        window->select_ = Bangumi::REGULAR_HOUSOU_HOUSHIN2;
        PressUntilClosed(Open(window));
        EXPECT_EQ(programme->regularHousouHoushin_, Bangumi::REGULAR_HOUSOU_HOUSHIN2);
        EXPECT_EQ(Game().GetPoint(), before - 5);
        EXPECT_EQ(memo.stock_, 1);
    }
    Game().bangumiHyou_[0] = nullptr;
}

TEST_F(StationWindows, AListWithNothingToChooseIgnoresSelectAndCanBeLeft) {
    for (ItemData& item : Game().itemData_) item.state_ = ItemData::STATE_UNFINDED;
    for (AwardData& award : Game().awardData_) award.state_ = AwardData::STATE_COMPLETE;

    for (const int type : {SubForm::TYPE_SHOP, SubForm::TYPE_SHOP_LIST, SubForm::TYPE_AWARD_INFO,
                           SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER}) {
        const Ref<SubForm> window = Open(type);
        for (int press = 0; press < 30; press++) Select();
        ASSERT_EQ(Top<SubForm>(), window) << type;
        GoBack();
        EXPECT_FALSE(IsOpen(window)) << type;
        Game().RemoveAllSubForms();
        RunFrames(2);
    }
}

TEST_F(StationWindows, KnowledgeComesFromTheStrongestValuesThatTheRunHasUnlocked) {
    const auto window = MakeRef<SubForm>(SubForm::TYPE_ITEM_HENGE);
    const Ref<Bangumi> programme = window->bangumi_ = MakeRef<Bangumi>()->Init();
    programme->housouNum_ = 30;
    const FixedArray values{100, 5000, 50, 300};
    for (const int param : Bangumi::MAIN_PARAMS) programme->params_[param] = values[param];

    PressUntilClosed(Open(window));
    EXPECT_EQ(window->list3_, (Array<int>{0, 20, 500, 0, 40}));
}

}  // namespace
}  // namespace quendrast::test
