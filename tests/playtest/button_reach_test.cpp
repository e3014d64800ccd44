// A finger's tap beside a button or a row takes it only where nothing else that the window drew lies.

#include "playtest/button_reach.h"
#include "game/application.h"
#include "playtest/commands.h"
#include "playtest/game_commands.h"
#include "playtest/playtest.h"
#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

class EveryWindowsReach : public morvo::test::HostTest, public testing::WithParamInterface<const char*> {
protected:
    EveryWindowsReach() : HostTest({.locale = GetParam(), .realPack = true, .realPlugin = true}) {}
};

// At three shapes of window: a button's or a row's room for a finger reaches over no other button or row, nor over a
// row that is no choice at the moment, such as the reached goals above the rank-up button.
TEST_P(EveryWindowsReach, StopsShortOfOtherButtonsAndRows) {
    ReachSweep found;
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    commands["sweep"] = {"", "", [&](Playtest& test, Arguments&) {
                             found = SweepReach(test, {"480x720", "420x760", "600x560"});
                         }};
    std::ostringstream out;
    Playtest(host_, commands, out, 1).Run(CreateApplication(), "scene midgame\nsweep\n");
    EXPECT_GT(found.places, 200);
    EXPECT_GT(found.marginTaps, 1'000'000);
    for (const ReachFault& fault : found.faults) ADD_FAILURE() << Describe(fault);
}

INSTANTIATE_TEST_SUITE_P(In, EveryWindowsReach, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
