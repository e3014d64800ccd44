#pragma once

#include "pack/data/maps.h"

namespace quendrast::pack {

// A piece on a map, by its nearest cell.
struct Placed {
    Ptr<const Record> chip;
    int x = 0;
    int y = 0;
    int frame = 0;

    int Type() const { return chip->Int("type"); }
    bool Has(int flag) const { return (chip->Int("flags") & flag) != 0; }
    // In cells.
    Rect Footprint() const;
};

const MapLayout& LayoutOf(const Record& map, const std::vector<MapLayout>& layouts);

std::vector<Placed> PiecesOfMap(const Database& database, const MapLayout& layout);
// What a command's build lines name, wherever they put it.
std::vector<Placed> PiecesOfCommand(const Database& database, const Record& command);
// What a set's automatic commands build.
std::vector<Placed> PiecesOfSet(const Database& database, const Record& set);

}  // namespace quendrast::pack
