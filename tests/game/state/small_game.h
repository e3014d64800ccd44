#pragma once

#include <gmock/gmock.h>

#include "game/data/records.h"
#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/state/delay_event.h"
#include "support/host_test.h"

namespace quendrast {

// A new game on a handful of made-up records and empty maps, with the application created but no frame run.
class SmallGameTest : public test::HostTest {
protected:
    // People. The secretary and the president come first.
    static constexpr int PLANNER = 2;  // the only starting candidate with job 0
    static constexpr int CAMERAMAN = 3;
    static constexpr int FIRST_APPLICANT = 4;  // four of them, with recruitment ranks 0, 5, 15 and 25
    static constexpr int STAR = 8;             // a talent found from the start
    static constexpr int NEWCOMER = 9;         // a talent still to be found
    // Chip models: a floor tile, and three pieces of art of which the last is a seat.
    static constexpr int FLOOR = 200;
    static constexpr int PLANT = 202;
    static constexpr int LAMP = 203;
    static constexpr int SOFA = 204;
    static constexpr int MAP_STUDIO = 3;
    static constexpr int FLIGHT_FRAMES = 20;

    SmallGameTest();

    static ScriptRef Lines(Script lines) { return MakeRef<Script>(std::move(lines)); }
    int& Saved(int slot) { return game_.save_->ints[slot]; }
    static Ref<SubForm> TopWindow();
    // Puts a programme into production and the studio screen into this state.
    void EnterStudio(int state = GameForm::STATE_STUDIO);

    AppData& game_;

private:
    AppData& CreateGame();
};

}  // namespace quendrast
