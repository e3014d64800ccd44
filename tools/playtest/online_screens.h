#pragma once

#include "playtest/commands.h"

namespace quendrast::playtest {

// Opens the screens of the online services, which no screen of the game leads to.
void AddOnlineCommands(CommandTable& table);

}  // namespace quendrast::playtest
