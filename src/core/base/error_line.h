#pragma once

#include <string_view>

namespace morvo {

// Writes `line` and a line break to standard error in one write. A line that the stream does not take is dropped and
// leaves the stream fit for the next: the game's log never ends the game, and where the desktop has made the stream
// one that does not wait, never holds it up either.
void WriteErrorLine(std::string_view line);

}  // namespace morvo
