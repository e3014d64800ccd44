#pragma once

#include <string>
#include <vector>

#include "playtest/commands.h"
#include "playtest/text_overlaps.h"

namespace quendrast::playtest {

class Playtest;

// `open`, `leave`, `overlaps` and `rewind`: any window on its own, without playing up to it.
void AddWindowCommands(CommandTable& table);

// A fault among the texts that a window draws itself, in the game's language at a window size.
struct WindowTextFault {
    int type = 0;
    std::string language;
    std::string size;
    TextFault fault;
};

std::string Describe(const WindowTextFault& fault);

// Opens every window in turn on the scene midgame, at each window size, and lists what its texts show.
std::vector<WindowTextFault> SweepTextFaults(Playtest& test, const std::vector<std::string>& sizes);

}  // namespace quendrast::playtest
