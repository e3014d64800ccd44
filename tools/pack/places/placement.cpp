/*
 * Turns map layouts and the build lines of scripts into lists of placed pieces, each a chip's
 * record with a cell and a frame. PiecesOfMap walks the layers of a layout, while PiecesOfSet
 * joins what PiecesOfCommand finds in each automatic command of a set. The pieces refer to records
 * of the database, which must therefore outlive them.
 */
#include "pack/places/placement.h"

#include "game/data/script_codes.h"
#include "game/data/studio/scommand_data.h"

namespace quendrast::pack {
namespace {

// The second test takes in a whole run of codes, so any code put between its two ends counts as a
// build line.
bool IsBuildLine(const std::vector<int>& line) {
    return line[0] == SCR_S_BUILD || (line[0] >= SCR_S_BUILD_KABEGAWA && line[0] <= SCR_S_BUILD_KADO_HIDARI);
}

}  // namespace

Rect Placed::Footprint() const {
    // Bit n of "facings" belongs to facing n. Only an odd facing whose bit is set swaps the sides:
    // frame 5 tests bit 1, and a piece 3 wide and 1 deep then covers 1 by 3.
    const bool turned = frame % 2 == 1 && (chip->Int("facings") >> frame % 4 & 1) != 0;
    const int width = chip->Int(turned ? "depth" : "width");
    const int depth = chip->Int(turned ? "width" : "depth");
    // The piece's own cell has the highest x and y of all it covers: at x = 5 a width of 3 takes 3
    // to 5.
    return {x - width + 1, y - depth + 1, width, depth};
}

const MapLayout& LayoutOf(const Record& map, const std::vector<MapLayout>& layouts) {
    const std::string& entry = map.cells.at("layout").japanese;
    const auto layout = std::ranges::find(layouts, entry, &MapLayout::entry);
    if (layout == layouts.end()) throw SourceError(map.GetPlace(), "content/maps has nothing that makes " + entry);
    return *layout;
}

std::vector<Placed> PiecesOfMap(const Database& database, const MapLayout& layout) {
    const Table& chips = database.GetTable("chip");
    std::vector<Placed> pieces;
    for (const MapLayout::Layer& layer : layout.layers) {
        for (int y = 0; y < layout.height; y++) {
            for (int x = 0; x < layout.width; x++) {
                // A negative chip marks an empty cell.
                if (layer[y][x].chip >= 0) pieces.push_back({chips.Find(layer[y][x].chip), x, y, layer[y][x].frame});
            }
        }
    }
    return pieces;
}

std::vector<Placed> PiecesOfCommand(const Database& database, const Record& command) {
    std::vector<Placed> pieces;
    for (const Record::Rows& step : command.Scripts("steps")) {
        for (const std::vector<int>& line : step) {
            if (!IsBuildLine(line)) continue;
            const Record* chip = database.GetTable("chip").Find(line[1]);
            if (!chip) throw SourceError(command.GetPlace(), "there is no chip " + std::to_string(line[1]));
            // After the code, a line holds chip, x, y and frame. A negative frame stands for the
            // chip's own.
            pieces.push_back({chip, line[2], line[3], line[4] < 0 ? chip->Int("frame") : line[4]});
        }
    }
    return pieces;
}

std::vector<Placed> PiecesOfSet(const Database& database, const Record& set) {
    std::vector<Placed> pieces;
    for (const Record& command : database.GetTable("command").records) {
        if (command.Int("set") != set.id || (command.Int("flags") & SCommandData::FLAG_AUTO) == 0) continue;
        std::ranges::copy(PiecesOfCommand(database, command), std::back_inserter(pieces));
    }
    return pieces;
}

}  // namespace quendrast::pack
