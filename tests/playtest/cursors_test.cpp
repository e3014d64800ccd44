// A window under the quit question shows no pointing hand beside it.

#include "playtest/cursors.h"
#include "game/application.h"
#include "playtest/commands.h"
#include "playtest/game_commands.h"
#include "playtest/playtest.h"
#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

class EveryWindowsCursor : public morvo::test::HostTest, public testing::WithParamInterface<const char*> {
protected:
    EveryWindowsCursor() : HostTest({.locale = GetParam(), .realPack = true, .realPlugin = true}) {}
};

TEST_P(EveryWindowsCursor, HidesUnderTheQuitQuestion) {
    CursorSweep found;
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    commands["sweep"] = {"", "", [&](Playtest& test, Arguments&) { found = SweepCursorsUnderQuestions(test); }};
    std::ostringstream out;
    Playtest(host_, commands, out, 1).Run(CreateApplication(), "scene midgame\nsweep\n");
    // Most windows of choices point at the choice with the hand; the sweep must have seen them do so.
    EXPECT_GT(found.withCursor, 40);
    for (const std::string& fault : found.faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(In, EveryWindowsCursor, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
