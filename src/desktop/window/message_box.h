#pragma once

#include <functional>
#include <string>
#include <vector>

namespace morvo::desktop {

// A message in a box of the game's own, for a player who started the game from a menu and sees no terminal. It waits
// for the player to close it, and shows nothing where no display is at hand. The box is a window of this process,
// drawn without the graphics driver in the game's typeface, so that it reads in Japanese too and goes when the game
// goes.
void ShowMessageBox(const std::string& text, bool japanese);

// The lines of `text` as the box breaks them to `width`, given each character's advance in the same unit. A line
// break in the text is kept. English breaks at spaces; Japanese between characters, where no closing mark begins a
// line and no opening one ends it, and a run of Latin letters such as an option goes down whole where it fits. A word
// too long for a line, such as a path, breaks after one of its slashes where it has one.
std::vector<std::u32string> BreakMessage(const std::u32string& text, bool japanese, float width,
                                         const std::function<float(char32_t)>& advance);

}  // namespace morvo::desktop
