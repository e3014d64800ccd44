/*
 * Reads the files of content/maps into layers of pieces and writes a layout as the text of its
 * archive entry. ReadMapLayouts makes a new LayerReader for each layer, because the reader gathers
 * the result in its own grid of cells. Names of chips and facings go through the Database, which
 * must be complete by then. ToText needs layers of exactly the map's width and height, which
 * LayerReader ensures by its constructor.
 */
#include "pack/data/maps.h"

namespace quendrast::pack {
namespace {

class LayerReader {
public:
    // All cells start as a default Piece, whose chip -1 means that nothing stands there.
    LayerReader(const Database& database, const MapLayout& map)
        : database_(database), layer_(map.height, std::vector<MapLayout::Piece>(map.width)) {}

    // The order matters: a fill overwrites what the grid or an earlier fill put down, and pieces
    // come last because they may not land on a taken cell.
    MapLayout::Layer Read(const toml::table& source) {
        if (const toml::node* grid = source.get("grid")) ReadGrid(*grid, source);
        for (const toml::node* fill : ElementsOf(source.get("fill"))) ReadPlacement(*fill, 4);
        for (const toml::node* piece : ElementsOf(source.get("pieces"))) ReadPlacement(*piece, 2);
        return layer_;
    }

private:
    // Without a facing, a piece has its model's own.
    MapLayout::Piece PieceOf(const toml::node& where, const std::string& name, const std::string& facing) const {
        const int chip = database_.Resolve(PlaceOf(where), "chip", name);
        // Resolve lets plain digits and "none" through, so the number may belong to no record.
        const Record* model = database_.GetTable("chip").Find(chip);
        if (!model) Fail(where, "there is no chip " + name);
        // A model whose frame is negative starts at frame 0.
        return {chip, facing.empty() ? std::max(model->Int("frame"), 0)
                                     : database_.Resolve(PlaceOf(where), "facing", facing)};
    }

    MapLayout::Piece& CellAt(const toml::node& where, int x, int y) {
        // The row is checked before layer_[y] is read, so the order of these conditions must stay.
        if (x < 0 || y < 0 || y >= std::ssize(layer_) || x >= std::ssize(layer_[y])) {
            Fail(where, std::to_string(x) + "," + std::to_string(y) + " is outside the map");
        }
        return layer_[y][x];
    }

    void ReadGrid(const toml::node& grid, const toml::table& source) {
        int y = 0;
        for (const std::string& row : SplitWords(AsText(grid))) {
            for (int x = 0; x < std::ssize(row); x++) {
                // A dot leaves the cell as it is but still takes up a column: in "#.D" the D
                // stands at x = 2.
                if (row[x] == '.') continue;
                std::vector<std::string> words =
                    SplitWords(source["legend"][std::string(1, row[x])].value_or(std::string()));
                if (words.empty()) Fail(grid, std::string("the legend lacks '") + row[x] + "'");
                // A legend entry may be a name alone; the facing is then empty, and PieceOf uses
                // the model's own.
                words.resize(2);
                CellAt(grid, x, y) = PieceOf(grid, words[0], words[1]);
            }
            y++;
        }
    }

    // "name X Y [facing]" for a piece, "name X Y W H [facing]" for an area.
    void ReadPlacement(const toml::node& line, std::size_t numbers) {
        std::vector<std::string> words = SplitWords(AsText(line));
        if (words.size() <= numbers) Fail(line, "a name and " + std::to_string(numbers) + " numbers are expected");
        // Makes the facing the last word, empty if it was not written, and cuts off anything after
        // it.
        words.resize(numbers + 2);
        // A width and height of 1 let a piece pass through the same loops as an area. "wall 2 3 4
        // 1" as a fill covers x 2 to 5 in row 3.
        FixedArray area{0, 0, 1, 1};
        for (std::size_t i = 0; i < numbers; i++) area[i] = database_.Resolve(PlaceOf(line), "int", words[i + 1]);
        for (int y = area[1]; y < area[1] + area[3]; y++) {
            for (int x = area[0]; x < area[0] + area[2]; x++) {
                // Areas may overlap what is there; a single piece may not, so two pieces on one
                // cell are reported.
                if (numbers == 2 && CellAt(line, x, y).chip != -1) Fail(line, "that cell is taken in this layer");
                CellAt(line, x, y) = PieceOf(line, words[0], words.back());
            }
        }
    }

    const Database& database_;
    MapLayout::Layer layer_;
};

}  // namespace

// The game skips two lines, and lays the last line first.
std::string MapLayout::ToText() const {
    std::string text = entry + "\n" + std::to_string(width) + "," + std::to_string(height);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                const Piece& piece = (*layer)[y][x];
                // A line break opens a layer, a tab a further row and a comma a further cell. A 2
                // by 2 layer with chip 7, frame 1 at the top left reads "7&1,-1&0", a tab,
                // "-1&0,-1&0".
                text += (x > 0   ? ","
                         : y > 0 ? "\t"
                                 : "\n") +
                        std::to_string(piece.chip) + "&" + std::to_string(piece.frame);
            }
        }
    }
    return text;
}

std::vector<MapLayout> ReadMapLayouts(Project& project, const Database& database) {
    std::vector<MapLayout> maps;
    for (const toml::table& source : ReadTomlFolder(project, "content/maps")) {
        project.problems.Guard([&] {
            const Place place = PlaceOf(source);
            // The entry is named after the file, so town.toml becomes town.txt. A missing size
            // reads as 0 and fails the check below.
            MapLayout map{place, std::filesystem::path(place.file).stem().string() + ".txt",
                          source["size"][0].value_or(0), source["size"][1].value_or(0)};
            if (map.width < 1 || map.height < 1 || !source["layer"].is_array_of_tables())
                Fail(source, "a map needs a size and a [[layer]]");
            for (const toml::node* layer : ElementsOf(source.get("layer")))
                map.layers.push_back(LayerReader(database, map).Read(*layer->as_table()));
            // Added last, so a map with a mistake in one layer is left out as a whole.
            maps.push_back(std::move(map));
        });
    }
    return maps;
}

}  // namespace quendrast::pack
