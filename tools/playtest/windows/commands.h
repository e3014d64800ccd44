#pragma once

#include "playtest/commands.h"

namespace quendrast::playtest {

// `open`, `leave` and `rewind`: any window on its own, without playing up to it.
void AddWindowCommands(CommandTable& table);

}  // namespace quendrast::playtest
