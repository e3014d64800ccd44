#pragma once

#include "game/state/app_data.h"

namespace quendrast {

// Throws unless a game that has just been loaded and linked up can be drawn and played.
void CheckLoadedGame(const AppData& game);

}  // namespace quendrast
