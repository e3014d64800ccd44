#pragma once

#include <string>

namespace morvo::desktop {

// A message in a box of the desktop's own, for a player who started the game from a menu and sees no terminal. It
// waits for the player to close it, and shows nothing where no display is at hand.
void ShowMessageBox(const std::string& text);

}  // namespace morvo::desktop
