#include <gmock/gmock.h>

#include "game/application.h"
#include "game/screens/subwindow/sub_form.h"
#include "playtest/game_commands.h"
#include "playtest/playtest.h"
#include "playtest/script.h"
#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

struct Way {
    const char* means;
    const char* locale;
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.means << " in " << way.locale; }

Array<int> ListWindowTypes() {
    Array<int> types;
    for (int type = 0; type <= SubForm::TYPE_NOTES; type++) {
        if (SubForm::IsKnownType(type)) types.Add(type);
    }
    return types;
}

TEST(WindowTable, HasEveryTypeThatCanBeOpened) {
    EXPECT_EQ(ListWindowTypes().Size(), 108);
    for (const int type : {-1, 7, SubForm::TYPE_STAFF_MENU, SubForm::TYPE_NOTES, 1000}) {
        EXPECT_FALSE(SubForm::IsKnownType(type)) << type;
    }
}

class EveryWindow : public morvo::test::HostTest, public testing::WithParamInterface<Way> {
protected:
    EveryWindow() : HostTest({.locale = GetParam().locale, .realPack = true, .realPlugin = true}) {}
};

// The script fails on any fault, and an opened window notes one if it leaves the drawing state changed.
TEST_P(EveryWindow, OpensRunsAndCanBeLeft) {
    std::string script = "scene midgame\n";
    for (const int type : ListWindowTypes()) {
        script += "open " + std::to_string(type) + "\nwait 30\nleave " + GetParam().means + "\nrewind\n";
    }
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    std::ostringstream out;
    Playtest(host_, commands, out, 1).Run(CreateApplication(), script);
}

class WindowWithoutItsState : public morvo::test::HostTest {
protected:
    WindowWithoutItsState() : HostTest({.realPack = true, .realPlugin = true}) {}
};

// Before a first regular programme the timetable's windows have nothing to show: the tool says so and stops.
TEST_F(WindowWithoutItsState, IsAFaultLine) {
    for (const int type : {SubForm::TYPE_BANGUMI_HYOU2, SubForm::TYPE_BANGUMI_HYOU, SubForm::TYPE_WIN}) {
        CommandTable commands;
        AddHostCommands(commands);
        AddGameCommands(commands);
        std::ostringstream out;
        const std::string script = "new-game\nopen " + std::to_string(type) + "\n";
        try {
            Playtest(host_, commands, out, 1).Run(CreateApplication(), script);
            ADD_FAILURE() << type << " opened without a regular programme";
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr("no regular programme")) << type;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(By, EveryWindow, testing::Values(Way{"keys", "en_US"}, Way{"taps", "ja_JP"}),
                         [](const auto& way) { return way.param.means; });

}  // namespace
}  // namespace quendrast::playtest
