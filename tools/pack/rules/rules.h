#pragma once

#include "pack/data/maps.h"

namespace quendrast::pack {

// The compiled content, as the rules see it.
struct GameData {
    const Database& database;
    std::vector<MapLayout> maps;
};

// Something that the game's code expects of its data, beyond the form of each cell.
using Rule = void (*)(const GameData& game, Problems& problems);

inline const std::vector<Rule> RULES = {};

}  // namespace quendrast::pack
