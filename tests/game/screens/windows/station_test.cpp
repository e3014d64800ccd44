// The windows about the timetable, the company and the talents.

#include "game/screens/subwindow/kits/regulars.h"
#include "game/screens/subwindow/schedule/timetable.h"
#include "game/screens/windows/window_test.h"
#include "game/sim/support.h"

namespace quendrast::test {
namespace {

using StationWindows = WindowTest;
using sim::ToRating;
using sim::ToViewers;
using windows::SaveInt;

// The newest window of that type on the stack.
Ref<SubForm> FindWindow(int type) {
    const FormManager& forms = FormManager::GetInstance();
    // The search runs down from the highest index, so the window pushed last wins when two of one
    // type are open. The cast gives null for a form of another class and the loop passes over it.
    // With no match the result is null, which callers must check.
    for (int i = forms.GetFormsNum() - 1; i >= 0; i--) {
        if (const auto window = RefCast<SubForm>(forms.GetForm(i)); window && window->type_ == type) return window;
    }
    return nullptr;
}

TEST_F(StationWindows, AnAgencyThatGainsTwoLevelsAtOncePaysEachOfThem) {
    // The agency's level is raised to 2 once, before any report opens. The two payments then have
    // to come from opening the report twice, each time paying the script of the next level not yet
    // reported.
    ZimusyoData& agency = *Game().zimusyoData_[0];
    for (int step = 0; step < 2; step++)
        agency.shinmitsudoScript_[step] = MakeRef<Script>(Script{{SCR_MONEY, 100 << step}});
    agency.level_ = 2;
    const std::int64_t before = Game().GetMoney();

    // The figures are running totals over the starting money. The first report pays 100 << 0 =
    // 100. The second pays 100 << 1 = 200, which makes 300 in all.
    for (const int paid : {100, 300}) {
        const auto report = MakeRef<SubForm>(SubForm::TYPE_ZIMUSYO_SHINMITSUDO_UP);
        report->zimusyo_ = &agency;
        PressUntilClosed(Open(report));
        EXPECT_EQ(Game().GetMoney(), before + paid);
    }
}

// The price is due for any choice; only a change says so and uses the memo.
TEST_F(StationWindows, ChoosingAPolicyCostsItsPriceAndOnlyAChangeUsesTheItem) {
    ItemData& memo = *Game().itemData_[ItemData::ITEMID_HOUSOU_HOUSHIN];
    const Ref<Bangumi> programme = Game().bangumiHyou_[0] = MakeRef<Bangumi>()->Init();
    // Two in stock lets the second visit prove that nothing is used up: a wrongly used memo would
    // leave 0, not 1.
    memo.stock_ = 2;
    Game().AddPoint(50);
    const int before = Game().GetPoint();

    // The programme outlives both visits. The first changes its policy, so a message opens and the
    // stock falls from 2 to 1. The second picks the policy it already has, so no message opens and
    // the stock stays at 1, yet another 5 points go: 5 after one visit, 10 after two.
    for (int visit = 1; visit <= 2; visit++) {
        const auto window = MakeRef<SubForm>(SubForm::TYPE_BANGUMI_HOUSOU_HOUSHIN);
        window->bangumi_ = programme;
        window->item_ = &memo;
        window->select_ = Bangumi::REGULAR_HOUSOU_HOUSHIN2;
        Open(window);
        Select();
        EXPECT_FALSE(IsOpen(window)) << visit;
        const Ref<SubForm> message = Top<SubForm>();
        EXPECT_EQ(message != nullptr, visit == 1) << visit;
        if (message) PressUntilClosed(message);
        EXPECT_EQ(programme->regularHousouHoushin_, Bangumi::REGULAR_HOUSOU_HOUSHIN2) << visit;
        EXPECT_EQ(Game().GetPoint(), before - 5 * visit) << visit;
        EXPECT_EQ(memo.stock_, 1) << visit;
    }
    Game().bangumiHyou_[0] = nullptr;
}

TEST_F(StationWindows, TheHintUnderAWonTrophyStandsAPixelAboveTheNoticeOfNoneWon) {
    for (AwardData& award : Game().awardData_) award.state_ = AwardData::STATE_UNFINDED;
    for (const int id : {AwardData::ID_0, AwardData::ID_1}) Game().awardData_[id]->state_ = AwardData::STATE_FINDED;
    Game().awardData_[AwardData::ID_0]->prizeCount_ = 1;
    // Gives the vertical middle of a drawn text, so that texts of different height can be
    // compared. A text that is not on the screen gives -1, which the checks for a value above 0
    // turn into a failure.
    const auto middleOf = [this](StringView text) {
        const auto found = std::ranges::find(GetTexts(), text, &desktop::DrawnText::text);
        return found == GetTexts().end() ? -1.0f : found->y + found->height / 2;
    };

    const Ref<SubForm> window = Open(SubForm::TYPE_AWARD_INFO);
    // The hint is read while the cursor is on the first trophy, which has a prize. Moving the
    // cursor to the second replaces the text, so both positions must be taken in this order, with
    // a frame drawn between them.
    const float hint = middleOf(u"Select to put it on show");
    window->select_ = 1;
    RunFrames(1);
    const float notice = middleOf(u"Not won yet");
    ASSERT_GT(hint, 0);
    ASSERT_GT(notice, 0);
    // The quotient is the size of one game pixel in window pixels. The difference is positive
    // because y grows downwards and the hint stands higher.
    EXPECT_EQ(notice - hint, desktop::DEFAULT_WINDOW_SIZE.width / windows::SCREEN_SIZE);
}

TEST_F(StationWindows, AListWithNothingToChooseIgnoresSelectAndCanBeLeft) {
    for (ItemData& item : Game().itemData_) item.state_ = ItemData::STATE_UNFINDED;
    for (AwardData& award : Game().awardData_) award.state_ = AwardData::STATE_COMPLETE;

    for (const int type : {SubForm::TYPE_SHOP, SubForm::TYPE_SHOP_LIST, SubForm::TYPE_AWARD_INFO,
                           SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER}) {
        const Ref<SubForm> window = Open(type);
        // Many presses are sent because one might be swallowed or might only start something. The
        // window still has to be the top one afterwards, with nothing opened over it.
        for (int press = 0; press < 30; press++) Select();
        ASSERT_EQ(Top<SubForm>(), window) << type;
        GoBack();
        EXPECT_FALSE(IsOpen(window)) << type;
        // Clears whatever is left, so that the next type opens over a bare studio screen and the
        // check of the top window means the same for it.
        Game().RemoveAllSubForms();
        RunFrames(2);
    }
}

TEST_F(StationWindows, KnowledgeComesFromTheStrongestValuesThatTheRunHasUnlocked) {
    const auto window = MakeRef<SubForm>(SubForm::TYPE_ITEM_HENGE);
    const Ref<Bangumi> programme = window->bangumi_ = MakeRef<Bangumi>()->Init();
    programme->housouNum_ = 30;
    const FixedArray values{100, 5000, 50, 300};
    // The parameter's own number is the index on both sides, so the entries of MAIN_PARAMS have to
    // stay within the four values given above.
    for (const int param : Bangumi::MAIN_PARAMS) programme->params_[param] = values[param];

    PressUntilClosed(Open(window));
    // The window has closed by now, but the local reference keeps it alive and its list can still
    // be read.
    EXPECT_EQ(window->list3_, (Array<int>{0, 20, 500, 0, 40}));
}

TEST_F(StationWindows, BuyingTheLastItemOnSaleLeavesAnEmptyListThatOnlyBackLeaves) {
    for (ItemData& item : Game().itemData_) item.state_ = ItemData::STATE_UNFINDED;
    // With all items hidden, this one becomes the whole range of the shop. It must not be one that
    // can be bought without limit, since such an item would stay on the list after the purchase
    // and the list would never empty.
    ItemData& item = *Game().itemData_.First([](const ItemData& record) {
        return record.category_ == ItemData::CATEGORY_ITEM && record.Check(ItemData::FLAG_SALE) &&
               !record.CheckBuyInfinity();
    });
    item.state_ = ItemData::STATE_FINDED;

    for (const int type : {SubForm::TYPE_SHOP, SubForm::TYPE_SHOP_LIST}) {
        // The first window leaves one in stock, so the count goes back to 0 before the second
        // sells the same item again.
        item.stock_ = 0;
        const std::int64_t price = item.GetPrice();
        // Adding the exact price guarantees that the purchase can be paid, whatever a new game
        // starts with.
        Game().AddMoney(price);
        const std::int64_t before = Game().GetMoney();
        const Ref<SubForm> window = Open(type);
        ASSERT_EQ(window->list1_.Size(), 1) << type;
        // The presses carry the purchase through and then go on against the emptied list. A stock
        // of exactly 1 and a single price paid show that the surplus presses bought nothing more.
        for (int press = 0; press < 30; press++) Select();
        EXPECT_TRUE(window->list1_.IsEmpty()) << type;
        EXPECT_EQ(item.stock_, 1) << type;
        EXPECT_EQ(Game().GetMoney(), before - price) << type;
        ASSERT_EQ(Top<SubForm>(), window) << type;
        GoBack();
        RunFrames(5);
        EXPECT_FALSE(IsOpen(window)) << type;
        Game().RemoveAllSubForms();
        RunFrames(2);
    }
}

// The keys of the frame in which the table hears that a regular has ended still count: the arrow moves the cursor
// onto the other regular, and select opens the list for the emptied slot.
TEST_F(StationWindows, TheFrameInWhichARegularEndsStillTakesTheKeys) {
    // The key pressed, then what the table must show after that one frame: the place of its
    // cursor, and the type of the dialog it has opened, or -1 for none.
    struct KeyCase {
        int key;
        int cursor;
        int opened;
    };
    const FixedArray<KeyCase, 2> presses{{
        {host::key::DOWN, 1, -1},
        {host::key::RETURN, 0, SubForm::TYPE_BANGUMI_HYOU_BACKNUMBER},
    }};
    for (const KeyCase& press : presses) {
        for (int slot = 0; slot < 2; slot++) {
            const Ref<Bangumi> regular = MakeRef<Bangumi>()->Init();
            regular->StartDevelop(0, 0, 0, 0, -1, {Character::GetTalentList(true).FirstElement()->id_}, -1);
            Game().bangumiList_.Add(regular);
            Game().bangumiHyou_[slot] = regular;
        }
        // Held separately because the slot lets go of the programme when it ends, and its state is
        // checked after that.
        const Ref<Bangumi> ended = Game().bangumiHyou_[0];
        const Ref<SubForm> table = Open(SubForm::TYPE_BANGUMI_HYOU);
        ASSERT_EQ(Top<SubForm>(), table);

        // This dialog is never pushed on the stack. It is handed to the table with its answer
        // already filled in, as if the player had just closed it. Page 0 of the list picks the
        // first regular, the one in slot 0.
        const auto information = MakeRef<SubForm>(SubForm::TYPE_BANGUMI_HYOU_BANGUMI_INFO);
        information->list1_ = windows::ListRegulars();
        information->page_ = 0;
        information->result_ = windows::ANSWER_END_REGULAR;
        table->dialog_ = information;
        // The key goes in before the single frame runs, so the table meets the dialog's answer and
        // the key press in the same update. A frame between the two would test something else.
        Post(desktop::KeyEvent{press.key, true});
        RunFrames(1);
        Post(desktop::KeyEvent{press.key, false});

        EXPECT_FALSE(ended->IsRegular()) << press.key;
        EXPECT_EQ(table->select_, press.cursor) << press.key;
        EXPECT_EQ(table->dialog_ ? table->dialog_->type_ : -1, press.opened) << press.key;
        Game().RemoveAllSubForms();
        // An array of the same size with empty slots takes the regulars off the timetable, so the
        // second case starts from the same state as the first.
        Game().bangumiHyou_ = Array<Ref<Bangumi>>(Game().bangumiHyou_.Size());
        RunFrames(2);
    }
}

// A perfect rating is stored as 9999, so that nothing ever beats it.
TEST_F(StationWindows, APerfectBestRatingShowsAsAHundredPerCent) {
    // Ratings are kept per mille, so printing this value directly would give 999.9%, the text that
    // must not appear.
    SaveInt(SAVEI_BEST_SHITYOURITSU) = 9999;
    Open(SubForm::TYPE_ZENTAI);
    EXPECT_TRUE(Shows(u"100.0%"));
    EXPECT_FALSE(Shows(u"999.9%"));
}

// One segment of the audience: its fans beforehand, the gain and reach that go into the method's
// effect, and the bounds, both included, of the change allowed. The gain is partly random, so a
// range is checked where it can vary.
struct FanCase {
    int fans, gain, reach;
    int least, most;
};

TEST_F(StationWindows, PublicityWinsFansOnlyWhereTheyCanStillBeWon) {
    const FixedArray<FanCase, 6> cases{{
        {998, 5, 0, 1, 1},       // the segment is full at 999
        {500, 5, 400, 0, 0},     // past the method's reach
        {3, -5, 400, -3, -3},    // a loss never goes below 0
        {300, 20, 400, 10, 12},  // three quarters reached: half of 20 to 24
        {0, 9, 0, 9, 10},        // a reach of 0 sets no limit; 9 to 10
        {100, 0, 400, 0, 0},
    }};
    // Only the first method stays open, so the cursor starts on it and one select runs it.
    for (PublicityData& other : Game().publicityData_) other.state_ = PublicityData::STATE_UNFINDED;
    PublicityData& method = *Game().publicityData_[0];
    method.state_ = PublicityData::STATE_FINDED;
    method.cost_ = 1;
    for (int segment = 0; segment < Character::CUSTOMER_END; segment++) {
        // There may be more segments than cases. The index stops at the last case, whose gain is
        // 0, so the remaining segments must not change at all.
        const FanCase& test = cases[std::min(segment, cases.Size() - 1)];
        method.effect_[segment] = {test.gain, test.reach};
    }

    // The rounds repeat because the gain is rolled anew. The fans are set again in each round, or
    // the gains would add up and move a segment out of its case, such as 998 reaching the ceiling
    // of 999.
    for (int round = 0; round < 20; round++) {
        for (int segment = 0; segment < Character::CUSTOMER_END; segment++)
            Game().fan_[segment] = cases[std::min(segment, cases.Size() - 1)].fans;
        Open(SubForm::TYPE_PUBLICITY_SELECT);
        Select();
        const Ref<SubForm> change = FindWindow(SubForm::TYPE_FAN_CHANGE);
        ASSERT_TRUE(change);
        ASSERT_EQ(change->list1_.Size(), Character::CUSTOMER_END);
        for (int segment = 0; segment < Character::CUSTOMER_END; segment++) {
            const FanCase& test = cases[std::min(segment, cases.Size() - 1)];
            EXPECT_GE(change->list1_[segment], test.least) << segment;
            EXPECT_LE(change->list1_[segment], test.most) << segment;
        }
        Game().RemoveAllSubForms();
        RunFrames(2);
    }
}

TEST_F(StationWindows, PublicityBuzzStopsAtTwentyAndTheWindowReopensOnTheLastMethod) {
    const Ref<Bangumi> programme = Game().bangumi_ = MakeRef<Bangumi>()->Init();
    programme->state_ = Bangumi::STATE_DEVELOP;
    programme->publicityBonus_ = 18;
    // The methods are all alike, so the buzz does not depend on which one is chosen: 18 + 4 = 22
    // is cut to 20.
    for (PublicityData& method : Game().publicityData_) {
        method.state_ = PublicityData::STATE_FINDED;
        method.cost_ = 1;
        method.notability_[0] = 4;
    }

    Open(SubForm::TYPE_PUBLICITY_SELECT);
    for (const int key : {host::key::DOWN, host::key::DOWN}) Press(key);
    Select();
    EXPECT_EQ(programme->publicityBonus_, 20);
    EXPECT_EQ(programme->publicityNum_, 1);
    Game().RemoveAllSubForms();
    RunFrames(2);

    // Two presses of the down key had put the cursor on entry 2. A new window that starts there
    // shows that the choice is remembered outside the window that made it.
    EXPECT_EQ(Open(SubForm::TYPE_PUBLICITY_SELECT)->select_, 2);
    Game().RemoveAllSubForms();
    Game().bangumi_ = nullptr;
}

// Drawn on the real device, and read back.
class StationPictures : public WindowTest {
protected:
    StationPictures() : WindowTest({.pixels = true}) {}

    // Counts exact matches in all four channels. A blended or smoothed pixel that is slightly off
    // does not count.
    int CountPixels(host::Pixel color) {
        const host::Bitmap screen = ReadScreen();
        return static_cast<int>(std::ranges::count(screen.pixels, color));
    }
};

TEST_F(StationPictures, TrophiesNotYetWonStandInACoolGreySilhouette) {
    for (AwardData& award : Game().awardData_) award.prizeCount_ = 0;
    // The studio screen may already hold this colour, so only the increase after opening the
    // window is judged.
    const int before = CountPixels({130, 148, 154, 255});
    Open(SubForm::TYPE_AWARD_INFO);
    EXPECT_GT(CountPixels({130, 148, 154, 255}) - before, 200);
}

// Sets up a staff member with job level 3 and a location with a base of 10. Its treasures lie at
// 20, 27, 90 and 100 per cent. The first two pay 100 and 200, so that passing them shows in the
// money; the other two keep their own scripts.
class Scouting : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        scout_ = Character::GetStaffList().FirstElement().get();
        scout_->jobLevels_[scout_->job_] = 3;
        place_ = Game().rokehanData_[1].get();
        place_->otakaraKisochi_ = 10;
        place_->otakaraPercent_ = {20, 27, 90, 100};
        place_->otakaraGet_ = Array<bool>(4);
        // The list on the right is built in full before the assignment, so its last two entries
        // still read the scripts the location came with.
        place_->otakaraScript_ = {MakeRef<Script>(Script{{SCR_MONEY, 100}}), MakeRef<Script>(Script{{SCR_MONEY, 200}}),
                                  place_->otakaraScript_[2], place_->otakaraScript_[3]};
    }

    // Opens a run, which rolls everything as it starts.
    Ref<SubForm> Start(int value) {
        place_->value_ = value;
        const auto run = MakeRef<SubForm>(SubForm::TYPE_ROKEHAN);
        run->chara_ = scout_;
        run->rokehan_ = place_;
        return Open(run);
    }

    void Close() {
        Game().RemoveAllSubForms();
        RunFrames(2);
    }

    // Both pointers are borrowed from the game's data, which owns the records. They are set in
    // SetUp and must not be used after the game is replaced.
    Character* scout_ = nullptr;
    RokehanData* place_ = nullptr;
};

TEST_F(Scouting, TheGainIsHalfTheBaseAndUpToHalfMoreAndTheLevelAndATriumphDoublesIt) {
    place_->cost_ = 0;
    // Even with this ratio at 100, the runs without an aura must bring no triumph, because the
    // trip costs nothing.
    place_->bonusRatio_ = 100;
    // Odd runs have an aura and even ones have none. Half the base is 5, up to 5 more is rolled
    // and the level adds 3, which gives 8 to 13. A triumph doubles that to 16 to 26.
    for (int run = 0; run < 30; run++) {
        const bool aura = run % 2 == 1;
        scout_->shinkirokuAura_ = aura;
        const Ref<SubForm> window = Start(0);
        // A free trip is a triumph only with a record aura, which it spends.
        EXPECT_EQ(window->trainingBigBonus_, aura);
        EXPECT_FALSE(scout_->shinkirokuAura_);
        EXPECT_GE(RokehanData::ADD_VALUE, aura ? 16 : 8);
        EXPECT_LE(RokehanData::ADD_VALUE, aura ? 26 : 13);
        Close();
    }
}

TEST_F(Scouting, ARunEndsAtAHundredAndHandsOutEveryTreasureThatItPasses) {
    place_->cost_ = 0;
    scout_->shinkirokuAura_ = false;
    std::int64_t money = Game().GetMoney();
    // The smallest gain is 8, and 19 + 8 = 27 just reaches the second treasure. The largest is 13,
    // and 32 is far short of the third at 90. The money therefore grows by exactly 100 + 200.
    PressUntilClosed(Start(19));
    EXPECT_GE(place_->value_, 27);
    EXPECT_EQ(place_->otakaraGet_, (Array<bool>{true, true, false, false}));
    EXPECT_EQ(Game().GetMoney(), money + 300);

    // From 95 even the smallest gain would lead to 103, so the value stops at 100 and passes the
    // treasures at 90 and 100. The first two stay marked from the run before.
    PressUntilClosed(Start(95));
    EXPECT_EQ(place_->value_, 100);
    EXPECT_EQ(place_->otakaraGet_, (Array<bool>{true, true, true, true}));
}

TEST_F(Scouting, TheChoiceClosesWhenTheLastLocationHasBeenFullyScouted) {
    for (RokehanData& other : Game().rokehanData_) other.state_ = RokehanData::STATE_UNFINDED;
    place_->state_ = RokehanData::STATE_FINDED;
    // The smallest gain of 8 completes the location from here in one run, after which the list has
    // nothing left to offer.
    place_->value_ = 95;
    place_->cost_ = 0;
    place_->energy_ = 0;
    const Ref<SubForm> choice = Open(SubForm::TYPE_ROKEHAN_LIST);
    Select();
    const Ref<SubForm> run = FindWindow(SubForm::TYPE_ROKEHAN);
    ASSERT_TRUE(run);
    PressUntilClosed(run);
    RunFrames(3);
    EXPECT_EQ(place_->value_, 100);
    EXPECT_FALSE(IsOpen(choice));
}

class TrendPlace : public WindowTest {
protected:
    // The place that the ranking gives a programme of this peak rating, per mille, and bonus rank.
    int PlaceFor(int peak, int bonusRank) {
        const auto programme = MakeRef<Bangumi>()->Init();
        programme->area_ = 0;
        programme->bonusRank_ = bonusRank;
        const AreaData& area = *Game().areaData_[0];
        // Converting a rating to viewers and back may round, so the count starts a little below
        // the estimate and climbs until the rating reaches the peak. The lower bound of 0 keeps a
        // peak of 0 from starting with negative viewers.
        std::int64_t viewers = std::max<std::int64_t>(ToViewers(peak, area) - 5, 0);
        while (ToRating(viewers, area) < peak) viewers++;
        programme->chartSaleMax_ = {viewers};
        const auto window = MakeRef<SubForm>(SubForm::TYPE_TREND);
        window->bangumi_ = programme;
        Open(window);
        // Kept for the tests, which need the length of the ranking after the window is gone.
        size_ = window->textAry_.Size();
        Game().RemoveAllSubForms();
        RunFrames(2);
        return window->value1_;
    }

    // Stays 0 until PlaceFor has run once, so a test has to call that first.
    int size_ = 0;
};

TEST_F(TrendPlace, FallsFromTheAreasBandTowardsItsBestPlace) {
    const auto& areas = Game().areaData_;
    const int n = areas.Size();
    ASSERT_GE(n, 4);
    // The third area from the end. With at least four areas it is never the first one, whose band
    // is checked separately below.
    const int limit = areas[n - 3]->limitShityouritsu_;
    const int best = 2 * n;  // n x (n - (n - 3) - 1)
    EXPECT_EQ(PlaceFor(limit, Bangumi::BONUSRANK_DOKUSOUTEKI), best);
    EXPECT_EQ(PlaceFor(limit, Bangumi::BONUSRANK_GREAT), best);
    // Lower ranks stand further from the best place. With four areas, best is 8, a good rank gives
    // 9 and a bad one 12.
    EXPECT_EQ(PlaceFor(limit, Bangumi::BONUSRANK_GOOD), best + 1);
    EXPECT_EQ(PlaceFor(limit, Bangumi::BONUSRANK_BAD), best + 4);
    // At the ceiling of the widest area, and at a full rating, nothing beats first place.
    EXPECT_EQ(PlaceFor(areas[n - 1]->limitShityouritsu_, Bangumi::BONUSRANK_BAD), 1);
    EXPECT_EQ(PlaceFor(1000, Bangumi::BONUSRANK_BAD), 1);
    // A programme that nobody watched starts from the far end of the first area's band, n + n (n - 1) = n x n,
    // and climbs at least ten places.
    EXPECT_EQ(PlaceFor(0, Bangumi::BONUSRANK_DOKUSOUTEKI), std::min(n * n, size_ - 10));
}

TEST_F(TrendPlace, APresetPlaceIsKeptAndTheBestPlaceIsRecordedOnClosing) {
    // A poor record to start from, so that the places reached below can improve on it.
    SaveInt(SAVEI_BEST_TREND_RANK) = 100;
    // Called only to learn the size of the ranking; the place it returns is not used.
    PlaceFor(0, Bangumi::BONUSRANK_BAD);
    // A preset place equal to the size of the ranking is reached at once.
    for (const int preset : {size_, 7, size_ - 3}) {
        const auto window = MakeRef<SubForm>(SubForm::TYPE_TREND);
        // A place in value1_ together with -1 in value5_ makes the window keep that place, and no
        // programme is needed. The best preset comes second, so the last one also shows that a
        // worse place does not overwrite the record.
        window->value1_ = preset;
        window->value5_ = -1;
        PressUntilClosed(Open(window));
        EXPECT_EQ(window->value1_, preset);
    }
    EXPECT_EQ(SaveInt(SAVEI_BEST_TREND_RANK), 7);
}

}  // namespace
}  // namespace quendrast::test
