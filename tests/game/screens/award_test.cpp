#include "game/game_test.h"
#include "game/screens/studio/award/award_ceremony.h"
#include "game/screens/studio/game_form.h"

namespace quendrast::test {
namespace {

class AwardShow : public GameTest {
protected:
    AwardShow() { StartNewGame(); }

    // Runs the show for a number of ticks, each the first of its frame, since typing advances only then.
    static void Run(AwardCeremony& show, int ticks) {
        for (int i = 0; i < ticks; i++) show.Update(0);
    }
};

TEST_F(AwardShow, AHostLineStaysForItsWaitOrUntilDismissed) {
    AwardCeremony show(*Top<GameForm>());
    const String line = u"ようこそ";
    constexpr int LONG_ENOUGH = 300;

    show.AddAwardMessage(line, 5);
    Run(show, 1);
    ASSERT_TRUE(show.showsMessage_);
    Run(show, LONG_ENOUGH);
    EXPECT_FALSE(show.showsMessage_);

    show.AddAwardMessage(line, AwardCeremony::WAIT_UNTIL_DISMISSED);
    Run(show, LONG_ENOUGH);
    EXPECT_TRUE(show.showsMessage_);
    EXPECT_TRUE(show.awardMsgLay_.IsEnd());
}

TEST_F(AwardShow, APauseHoldsTheNextLineForItsTicks) {
    AwardCeremony show(*Top<GameForm>());
    show.AddAwardTaskWait(3);
    show.AddAwardMessage(u"ようこそ");
    Run(show, 2);
    EXPECT_FALSE(show.showsMessage_);
    Run(show, 1);
    EXPECT_TRUE(show.showsMessage_);
}

}  // namespace
}  // namespace quendrast::test
