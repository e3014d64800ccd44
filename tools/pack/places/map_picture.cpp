/*
 * Draws a map, or a set in its studio, as one enlarged picture. MakeMapPicture looks up the map,
 * gathers its pieces and adds those that the set's automatic commands build; MapPainter then
 * pastes the floor, the pieces and the figures into a single picture. Whatever is pasted later
 * covers what is there, so the floor must come first and the pieces must be sorted from back to
 * front.
 */
#include "pack/places/map_picture.h"

#include "game/data/studio/chip_constants.h"
#include "game/data/studio/map_data.h"
#include "game/state/constants/sprites.h"
#include "pack/places/placement.h"

namespace quendrast::pack {
namespace {

using Chip = ChipConstants;

// In the map's pixels.
const Rect USUAL_VIEW(-128, 40, 256, 256);
const Rect WHOLE_VIEW(-320, -64, 656, 528);
const Point OFFICE_FLOOR_POINT(-240, 115);
const Point STUDIO_FLOOR_POINT(-248, -17);

// A step in x goes 8 pixels right and 4 down, a step in y 8 left and 4 down: cell (3, 1) lies at
// (16, 16).
Point PointOfCell(int x, int y) { return {(x - y) * 8, (x + y) * 4}; }

// A person's outline, with its origin at the feet, or at the seat of one who sits.
Picture Figure(bool seated) {
    constexpr Pixel HEAD{251, 201, 160, 255}, BODY{255, 0, 160, 255};
    // The first row of the body, counted upwards from the origin. The head takes the 13 rows above
    // it, so a standing figure is 27 pixels tall and a seated one 21.
    const int neck = seated ? -8 : -14;
    Picture figure;
    for (int y = neck - 13; y < 0; y++) {
        // The head is 12 pixels wide, but 10 in its top and bottom rows, which rounds it; the body
        // is 8 wide.
        const int half = y < neck ? 6 - (y == neck - 13 || y == neck - 1) : 4;
        for (int x = -half; x < half; x++) figure.Set(x, y, y < neck ? HEAD : BODY);
    }
    return figure;
}

class MapPainter {
public:
    MapPainter(Project& project, const Rect& view)
        : project_(project), library_(project, Tongue::English), picture_(view) {}

    void PaintFloor(const Record& map) {
        const bool isOffice = map.id <= MapData::ID_MAP2;
        const Point at = isOffice ? OFFICE_FLOOR_POINT : STUDIO_FLOOR_POINT;
        // The id is added to the first television's number, so those sprites must lie in the order
        // of the maps. ID_MAP2 itself shares the office's point but gets no television.
        const int television = map.id < MapData::ID_MAP2 ? RESFLOOR_TV0 + map.id : -1;
        for (const int sprite : {map.Int("floor"), map.Int("indoors"), map.Int("foreground"), television}) {
            if (sprite >= 0) picture_.Paste(PaintSprite("floor", sprite, 0), at.X, at.Y);
        }
    }

    // The order is a simpler one than the game's, which cuts long pieces into strips.
    void PaintPieces(std::vector<Placed> pieces) {
        // Ground pieces come first, then walls, then the rest, each group by the x + y of the
        // footprint's middle, which the sum of the edges doubles. Ties keep their order, so a
        // set's piece stays above a map's equal one.
        std::ranges::stable_sort(pieces, {}, [](const Placed& piece) {
            const Rect cells = piece.Footprint();
            const int rank = piece.Has(Chip::FLAG_GROUND) ? 0 : piece.Type() == Chip::TYPE_S_WALL ? 1 : 2;
            return std::pair(rank, cells.X + cells.GetRight() + cells.Y + cells.GetBottom());
        });
        for (const Placed& piece : pieces) {
            const bool usersInFront = piece.Has(Chip::FLAG_DRAW_SET_TEMAE) || piece.Type() == Chip::TYPE_S_KANRANSEKI;
            if (!usersInFront) PaintUsers(piece);
            // Only the piece itself is left out here; its users are still drawn.
            if (!piece.Has(Chip::FLAG_HIDDEN) && piece.Type() != Chip::TYPE_S_TALENT_TACHIICHI) {
                const Point at = PointOfCell(piece.x, piece.y);
                picture_.Paste(PaintSprite("chip", piece.chip->Int("sprite"), piece.frame), at.X, at.Y);
            }
            if (usersInFront) PaintUsers(piece);
        }
    }

    const Picture& GetPicture() const { return picture_; }

private:
    Picture PaintSprite(const std::string& bankName, int number, int frame) {
        const BankIndex& index =
            indices_.try_emplace(bankName, project_, library_, FindBankKind(bankName)).first->second;
        const Bank bank(library_, index, {index.GetSprites().at(number).name});
        const Bank::Sprite& sprite = bank.sprites.at(number);
        // A frame beyond the animation shows its last one: 5 of 4 frames becomes 3.
        return bank.Compose(sprite, std::min<int>(frame, std::ssize(sprite.animation.frames) - 1));
    }

    void PaintUsers(const Placed& piece) {
        // The cell holds facings parted by @, spots within a facing by &, and x, y and height
        // within a spot by commas. With "0,4,0&8,4,6" one person stands at (0, 4) and another sits
        // at (8, -2) from the piece's point.
        const std::vector<std::string> facings = SplitList(piece.chip->cells.at("spots").japanese, '@');
        if (facings.empty() || piece.Type() == Chip::TYPE_S_TALENT_TAIKI) return;
        const Point at = PointOfCell(piece.x, piece.y);
        for (const std::string& text : SplitList(facings.at(piece.frame % 4), '&')) {
            const std::vector<std::string> spot = SplitList(text, ',');
            const int height = std::stoi(spot[2]);
            picture_.Paste(Figure(height > 0), at.X + std::stoi(spot[0]), at.Y + std::stoi(spot[1]) - height);
        }
    }

    Project& project_;
    Library library_;
    std::map<std::string, BankIndex> indices_;
    Picture picture_;
};

}  // namespace

Picture MakeMapPicture(Project& project, const MapRequest& request) {
    const Database database(project);
    // Sets are tried first, so a name that a set and a map share means the set.
    const Record* set = database.GetTable("set").Find(request.name);
    const int id = set ? set->Int("studio") : database.Resolve({"content/tables"}, "map", request.name);
    const Record* map = database.GetTable("map").Find(id);
    if (!map) throw SourceError({"content/tables"}, "there is no map " + request.name);

    // LayoutOf returns a reference into the list that ReadMapLayouts makes here. That list lives
    // only until the end of this statement, so the calls must stay together.
    std::vector<Placed> pieces = PiecesOfMap(database, LayoutOf(*map, ReadMapLayouts(project, database)));
    if (set) std::ranges::copy(PiecesOfSet(database, *set), std::back_inserter(pieces));

    MapPainter painter(project, request.whole ? WHOLE_VIEW : USUAL_VIEW);
    painter.PaintFloor(*map);
    painter.PaintPieces(std::move(pieces));
    return painter.GetPicture().Transformed(request.scale, request.scale);
}

}  // namespace quendrast::pack
