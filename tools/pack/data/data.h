#pragma once

#include "pack/project.h"

namespace quendrast::pack {

// Adds the data archive in both languages, the map archive and the loose assets to the pack.
void CompileData(Project& project);

// Adds nothing: it looks for what would load well and still spoil a game, and for texts without their English.
void CheckRules(Project& project);

}  // namespace quendrast::pack
