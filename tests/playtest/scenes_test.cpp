#include "playtest/scenes.h"
#include "game/application.h"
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

}  // namespace
}  // namespace quendrast::playtest
