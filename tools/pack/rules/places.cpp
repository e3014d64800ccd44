/*
 * Checks that maps, sets and pieces fit together: furniture does not overlap, offices and studios
 * have what their work needs, and each set fits its studio. Layouts become lists of placed pieces,
 * which are filtered by type, chip or flag and searched by cell, with ground and standing pieces
 * as separate layers. A Reporter ties the problems to one record or file, and its answer lets a
 * check stop where later steps depend on what failed. A set is first checked alone and then laid
 * over the pieces of its studio.
 */
#include <deque>

#include "game/data/studio/chip_constants.h"
#include "game/data/studio/map_data.h"
#include "game/data/studio/scommand_data.h"
#include "game/state/constants/sounds.h"
#include "pack/places/placement.h"
#include "pack/rules/rules.h"

namespace quendrast::pack {
namespace {

using Chip = ChipConstants;
using Pieces = std::vector<Placed>;

constexpr int MAP_SIDE = 38;  // the game addresses cells up to 37,37 in every map
constexpr int EXIT_CHIP = 3;
// Indexed by the id of the map, so the offices must have the first ids: 4 seats for id 0, 6 for id
// 1 and 8 for id 2.
constexpr FixedArray SEATS_OF_OFFICE{4, 6, 8};
// The walls stand one cell outside this corner, in column 12 and row 14. The messages contain
// these numbers as text.
constexpr int STAGE_LEFT = 13, STAGE_TOP = 15;
constexpr int FACING_UP = 0, FACING_LEFT = 3;
// The order is up, right, down, left. The frame of a chair is used as an index here, so reordering
// the steps would look for its desk on the wrong side.
constexpr Point STEPS[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // by facing

std::string Describe(const Placed& piece) {
    return piece.chip->name + " at " + std::to_string(piece.x) + "," + std::to_string(piece.y);
}

// Returns copies. A pointer to a piece in the result is therefore different from one to the same
// piece in the source list.
Pieces Where(const Pieces& pieces, auto test) {
    Pieces found;
    std::ranges::copy_if(pieces, std::back_inserter(found), test);
    return found;
}
Pieces OfType(const Pieces& pieces, int type) {
    return Where(pieces, [&](const Placed& piece) { return piece.Type() == type; });
}
Pieces OfChip(const Pieces& pieces, int id) {
    return Where(pieces, [&](const Placed& piece) { return piece.chip->id == id; });
}

// The first piece on a cell that is ground, or that is not.
const Placed* PieceAt(const Pieces& pieces, int x, int y, bool ground = false) {
    const auto found = std::ranges::find_if(pieces, [&](const Placed& piece) {
        // The two layers are asked for separately: on a cell with a desk on a floor, the default
        // finds the desk and `ground` finds the floor.
        return piece.Has(Chip::FLAG_GROUND) == ground && piece.Footprint().Contains(x, y);
    });
    // Points into the caller's list, so it holds only while that list lives and does not change.
    return found == pieces.end() ? nullptr : &*found;
}

int CountSpots(const Record& chip) {
    // Facings are parted by @ and the spots of a facing by &. Only the first facing is counted:
    // "a&b@c&d" gives 2, not 4. Without any facing the count is 0.
    const std::vector<std::string> facings = SplitList(chip.cells.at("spots").japanese, '@');
    return facings.empty() ? 0 : static_cast<int>(SplitList(facings[0], '&').size());
}

// Reports at one record or file.
struct Reporter {
    Problems& problems;
    Place place;

    // Hands the result back, so that a caller can stop when the next step needs what was tested.
    bool Expect(bool holds, const std::string& message) const {
        if (!holds) problems.Add(place, message);
        return holds;
    }
};

void CheckOverlaps(const Pieces& pieces, const Reporter& report) {
    // Ground is left out, since furniture is meant to stand on it.
    const Pieces standing = Where(pieces, [](const Placed& piece) { return !piece.Has(Chip::FLAG_GROUND); });
    for (const Placed& piece : standing) {
        const Rect cells = piece.Footprint();
        // One index runs through the footprint row by row: at a width of 3, i = 4 is column 1 of
        // row 1.
        for (int i = 0; i < cells.Width * cells.Height; i++) {
            // The search must use the very list that the loop goes through, as pieces are told
            // apart by address. It finds at least the piece itself, so `first` is not null. Of two
            // pieces that share a cell, the later one in the list is reported, once for each
            // shared cell.
            const Placed* first = PieceAt(standing, cells.X + i % cells.Width, cells.Y + i / cells.Width);
            report.Expect(first == &piece, Describe(piece) + " overlaps " + Describe(*first));
        }
    }
}

// ---- Offices ----

// The cells that can be reached without climbing over furniture.
std::set<std::pair<int, int>> WalkFrom(const Placed& start, const Pieces& pieces) {
    // A breadth-first search. Cells are marked when they are queued, not when they are taken out,
    // so none is queued twice and the search ends. The start itself is not tested.
    std::set<std::pair<int, int>> reached{{start.x, start.y}};
    for (std::deque<Point> open{{start.x, start.y}}; !open.empty(); open.pop_front()) {
        for (const Point& step : STEPS) {
            const int x = open.front().X + step.X, y = open.front().Y + step.Y;
            if (reached.contains({x, y})) continue;
            const Placed* piece = PieceAt(pieces, x, y);
            // If something stands on the cell, it must be a door; if nothing does, there must be
            // ground. Cells without either are outside, which keeps the walk within the map.
            if (piece ? !piece->Has(Chip::FLAG_DOOR) : !PieceAt(pieces, x, y, true)) continue;
            reached.emplace(x, y);
            open.emplace_back(x, y);
        }
    }
    return reached;
}

void CheckChairs(const Pieces& pieces, const Placed& exit, const Reporter& report) {
    // A chair blocks its own cell, so the route is tested to the cells beside it: for a chair at
    // 10,10, reaching 9,10 or 11,10 is enough.
    const auto reached = WalkFrom(exit, pieces);
    for (const Placed& chair : Where(pieces, [](const Placed& piece) { return piece.Has(Chip::FLAG_CHAIR); })) {
        // The frame must be 0 to 3. A chair at 10,10 with frame 0 faces up, so its desk must cover
        // 10,9.
        const Placed* desk = PieceAt(pieces, chair.x + STEPS[chair.frame].X, chair.y + STEPS[chair.frame].Y);
        // Relies on the numbering of the types, where each desk comes directly before its chair.
        report.Expect(desk && desk->Type() == chair.Type() - 1 && desk->frame == chair.frame,
                      Describe(chair) + " needs its desk before it, facing the same way");
        // Colleagues come to chat from either side.
        report.Expect(reached.contains({chair.x - 1, chair.y}) || reached.contains({chair.x + 1, chair.y}),
                      "no route leads from the exit to " + Describe(chair));
    }
}

// The game looks for blocks of two by two desks, and for only one in the rows that a block takes up.
int CountSeatsInBlocks(const Pieces& pieces) {
    const Pieces desks = OfType(pieces, Chip::TYPE_STAFF_DESK);
    int seats = 0;
    for (int cell = 0; cell < MAP_SIDE * MAP_SIDE; cell++) {
        const int x = cell % MAP_SIDE, y = cell / MAP_SIDE;
        const Placed* first = PieceAt(desks, x, y);
        if (!first) continue;
        const Rect size = first->Footprint();
        // Tests the four corners of a block. For desks of 2 x 1 cells, the first at 5,10, these
        // are 5,10, 7,10, 5,11 and 7,11. A missing desk adds 0, so a block can give fewer than 4.
        for (int i = 0; i < 4; i++) seats += PieceAt(desks, x + i % 2 * size.Width, y + i / 2 * size.Height) != nullptr;
        // Jumps over the rows of the block, and the -1 makes up for the loop's own increment. In
        // the example above, 12 * 38 - 1 = 455 becomes 456, the first cell of row 12. Desks
        // further right in rows 10 and 11 are thus not counted.
        cell = (y + 2 * size.Height) * MAP_SIDE - 1;
    }
    return seats;
}

void CheckOffice(int level, const Pieces& pieces, const Reporter& report) {
    const int seats = SEATS_OF_OFFICE[level];
    // Both counts must match: chairs alone do not show whether the game will find the desks. The 6
    // seats of the second office can be a full block and half of another, 4 + 2.
    report.Expect(std::ssize(OfType(pieces, Chip::TYPE_STAFF_CHAIR)) == seats && CountSeatsInBlocks(pieces) == seats,
                  "this office needs " + std::to_string(seats) + " staff chairs, at desks in blocks of two by two");
    report.Expect(OfType(pieces, Chip::TYPE_CHIEF_CHAIR).size() == 1, "an office needs one chair for the president");
    report.Expect(OfType(pieces, Chip::TYPE_ASSIST_CHAIR).size() == 1, "an office needs one chair for the secretary");
    report.Expect(!OfType(pieces, level == 1 ? Chip::TYPE_DOOR : Chip::TYPE_ENTRANCE).empty(),
                  "the second office needs a door, and the others an entrance");

    // Only the numbers are compared, not which end lies across from which start.
    const std::size_t starts = OfType(pieces, Chip::TYPE_TSUUKOUNINN_IRIGUCHI).size();
    report.Expect(starts > 0 && starts == OfType(pieces, Chip::TYPE_TSUUKOUNINN_DEGUCHI).size(),
                  "the street needs a start, and an end for each start");

    const Pieces exits = OfChip(pieces, EXIT_CHIP);
    // The routes need an exit to start from, so without one the chairs are not checked. With
    // several, the first is used.
    if (report.Expect(!exits.empty(), "an office needs an exit")) CheckChairs(pieces, exits.front(), report);
}

// ---- Studios and sets ----

void CheckStudio(const Database& database, const Pieces& pieces, const Reporter& report) {
    for (const int id : {EXIT_CHIP, Chip::ID_S_SYATYOU, Chip::ID_S_HISYO, Chip::ID_S_TALENT_SYUTUGEN}) {
        // The name is looked up even if the piece is present, so all four ids must be in the chip
        // table.
        report.Expect(!OfChip(pieces, id).empty(), "a studio needs its " + database.GetTable("chip").Find(id)->name);
    }
    report.Expect(std::ssize(OfChip(pieces, Chip::ID_S_STAFF)) >= SEATS_OF_OFFICE[MapData::ID_MAP2],
                  "a studio needs a spot for every member of the largest crew");
}

// What the studio screen allows: the free cells along the two walls.
int RoomForArt(const Pieces& pieces, const Rect& stage) {
    const auto isFree = [&](int x, int y, const Point& inward) {
        // The cell above is looked at for both walls, since a piece there may forbid anything in
        // front of it.
        const Placed* behind = PieceAt(pieces, x, y - 1);
        return !PieceAt(pieces, x, y) && !PieceAt(pieces, x + inward.X, y + inward.Y) &&
               !(behind && behind->Has(Chip::FLAG_TEMAE_NG));
    };
    // Both loops visit the corner cell. An empty floor of 10 x 9, with no piece above that forbids
    // it, gives -2 + 10 + 9 = 17; a floor without any free cell gives -2.
    int room = -2;
    for (int x = stage.X; x < stage.GetRight(); x++) room += isFree(x, stage.Y, {0, 1});
    for (int y = stage.Y; y < stage.GetBottom(); y++) room += isFree(stage.X, y, {1, 0});
    return room;
}

void CheckStage(const Record& set, const Pieces& pieces, const Rect& stage, const Reporter& report) {
    // The audience's and the expo's rows are chosen by these depths.
    report.Expect(stage.X == STAGE_LEFT && stage.Y == STAGE_TOP && stage.Height % 3 == 0 && stage.Height >= 9 &&
                      stage.Height <= 15,
                  "a set's floor begins at 13,15 and is 9, 12 or 15 cells deep");
    // Collects facings, not pieces, so a wall made of many pieces counts once.
    std::set<int> walls;
    for (const Placed& piece : pieces) {
        const Rect cells = piece.Footprint();
        if (piece.Type() == Chip::TYPE_S_WALL) {
            walls.insert(piece.frame);
            report.Expect(piece.frame == FACING_UP ? piece.y == STAGE_TOP - 1
                                                   : piece.frame == FACING_LEFT && piece.x == STAGE_LEFT - 1,
                          Describe(piece) + " belongs in row 14 facing up, or in column 12 facing left");
        } else {
            report.Expect(stage.Contains(cells.X, cells.Y) && stage.Contains(piece.x, piece.y),
                          Describe(piece) + " is off the floor");
        }
        // This also holds for the floor and the walls, as the loop goes through all pieces of the
        // set.
        report.Expect(piece.chip->Int("category") < 0, Describe(piece) + " is art, which no set may build");
    }
    report.Expect(walls.size() == 2, "a set needs a back wall and a side wall, for art to stand by");
    const int room = RoomForArt(pieces, stage);
    report.Expect(set.Int("room") == room, "the room for art on this set is " + std::to_string(room));
}

void CheckSet(const GameData& game, const Record& set, const Reporter& report) {
    report.Expect(std::ranges::all_of(set.Ints("themes"), [](int mark) { return mark == 0 || mark == 1; }),
                  "a theme's mark is 0 or 1");
    // -1 means no music and is accepted without a look at the list.
    report.Expect(set.Int("music") == -1 || std::ranges::count(BGM, set.Int("music")) > 0, "that sound is no music");

    const Pieces own = PiecesOfSet(game.database, set);
    const Pieces grounds = Where(own, [](const Placed& piece) { return piece.Has(Chip::FLAG_GROUND); });
    // The game measures the stage from every piece of ground as if it were the floor.
    if (!report.Expect(grounds.size() == 1, "a set needs an automatic command that lays one floor, and no mats"))
        return;
    // Comes after the test for exactly one ground, since front() needs a piece and the floor must
    // be unambiguous.
    CheckStage(set, own, grounds.front().Footprint(), report);

    const Record* studio = game.database.GetTable("map").Find(set.Int("studio"));
    if (!report.Expect(studio != nullptr, "there is no such studio")) return;
    Pieces all = PiecesOfMap(game.database, LayoutOf(*studio, game.maps));
    // The overlap check below skips ground, so the floor is compared with the studio's furniture
    // here. At this point `all` must hold the studio's pieces alone, or those that stand on the
    // set would be reported too.
    for (const Placed& piece : all) {
        report.Expect(piece.Has(Chip::FLAG_GROUND) || !grounds.front().Footprint().Contains(piece.x, piece.y),
                      "the floor is too large for " + studio->name);
    }
    int cast = 0;
    for (const Placed& piece : own) cast += piece.Has(Chip::FLAG_HOME) ? CountSpots(*piece.chip) : 0;
    // The upper limit is strict: a studio with 6 waiting spots takes sets for 2 to 5.
    report.Expect(cast >= 2 && cast < std::ssize(OfChip(all, Chip::ID_S_TALENT_TAIKI)),
                  "a set needs places for two or more, and fewer than its studio has waiting spots");
    // The set's pieces go last, so an overlap is reported for the piece of the set and not for
    // that of the studio.
    std::ranges::copy(own, std::back_inserter(all));
    CheckOverlaps(all, report);
}

}  // namespace

void CheckMaps(const GameData& game, Problems& problems) {
    for (const Record& map : game.database.GetTable("map").records) {
        const MapLayout& layout = LayoutOf(map, game.maps);
        const Reporter report{problems, layout.place};
        const Pieces pieces = PiecesOfMap(game.database, layout);
        report.Expect(layout.width >= MAP_SIDE && layout.height >= MAP_SIDE, "a map has at least 38 x 38 cells");
        report.Expect(map.Int("floor") == map.id, "the floor sprite of " + map.name + " needs its id as its number");
        CheckOverlaps(pieces, report);
        // Ids up to ID_MAP2 are offices. Of the rest, ID_FENRO gets only the common checks above,
        // and the others count as studios.
        if (map.id <= MapData::ID_MAP2) {
            CheckOffice(map.id, pieces, report);
        } else if (map.id != MapData::ID_FENRO) {
            CheckStudio(game.database, pieces, report);
        }
    }
}

void CheckSets(const GameData& game, Problems& problems) {
    for (const Record& set : game.database.GetTable("set").records) CheckSet(game, set, {problems, set.GetPlace()});
}

void CheckPieces(const GameData& game, Problems& problems) {
    // Must be complete before the chips are checked, because any command may offer any chip.
    std::set<int> forSale;
    for (const Record& command : game.database.GetTable("command").records) {
        if ((command.Int("flags") & SCommandData::FLAG_FROM_CHIPMODEL) == 0) continue;
        for (const Placed& piece : PiecesOfCommand(game.database, command)) forSale.insert(piece.chip->id);
    }
    for (const Record& chip : game.database.GetTable("chip").records) {
        const Reporter report{problems, chip.GetPlace()};
        // Either flag is enough to need spots.
        const bool isUsed = (chip.Int("flags") & (Chip::FLAG_HOME | Chip::FLAG_VISIT)) != 0;
        report.Expect(!isUsed || CountSpots(chip) > 0, chip.name + " needs spots for those who use it");
        report.Expect(chip.Int("category") < 0 || forSale.contains(chip.id), chip.name + " needs a for_chip command");
    }
}

}  // namespace quendrast::pack
