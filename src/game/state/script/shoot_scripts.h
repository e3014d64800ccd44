// What the scripts of a shoot leave waiting on the studio's list.
#pragma once

#include "game/state/fwd.h"

namespace quendrast {

// Drops from the studio's list what a shoot's scripts still had to do there: what runs for a studio command, and what
// has lines for the studio left. What only passed through that list stays.
void DropShootScripts(AppData& game);

}  // namespace quendrast
