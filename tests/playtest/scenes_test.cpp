#include "playtest/scenes.h"
#include <gmock/gmock.h>

#include "game/application.h"
#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/making/production.h"
#include "playtest/game_commands.h"
#include "playtest/playtest.h"
#include "support/host_test.h"

namespace quendrast::playtest {
namespace {

std::vector<std::string> ListSceneNames() {
    std::vector<std::string> names;
    std::istringstream list(ListScenes());
    for (std::string name; std::getline(list, name, '|');) names.push_back(name);
    return names;
}

// A walk through the scenes that goes from each one to each other exactly once.
std::vector<std::string> WalkEveryStep(const std::vector<std::string>& scenes) {
    std::map<std::string, std::vector<std::string>> untaken;
    for (const std::string& from : scenes) {
        for (const std::string& to : scenes) {
            if (to != from) untaken[from].push_back(to);
        }
    }
    // Each scene is left as often as it is reached, so the steps join up into one round.
    std::vector<std::string> trail{scenes.front()};
    std::vector<std::string> walk;
    while (!trail.empty()) {
        std::vector<std::string>& next = untaken[trail.back()];
        if (next.empty()) {
            walk.push_back(trail.back());
            trail.pop_back();
        } else {
            trail.push_back(next.back());
            next.pop_back();
        }
    }
    return walk;
}

class SceneTest : public morvo::test::HostTest {
protected:
    SceneTest() : HostTest({.realPack = true, .realPlugin = true}) {}
};

// Each scene runs a while, and the script fails on any fault.
TEST_F(SceneTest, EveryOneCanFollowEveryOther) {
    const std::vector<std::string> scenes = ListSceneNames();
    const std::vector<std::string> walk = WalkEveryStep(scenes);
    ASSERT_EQ(walk.size(), scenes.size() * (scenes.size() - 1) + 1);

    std::string script;
    for (const std::string& scene : walk) script += "scene " + scene + "\nwait 20\n";
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    std::ostringstream out;
    Playtest(host_, commands, out, 1).Run(CreateApplication(), script);
}

class SceneLanguage : public morvo::test::HostTest, public testing::WithParamInterface<const char*> {
protected:
    SceneLanguage() : HostTest({.locale = GetParam(), .realPack = true, .realPlugin = true}) {}
};

// The scenes' programmes, those on air before and the one that a scene puts into production, are named as the game
// names them in the player's language, each its own name.
TEST_P(SceneLanguage, NamesItsProgrammesAsTheGameDoes) {
    CommandTable commands;
    AddHostCommands(commands);
    AddGameCommands(commands);
    std::ostringstream out;
    Playtest test(host_, commands, out, 1);
    test.Start(CreateApplication(), "scene midgame\n");
    Array<Ref<Bangumi>> programmes = windows::Game().bangumiList_;
    ASSERT_FALSE(programmes.IsEmpty());
    Commission();
    programmes.Add(windows::Game().bangumi_);
    std::set<String> names;
    for (const Ref<Bangumi>& programme : programmes) {
        EXPECT_THAT(windows::ListProgrammeTitles(*programme->GetGenru(), *programme->GetTheme()),
                    testing::Contains(programme->name_))
            << ToUtf8(programme->name_);
        EXPECT_TRUE(names.insert(programme->name_).second) << ToUtf8(programme->name_);
    }
    test.Finish();
}

INSTANTIATE_TEST_SUITE_P(In, SceneLanguage, testing::Values("en_US", "ja_JP"),
                         [](const auto& locale) { return std::string(locale.param).substr(0, 2); });

}  // namespace
}  // namespace quendrast::playtest
