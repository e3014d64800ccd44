#include <gmock/gmock.h>

#include "game/application.h"
#include "game/screens/subwindow/sub_form.h"
#include "playtest/game_commands.h"
#include "playtest/playtest.h"
#include "playtest/script.h"
#include "playtest/windows/samples.h"
#include "playtest/windows/subjects.h"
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

// What `open` is given: a window's type, with the name of one of its states where its sample does not reach it.
std::vector<std::string> ListOpenings() {
    std::vector<std::string> opens;
    for (const int type : ListWindowTypes()) opens.push_back(std::to_string(type));
    for (const auto family : {TalentStates, ReportStates}) {
        for (const WindowState& state : family()) opens.push_back(std::to_string(state.type) + " " + state.name);
    }
    return opens;
}

struct Opening {
    std::string open;
    bool inNewGame;  // otherwise at the title, with no game
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << "open " << opening.open << (opening.inNewGame ? " in a new game" : " at the title");
}

std::vector<Opening> ListOpeningsWithoutTheirState() {
    std::vector<Opening> openings;
    for (const bool inNewGame : {false, true}) {
        for (const std::string& open : ListOpenings()) openings.push_back({open, inNewGame});
    }
    return openings;
}

class WindowWithoutItsState : public morvo::test::HostTest, public testing::WithParamInterface<Opening> {
protected:
    WindowWithoutItsState() : HostTest({.realPack = true, .realPlugin = true}) {}
};

// Where the game lacks what the window's sample takes, at the title with no game, or in a new game, which has put no
// programme on air yet, the window opens, or the tool stops with a line that says what is missing.
TEST_P(WindowWithoutItsState, OpensOrSaysWhatIsMissing) {
    const Opening& opening = GetParam();
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    std::ostringstream out;
    std::string failure;
    try {
        Playtest(host_, commands, out, 1)
            .Run(CreateApplication(), (opening.inNewGame ? "new-game\n" : "") + ("open " + opening.open + "\n"));
    } catch (const Failure& stopped) {
        failure = stopped.what();
    }
    const auto says = [&](Lack lack) { return failure.ends_with(": " + Describe(lack)); };
    if (!opening.inNewGame) {
        EXPECT_TRUE(says(Lack::GAME)) << failure;
    } else if (!failure.empty()) {
        EXPECT_TRUE(std::ranges::any_of(EVERY_LACK, [&](Lack lack) { return lack != Lack::GAME && says(lack); }))
            << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Every, WindowWithoutItsState, testing::ValuesIn(ListOpeningsWithoutTheirState()),
                         [](const auto& opening) {
                             std::string name = (opening.param.inNewGame ? "NewGame_" : "Title_") + opening.param.open;
                             std::ranges::replace(name, ' ', '_');
                             std::erase(name, '-');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(By, EveryWindow, testing::Values(Way{"keys", "en_US"}, Way{"taps", "ja_JP"}),
                         [](const auto& way) { return way.param.means; });

}  // namespace
}  // namespace quendrast::playtest
