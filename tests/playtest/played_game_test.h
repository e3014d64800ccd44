#pragma once

#include <sstream>

#include "desktop/window/events.h"
#include "game/application.h"
#include "game/screens/studio/support.h"
#include "playtest/game_commands.h"
#include "playtest/player.h"
#include "playtest/screens.h"
#include "support/host_test.h"

namespace quendrast::playtest {

// The real game on the real pack. A test plays a script, and may then go on by hand.
class PlayedGameTest : public test::HostTest {
protected:
    // `preferences`, where given, is the preferences file as the game finds it.
    explicit PlayedGameTest(const std::string& locale = "en_US", bool pixels = false,
                            std::optional<std::string> preferences = std::nullopt)
        : HostTest({.pixels = pixels,
                    .locale = locale,
                    .realPack = true,
                    .realPlugin = true,
                    .preferences = std::move(preferences)}) {}

    void TearDown() override { test_.Finish(); }

    // Starts the game, and so works once in a test.
    void Play(const std::string& script) { test_.Start(CreateApplication(), script); }

    void Press(int key) {
        test_.PressKey(key);
        test_.RunFrames(1);
    }

    // Gives the window a new size, and the game a few frames to lay itself out again.
    void Resize(desktop::Size size) {
        Post(desktop::ResizeEvent{size});
        RunFrames(15);
    }

    static GameForm& Screen() { return *AppData::GetInstance().frmGame_; }

    std::ostringstream out_;
    Playtest test_{host_, MakeCommands(), out_, 1};
    Player player_{test_};

private:
    static CommandTable MakeCommands() {
        CommandTable commands;
        AddHostCommands(commands);
        AddGameCommands(commands);
        return commands;
    }
};

}  // namespace quendrast::playtest
