/*
 * Turns the statements of a sprite section into frames of layers and packs the pictures they show
 * onto one sheet. Each operation appends layers to the last frame and puts its pictures in a
 * shared list, with source rectangles counted from the picture's own top left corner. Only at the
 * end, when all pictures are known, are they given spots on the sheet and the rectangles moved
 * there. The row packing is a free function, because the atlas page uses it too.
 */
#include "pack/art/animation.h"

#include <numeric>

#include "pack/art/painter.h"

namespace quendrast::pack {
namespace {

constexpr int SHEET_WIDTH = 256;

class AnimationBuilder {
public:
    explicit AnimationBuilder(Library& library) : library_(library) {}

    Animation Build(std::span<const Statement> body) {
        while (!body.empty()) {
            // A drawing statement takes along all that follow up to the next layer statement,
            // while other layer statements stand alone. So draw, two shapes and a frame make a
            // group of three and a group of one.
            const Statement& s = body.front();
            const bool isDrawing = !IsLayerStatement(s) || s.verb == "draw";
            const auto end =
                isDrawing ? std::find_if(body.begin() + 1, body.end(), IsLayerStatement) : body.begin() + 1;
            const std::span<const Statement> group(body.begin(), end);
            library_.GetProblems().Guard([&] { isDrawing ? Draw(group) : (this->*OPERATIONS.at(s.verb))(s); });
            body = body.subspan(group.size());
        }
        return Finish();
    }

private:
    using Operation = void (AnimationBuilder::*)(const Statement&);
    static const std::map<std::string, Operation> OPERATIONS;

    struct Frame {
        std::vector<Layer> layers;
        std::vector<int> pieces;  // for each layer, its picture on the sheet or -1
        int hold = 1;
    };

    // "draw" is missing from OPERATIONS because it needs its whole group and not just one
    // statement.
    static bool IsLayerStatement(const Statement& s) { return s.verb == "draw" || OPERATIONS.contains(s.verb); }

    // Equal pictures share one entry, so a picture repeated over many frames takes room on the
    // sheet once. The list only grows, which keeps the returned indices valid until Finish.
    int PieceFor(Picture picture) {
        const auto known =
            std::ranges::find_if(pieces_, [&](const Picture& piece) { return piece.HasSamePixels(picture); });
        if (known != pieces_.end()) return static_cast<int>(known - pieces_.begin());
        pieces_.push_back(std::move(picture));
        return static_cast<int>(pieces_.size()) - 1;
    }

    void Add(const Statement& s, Layer layer, int piece = -1) {
        // The counter follows the order of Layer::Blend, so the option names must stay in that
        // order. If several are given, the last of this list decides both the blend and the alpha:
        // "subtract" at 300 gives Subtract with alpha 255.
        int kind = 0;
        for (const char* option : {"alpha", "add", "subtract"}) {
            kind++;
            if (!s.Has(option)) continue;
            layer.blend = static_cast<Layer::Blend>(kind);
            layer.color.a = static_cast<std::uint8_t>(std::clamp(s.IntOption(option, 255), 0, 255));
        }
        // Layers before the first frame statement open a frame by themselves.
        if (frames_.empty()) frames_.emplace_back();
        frames_.back().layers.push_back(layer);
        frames_.back().pieces.push_back(piece);
    }

    void AddWhole(const Statement& s, Picture picture, int x, int y) {
        // A blank picture still adds an empty layer, since a layer's index is its identity from
        // frame to frame and the later ones must not move up.
        if (picture.IsBlank()) return Add(s, {});
        // The bounds are copied before the picture is moved away below. Adding their corner keeps
        // the picture's origin: at x 10, a picture that starts at -3 lands at 7.
        const Rect b = picture.GetBounds();
        Add(s, {Layer::OWN_SHEET, {0, 0, b.Width, b.Height}, {x + b.X, y + b.Y}}, PieceFor(std::move(picture)));
    }

    // Drawing statements make a layer of their own, with or without a `draw` before them.
    void Draw(std::span<const Statement> group) {
        const Statement& first = group.front();
        if (first.verb != "draw") return AddWhole({}, Paint(library_, {}, group), 0, 0);
        AddWhole(first, Paint(library_, BlankFor(first, 0), group.subspan(1)), 0, 0);
    }

    void StartFrame(const Statement& s) { frames_.push_back({{}, {}, s.IntOption("hold", 1)}); }

    void Whole(const Statement& s) { AddWhole(s, PrepareNamedPicture(library_, s), s.Int(1, 0), s.Int(2, 0)); }

    void OneFrameEach(const Statement& s) {
        for (const std::string& name : s.words) {
            StartFrame(s);
            // The statement is rebuilt with a single name as its only word, but with all options,
            // so each frame gets the same hold, offset and blend.
            AddWhole(s, PrepareNamedPicture(library_, {s.place, s.verb, {name}, s.options}), s.IntOption("x", 0),
                     s.IntOption("y", 0));
        }
    }

    // A rectangle of a numbered image, or of a picture that goes on the sheet whole.
    void Cut(const Statement& s) {
        Layer layer{Layer::OWN_SHEET,
                    {s.Int(1), s.Int(2), s.Int(3), s.Int(4)},
                    {s.Int(5, 0), s.Int(6, 0)},
                    s.Has("flip"),
                    s.Has("flipv")};
        // A picture's name is tried before a number. Only a picture gets a piece; the rectangle in
        // a numbered image is final and Finish must not shift it.
        if (library_.HasPicture(s.Word(0))) return Add(s, layer, PieceFor(library_.GetPicture(s, s.Word(0))));
        layer.image = s.Int(0);
        Add(s, layer);
    }

    // The three layers of a bar or the nine of a box, each where it lies in the picture.
    void Slices(const Statement& s) {
        const Picture picture = PrepareNamedPicture(library_, s);
        const Rect b = picture.GetBounds();
        const bool isBar = s.verb == "bar";
        // A bar gives its left and right widths, a panel its left, top, right and bottom. A panel
        // of 32 by 24 with 8 6 8 6 is cut at 0, 8, 24, 32 and at 0, 6, 18, 24, which leaves 16 by
        // 12 for the middle.
        const std::vector<int> xs{0, s.Int(1), b.Width - s.Int(isBar ? 2 : 3), b.Width};
        const std::vector<int> ys =
            isBar ? std::vector{0, b.Height} : std::vector{0, s.Int(2), b.Height - s.Int(4), b.Height};
        const int piece = PieceFor(picture);
        for (std::size_t row = 0; row + 1 < ys.size(); row++) {
            for (std::size_t column = 0; column + 1 < xs.size(); column++) {
                const Rect slice(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
                if (slice.Width < 1 || slice.Height < 1) s.Fail("a slice has no size");
                Add(s, {Layer::OWN_SHEET, slice, {b.X + slice.X, b.Y + slice.Y}}, piece);
            }
        }
    }

    void Block(const Statement& s) {
        Layer layer{s.verb == "block" ? Layer::FILLED_RECT : Layer::NOTHING,
                    {0, 0, s.Int(2, 0), s.Int(3, 0)},
                    {s.Int(0, 0), s.Int(1, 0)}};
        if (s.verb == "block") layer.color = library_.GetPalette().Parse(s, s.Word(4));
        Add(s, layer);
    }

    // A marker one pixel high stands for the depth of its y.
    void Depth(const Statement& s) { Add(s, {Layer::DEPTH_POINT, {0, 0, 1, 1}, {0, s.Int(0)}}); }

    Animation Finish() {
        std::vector<Rect> boxes;
        // The sheet is widened to its widest piece, so no piece is refused for its width. The
        // height limit is that of the signed 16-bit numbers in the animation file.
        int width = SHEET_WIDTH;
        for (const Picture& piece : pieces_) width = std::max(width, boxes.emplace_back(piece.GetBounds()).Width);
        const std::vector<Point> spots = PackInRows(boxes, width, INT16_MAX);

        Animation animation;
        // Takes off the piece's own corner, so that its top left pixel lands exactly on the spot.
        for (std::size_t i = 0; i < pieces_.size(); i++)
            animation.sheet.Paste(pieces_[i], spots[i].X - boxes[i].X, spots[i].Y - boxes[i].Y);
        if (frames_.empty()) frames_.emplace_back();
        for (Frame& frame : frames_) {
            for (std::size_t i = 0; i < frame.layers.size(); i++) {
                // Shapes, empty layers and cuts from numbered images have no piece, and their
                // source stays as given.
                if (frame.pieces[i] < 0) continue;
                frame.layers[i].source.X += spots[frame.pieces[i]].X;
                frame.layers[i].source.Y += spots[frame.pieces[i]].Y;
            }
            // A hold of 3 becomes three equal frames, and a hold below 1 counts as 1.
            animation.frames.insert(animation.frames.end(), std::max(frame.hold, 1), frame.layers);
        }
        return animation;
    }

    Library& library_;
    std::vector<Frame> frames_;
    std::vector<Picture> pieces_;
};

// Where two verbs share a method, it tells them apart by the statement's verb.
const std::map<std::string, AnimationBuilder::Operation> AnimationBuilder::OPERATIONS = {
    {"frame", &AnimationBuilder::StartFrame}, {"frames", &AnimationBuilder::OneFrameEach},
    {"layer", &AnimationBuilder::Whole},      {"cut", &AnimationBuilder::Cut},
    {"bar", &AnimationBuilder::Slices},       {"panel", &AnimationBuilder::Slices},
    {"block", &AnimationBuilder::Block},      {"empty", &AnimationBuilder::Block},
    {"depth", &AnimationBuilder::Depth},
};

}  // namespace

Animation Animation::Build(Library& library, const Section& sprite) {
    return AnimationBuilder(library).Build(sprite.body);
}

Animation Animation::StandIn() {
    constexpr int SIDE = 8, FRAMES = 64, LAYERS = 12;
    Animation animation;
    for (int i = 0; i < SIDE * SIDE; i++) {
        // The second component alternates between 0 and 200 in squares of two by two pixels: i / 2
        // switches along a row, and i / 16 after every second row.
        animation.sheet.Set(i % SIDE, i / SIDE, {255, static_cast<std::uint8_t>((i / 2 + i / 16) % 2 * 200), 255, 255});
    }
    animation.frames.assign(FRAMES, std::vector<Layer>(LAYERS, {Layer::OWN_SHEET, {0, 0, SIDE, SIDE}}));
    return animation;
}

std::vector<Point> PackInRows(const std::vector<Rect>& boxes, int width, int height) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // With the tallest first, a row is as high as its first box and all later ones fit under it.
    // The stable sort keeps boxes of equal height in their given order, so the same input always
    // gives the same sheet.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return boxes[i].Height; });

    std::vector<Point> spots(boxes.size(), Point::Null);
    std::vector<Rect> rows;  // Width is what is used so far
    for (const std::size_t i : order) {
        // The first row with room wins. At width 10, a box 6 wide uses 7 with its gap, and one 3
        // wide still fits at x 7.
        auto row = std::ranges::find_if(rows, [&](const Rect& r) { return r.Width + boxes[i].Width <= width; });
        if (row == rows.end()) {
            const int top = rows.empty() ? 0 : rows.back().GetBottom() + 1;
            // The box keeps its null point, but the loop goes on, as a smaller one may still fit.
            if (top + boxes[i].Height > height || boxes[i].Width > width) continue;
            row = rows.insert(rows.end(), {0, top, 0, boxes[i].Height});
        }
        spots[i] = {row->Width, row->Y};
        row->Width += boxes[i].Width + 1;
    }
    return spots;
}

}  // namespace quendrast::pack
