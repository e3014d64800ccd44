#pragma once

#include <string>

#include "playtest/playtest.h"

namespace quendrast::playtest {

// The names of the scenes, separated by "|".
std::string ListScenes();
// Puts the game into a state that would take long to play to. It starts a new game first if none is running.
void SetUpScene(Playtest& test, const std::string& name);

}  // namespace quendrast::playtest
