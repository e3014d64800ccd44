/*
 * Checks the search for gains of zero, first on single texts and then on the real game in two
 * languages, where a script command sweeps the windows and each text found becomes a failure of
 * its own.
 */
#include "playtest/plus_zero.h"

#include <gtest/gtest.h>

#include "game/application.h"
#include "playtest/game_commands.h"
#include "playtest/playtest.h"
#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

TEST(PlusZeros, AreGainsWhoseEveryDigitIsZero) {
    // A plus needs a digit right after it to be found. A comma or dot carries the number on, so
    // `+0,5` is a real gain while `+0,0` is a gain of nothing.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"+0人", true},         {u"売上ﾎﾞｰﾅｽ +0%", true}, {u"+0.0%", true},
        {u"＋０", true},         {u"+0G", true},           {u"+10人", false},
        {u"+0.5%", false},       {u"+1,000", false},       {u"+", false},
        {u"0", false},           {u"+ 0", false},          {u"Bonus +0% and +5%", true},
        {u"+5 then +0,0", true}, {u"+0,5", false},         {u"rank +0.", true},
    };
    for (const auto& [text, plusZero] : cases) {
        const morvo::desktop::DrawnText drawn{.text = text};
        EXPECT_EQ(FindPlusZeros({drawn}).size(), plusZero ? 1U : 0U) << morvo::ToUtf8(text);
    }
}

class EveryWindowsGains : public morvo::test::HostTest, public testing::WithParamInterface<const char*> {
protected:
    EveryWindowsGains() : HostTest({.locale = GetParam(), .realPack = true, .realPlugin = true}) {}
};

TEST_P(EveryWindowsGains, ShowNoGainOfNothing) {
    std::vector<WindowTextFault> found;
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    // Runs as a line of the script, after `scene midgame`, and hands its result out through
    // `found`, which therefore has to outlive the run.
    commands["sweep"] = {"", "", [&](Playtest& test, Arguments&) { found = SweepPlusZeros(test); }};
    std::ostringstream out;
    Playtest(host_, commands, out, 1).Run(CreateApplication(), "scene midgame\nsweep\n");
    for (const WindowTextFault& fault : found) ADD_FAILURE() << Describe(fault);
}

INSTANTIATE_TEST_SUITE_P(In, EveryWindowsGains, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param); });

}  // namespace
}  // namespace quendrast::playtest
