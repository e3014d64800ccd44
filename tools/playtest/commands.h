#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/script.h"

namespace quendrast::playtest {

class Playtest;

struct Command {
    std::string arguments;  // as the help shows them
    std::string purpose;
    std::function<void(Playtest&, Arguments&)> run;

    // Whether it may run while a dialog holds the game still, which means that it needs no frame to do its work.
    bool worksInDialog = false;
};

using CommandTable = std::map<std::string, Command>;

// Input, waiting and looking: all that needs no knowledge of the game.
void AddHostCommands(CommandTable& table);

}  // namespace quendrast::playtest
