#pragma once

// What the commands ask about the game's stack of screens.

#include <string>

#include "game/screens/studio/game_form.h"
#include "game/screens/subwindow/sub_form.h"

namespace quendrast::playtest {

// Null before the game has started.
Ref<FormBase> GetTopForm();
// Null unless a sub-window is on top.
Ref<SubForm> GetTopWindow();
// Empty when there is no form, and the id for one that has no name.
std::string GetTopFormName();
// The form of this name is on top, and none is coming or going.
bool IsSettledOn(const std::string& name);
// A game is running, with or without a window over it.
bool IsGameRunning();

}  // namespace quendrast::playtest
