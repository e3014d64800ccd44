#pragma once

#include "playtest/commands.h"

namespace quendrast::playtest {

// The commands that know the game.
void AddGameCommands(CommandTable& table);

// Makes `status` report the game's state.
void WatchGame(Playtest& test);

}  // namespace quendrast::playtest
