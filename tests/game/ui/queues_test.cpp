// The pop-ups, ticker lines and effects that the studio screen advances with each tick.
#include "game/sim/sim_test.h"
#include "game/state/text_history.h"

namespace quendrast::test {
namespace {

// Advances the queues by hand, one update call for each tick, so the tests can state durations
// exactly.
class QueuesTest : public SimTest {
protected:
    // How many ticks it takes for the effects to end.
    int PlayEffects() {
        // The limit of 1000 keeps an effect that never ends from hanging the test; the caller's
        // expected count then fails instead.
        int ticks = 0;
        for (; !game_.effect_.IsEmpty() && ticks < 1000; ticks++) game_.UpdateEffect(game_.effect_);
        return ticks;
    }

    void TickHistory(int ticks) {
        while (ticks-- > 0) game_.UpdateHistory();
    }
};

TEST_F(QueuesTest, PopupWaitsSlidesInStaysAndSlidesOut) {
    // After its wait of 3 ticks the pop-up rises from 2 to its full 21 pixels by tick 11, and it
    // sinks again from tick 57. The map has 64 entries because the tick that removes the message
    // is recorded too.
    game_.AddPopupMessage(POPUP_ASSIST, u"news", 3);
    std::map<int, int> heights;
    for (int tick = 1; !game_.popupMessages_.IsEmpty() && tick < 100; tick++) {
        game_.UpdatePopupMessage();
        heights[tick] = game_.GetPopupMessageHeight();
    }
    EXPECT_THAT(heights,
                testing::IsSupersetOf(std::map<int, int>{{3, 0}, {4, 2}, {11, 21}, {56, 21}, {57, 18}, {63, 2}}));
    EXPECT_EQ(heights.size(), 64);
}

TEST_F(QueuesTest, RepeatedPopupIsWoundBackInsteadOfStacked) {
    game_.AddPopupMessage(POPUP_ASSIST, u"first", 7, 20, 44, 0);
    game_.AddPopupMessage(POPUP_ASSIST, u"second", 7, 20, 44, 0);
    EXPECT_EQ(game_.GetPopupMessageHeight(), 21 + 19);

    // A repeat with the later start of 30 leaves the message at 20. One with 4 winds it back, so
    // the total height falls from 40 to 30 and no third message is stacked.
    game_.AddPopupMessage(POPUP_ASSIST, u"second", 30, 44);
    EXPECT_EQ(game_.GetPopupMessage(7)->start, 20);
    game_.AddPopupMessage(POPUP_ASSIST, u"second", 4, 44);
    EXPECT_EQ(game_.GetPopupMessageHeight(), 21 + 9);
}

TEST_F(QueuesTest, TickerShowsTwoLinesAndHoldsAHintUntilItIsRemoved) {
    game_.AddHistory(TextHistory::TYPE_SHITYOURITSU_OVER, u"hint", 0, nullptr, 0);
    game_.AddHistory(u"second", 0, nullptr, 0);
    game_.AddHistory(u"third", 0, nullptr, 0);
    TickHistory(99);
    // The hint and the second line take both places, so the third has not begun to move.
    EXPECT_EQ(game_.history_[2]->frame_, 0);
    TickHistory(300);
    ASSERT_EQ(game_.history_.Size(), 1);
    EXPECT_FALSE(game_.ExistHistory(nullptr));

    // Removal only lets the line go: it stays for three more ticks and disappears on the fourth.
    game_.RemoveHistory(TextHistory::TYPE_SHITYOURITSU_OVER);
    TickHistory(3);
    EXPECT_TRUE(game_.ExistHistory(TextHistory::TYPE_SHITYOURITSU_OVER));
    TickHistory(1);
    EXPECT_TRUE(game_.history_.IsEmpty());
}

TEST_F(QueuesTest, EffectsLastTheirWaitAndTheirFrames) {
    game_.AddEffectCombo(game_.effect_, 0, 0, 3, 5, 0);
    EXPECT_EQ(PlayEffects(), 44);
    // The animation waits 3 ticks and then takes one for each of its 20 frames.
    game_.AddEffectGameAnimation(game_.effect_, RESGAME_DESTRUCT, 0, 0, 3);
    EXPECT_EQ(PlayEffects(), 3 + 20);
}

TEST_F(QueuesTest, EffectsRewardTheProgrammeInProductionOnce) {
    game_.bangumi_ = Commission();
    const int before = game_.bangumi_->params_[Bangumi::PARAM_WADAI];
    // The effect lives for many ticks, but its 7 points must be added in only one of them.
    game_.AddEffectWadaiUP(game_.effect_, 0, 0, 0, 10, 7, 0);
    PlayEffects();
    EXPECT_EQ(game_.bangumi_->params_[Bangumi::PARAM_WADAI], before + 7);
}

TEST_F(QueuesTest, EffectsThatOutliveTheirProgrammeEndAndStillGivePoints) {
    // With neither a programme nor a studio map the effects have nothing to reward, yet each must
    // run to its end. Only the one for PARAM_POINT still pays, as points belong to the game
    // itself.
    game_.bangumi_ = nullptr;
    game_.mapS_ = nullptr;
    const int points = game_.GetPoint();
    game_.AddEffectProof2(game_.effect_, 0, 0, 0, Bangumi::PARAM_POINT, 0, 0);
    game_.AddEffectProof2(game_.effect_, 0, 0, 0, 0, 0, 0);
    game_.AddEffectBuildBonusPara3(game_.effect_, 0, 0, 0, 0, Bangumi::PARAM_STUDIO_NETSU_TMP, 5, 0, 0, 0);
    game_.AddEffectTokui(game_.effect_, 0, 0, HOST, 0, 0, 0);
    EXPECT_LT(PlayEffects(), 100);
    EXPECT_EQ(game_.GetPoint(), points + 1);
}

}  // namespace
}  // namespace quendrast::test
