#pragma once

#include "pack/data/database.h"

namespace quendrast::pack {

// A file of content/maps: what stands on each cell.
struct MapLayout {
    struct Piece {
        int chip = -1;
        int frame = 0;
    };
    using Layer = std::vector<std::vector<Piece>>;  // rows of cells

    Place place;
    std::string entry;  // its name in the map archive
    int width = 0;
    int height = 0;
    std::vector<Layer> layers;  // the lowest first

    std::string ToText() const;
};

std::vector<MapLayout> ReadMapLayouts(Project& project, const Database& database);

}  // namespace quendrast::pack
