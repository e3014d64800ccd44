#pragma once

#include <string>

#include "game/state/fwd.h"
#include "playtest/playtest.h"

namespace quendrast::playtest {

// The names of the scenes, separated by "|".
std::string ListScenes();
// Puts the game into a state that would take long to play to. It starts a new game first if none is running.
void SetUpScene(Playtest& test, const std::string& name);
// Loads the game as the scene "midgame" left it, which takes less time than making it again.
void RewindScene(Playtest& test);
// The newest programme of the scene "midgame" goes back on air, half-way through its chart, and the bar under the map
// shows it.
void PutOnAir(Playtest& test);

// Puts a much-talked-of programme into production, on the set that holds most people and with all of them cast.
Bangumi& Commission();

}  // namespace quendrast::playtest
