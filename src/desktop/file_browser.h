#pragma once

#include <string>

namespace morvo::desktop {

// The desktop's own opener, which shows a folder in the player's file browser and a page in their web browser.
inline constexpr const char* DESKTOP_OPENER = "xdg-open";

// Starts `program`, found as the shell would find it, with `argument` as its one argument and no shell between, and
// leaves it to run on its own: the game neither waits for it nor keeps it as a child. False, with a line on standard
// error, when it could not be started.
bool StartProgram(const std::string& program, const std::string& argument);

}  // namespace morvo::desktop
