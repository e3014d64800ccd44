/*
 * Runs events that carry a sum in a new game and checks that the player's money moves by exactly
 * that sum. The fixture starts the game and confirms its opening windows, and ReadOn does the same
 * after each event.
 */
#include "game/data/records.h"
#include "game/game_test.h"
#include "game/screens/studio/game_form.h"

namespace quendrast::test {
namespace {

constexpr int MOST_STEPS = 1000;

class Events : public GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        ReadOn();
    }

    // Confirms every window until no script has anything left to do.
    void ReadOn() {
        for (int step = 0; step < MOST_STEPS; step++) {
            RunFrames(2);
            if (!Top<GameForm>()) {
                Press(morvo::host::key::RETURN);
            } else if (Game().delayEvents_.IsEmpty()) {
                // Both conditions count: the studio form on top and no delayed event waiting. With
                // one still queued, the loop just runs two more frames.
                return;
            }
        }
        throw InvalidOperationException(u"a script never ends");
    }
};

TEST_F(Events, MoveTheMoneyThatTheCodeOnlyAnnounces) {
    const std::pair<int, int> cases[] = {
        {EventData::ID_PAY_STAFF_COST, -700}, {EventData::ID_SECRET_MONEY1, 3500}, {EventData::ID_HESOKURI2, 5000}};
    for (const auto& [event, sum] : cases) {
        // The cases share one game, so each is measured from its own starting balance.
        const std::int64_t before = Game().GetMoney();
        Game().ExecEvent(event, u"the sum", {sum});
        ReadOn();
        EXPECT_EQ(Game().GetMoney() - before, sum) << "event " << event;
    }
}

}  // namespace
}  // namespace quendrast::test
