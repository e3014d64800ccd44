/*
 * Paints a picture by running its statements in order on one canvas. Paint makes a Painter and
 * feeds it the statements; Run looks up the verb, sets the mask and calls the operation. Drawing
 * operations end in Plot or Lay, which obey the mask, while the finishing ones mostly rewrite the
 * canvas directly. Pictures used inside others come from the library, which calls Paint again for
 * those not painted yet, and pass through PrepareNamedPicture for their options.
 */
#include "pack/art/painter.h"

#include "core/math/morvo_math.h"
#include "pack/art/expression.h"
#include "pack/art/iso_painter.h"
#include "pack/art/lettering.h"

namespace quendrast::pack {
namespace {

constexpr int MAX_SIDE = 2048;
constexpr int DITHER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The four words from `first` on are X Y WIDTH HEIGHT. Zero or negative sides pass the check;
// ForEachIn then visits nothing.
Rect AreaOf(const Statement& s, int first = 0) {
    const Rect area(s.Int(first), s.Int(first + 1), s.Int(first + 2), s.Int(first + 3));
    if (area.Width > MAX_SIDE || area.Height > MAX_SIDE) s.Fail("the area is too large");
    return area;
}

void ForEachIn(const Rect& area, auto visit) {
    for (int y = area.Y; y < area.GetBottom(); y++) {
        for (int x = area.X; x < area.GetRight(); x++) visit(x, y);
    }
}

// Whether a pixel lies in a rectangle whose corners are quarter ellipses of these radii.
bool InRounded(const Rect& area, double radiusX, double radiusY, int x, int y) {
    // How far a pixel's centre lies past the centre of the corner's ellipse, as a fraction of the
    // radius. It is 0 along the straight middle part of a side.
    const auto beyond = [](int at, int start, int length, double radius) {
        return radius <= 0
                   ? 0
                   : std::max(std::abs(at + 0.5 - start - length / 2.0) - (length / 2.0 - radius), 0.0) / radius;
    };
    // Slightly less than the true ellipse, which would leave small circles square.
    const double limit =
        1 - 0.12 / std::max(std::min(radiusX, radiusY), 0.25) - (radiusX < 1.6 && radiusX > 0 ? 0.22 : 0);
    // In a 3 x 3 oval both radii are 1.5 and the limit is 1 - 0.08 - 0.22 = 0.70. The middle of a
    // side is at 0.67 and stays; a corner is at 0.94 and goes, though a limit of 1 would have kept
    // it.
    return area.Contains(x, y) && (radiusX <= 0 || std::hypot(beyond(x, area.X, area.Width, radiusX),
                                                              beyond(y, area.Y, area.Height, radiusY)) <= limit);
}

// Transparent pixels skip `change`, since a tint, for one, would otherwise fill the holes of the
// picture.
Picture Mapped(Picture picture, auto change) {
    picture.ForEachPixel([&](int x, int y, Pixel color) { picture.Set(x, y, color.a == 0 ? color : change(color)); });
    return picture;
}

// Moves the origin to a point of the bounds: "center", "bottom" (its middle), "top", "left", "right" or "corner".
Picture Anchored(const Picture& picture, const Statement& s) {
    // Halves of the width and height from the top left corner to the anchor, in the order of the
    // names below. For "bottom", a 7 x 10 picture moves by (-3, -10), so its last row is at y =
    // -1, just above the origin.
    static constexpr int HALVES[][2] = {{1, 1}, {1, 2}, {1, 0}, {0, 1}, {2, 1}, {0, 0}};
    const auto [across, down] =
        HALVES[s.Choose(*s.Option("anchor"), {"center", "bottom", "top", "left", "right", "corner"})];
    const Rect& bounds = picture.GetBounds();
    Picture moved;
    moved.Paste(picture, -bounds.X - bounds.Width * across / 2, -bounds.Y - bounds.Height * down / 2);
    return moved;
}

Picture MirroredAboutOrigin(const Picture& picture) {
    Picture mirrored;
    // The axis is the left edge of column 0, so columns 0 and -1 trade places and a picture from
    // -8 to 7 keeps its bounds.
    picture.ForEachPixel([&](int x, int y, Pixel color) { mirrored.Set(-1 - x, y, color); });
    return mirrored;
}

// One canvas and the state that lasts from statement to statement: the mask, the colour letters
// and the place of the next grid row. The order of the statements therefore matters.
class Painter {
public:
    Painter(Library& library, Picture picture)
        : library_(library),
          palette_(library.GetPalette()),
          picture_(std::move(picture)),
          legend_(palette_.GetLetters()) {}

    void Run(const Statement& s) {
        using Operation = void (Painter::*)(const Statement&);
        static const std::map<std::string, Operation, std::less<>> OPERATIONS = {
            {"|", &Painter::Row},           {"grid", &Painter::Grid},
            {"legend", &Painter::Legend},   {"ink", &Painter::Ink},
            {"dot", &Painter::Dots},        {"line", &Painter::Line},
            {"rect", &Painter::Shape},      {"oval", &Painter::Shape},
            {"poly", &Painter::Polygon},    {"gradient", &Painter::Gradient},
            {"scatter", &Painter::Scatter}, {"text", &Painter::Text},
            {"put", &Painter::Put},         {"tile", &Painter::Tile},
            {"view", &Painter::View},       {"outline", &Painter::Outline},
            {"bevel", &Painter::Bevel},     {"shadow", &Painter::Shadow},
            {"shade", &Painter::Shade},     {"swap", &Painter::Swap},
            {"move", &Painter::Move},
        };
        const auto operation = OPERATIONS.find(s.verb);
        if (operation == OPERATIONS.end()) s.Fail("is neither a drawing statement nor a macro");
        // A row keeps the mask of the statement before it, so `inside` or `behind` on a `grid`
        // holds for the rows under it. Other verbs set it anew, and `inside` wins if both are
        // given.
        if (s.verb != Statement::ROW)
            mask_ = s.Has("inside") ? Mask::Inside : s.Has("behind") ? Mask::Behind : Mask::None;
        (this->*operation->second)(s);
    }

    // Moves the canvas out, so this must be the last call.
    Picture Finish() { return std::move(picture_); }

private:
    enum class Mask { None, Inside, Behind };

    Pixel ColorAt(const Statement& s, int index) const { return palette_.Parse(s, s.Word(index)); }

    // The colour "none" erases.
    void Plot(int x, int y, Pixel color) {
        // Inside draws where the canvas is already solid and Behind where it is not. Erasing obeys
        // the mask too.
        if (mask_ != Mask::None && picture_.IsSolid(x, y) != (mask_ == Mask::Inside)) return;
        color.a == 0 ? picture_.Set(x, y, color) : picture_.Blend(x, y, color);
    }

    // A transparent pixel of a source erases nothing, but still counts toward the picture's size.
    void Lay(int x, int y, Pixel color) { color.a == 0 ? picture_.Blend(x, y, color) : Plot(x, y, color); }

    // The source's origin lands on x, y, not its top left corner: its pixels may have negative
    // coordinates.
    void Lay(const Picture& source, int x, int y) {
        source.ForEachPixel([&](int px, int py, Pixel color) { Lay(x + px, y + py, color); });
    }

    // ---- Pixel grids ----

    void Grid(const Statement& s) {
        row_ = {s.Int(0, 0), s.Int(1, 0)};
        mirroredColumns_ = s.Has("mirror") ? std::optional(s.Has("odd") ? 1 : 0) : std::nullopt;
    }

    void Row(const Statement& s) {
        std::string letters = s.Count() > 0 ? s.Word(0) : "";
        if (s.Count() > 1) s.Fail("a row holds no spaces; \".\" is transparent");
        // The row "AB" becomes "ABBA", or "ABA" with `odd`. An empty row must stay out of this, as
        // skipping a column would step past the end of its letters.
        if (mirroredColumns_ && !letters.empty())
            letters += std::string(letters.rbegin() + *mirroredColumns_, letters.rend());
        int x = row_.X;
        for (const char letter : letters) {
            if (letter != '.' && !legend_.contains(letter)) s.Fail(std::string("'") + letter + "' is no colour letter");
            letter == '.' ? Lay(x++, row_.Y, {}) : Plot(x++, row_.Y, legend_.at(letter));
        }
        // An empty row draws nothing but still takes up a line.
        row_.Y++;
    }

    void Legend(const Statement& s) {
        for (const auto& [letter, color] : s.options) legend_[letter[0]] = palette_.Parse(s, color);
    }

    // The digits 0-3 become the tones of the first colour, 4-7 those of the second.
    void Ink(const Statement& s) {
        // Digit 5 takes the second colour (5 / 4 = 1) and its tone 1 (5 % 4). Shifts are counted
        // from MAIN, so the digit equal to MAIN has a shift of 0. With one colour, the letters 4-7
        // keep their old meaning.
        for (int digit = 0; digit < 4 * std::min(s.Count(), 2); digit++) {
            legend_['0' + digit] = palette_.Shift(ColorAt(s, digit / 4), digit % 4 - Palette::MAIN);
        }
    }

    // ---- Shapes ----

    static std::vector<Point> PointsOf(const Statement& s) {
        // The words must be odd in number: "1 2 3 4 red" gives two points, and the last word is
        // left for the caller to read as the colour.
        if (s.Count() < 3 || s.Count() % 2 == 0) s.Fail("needs pairs of X Y, then a colour");
        std::vector<Point> points;
        for (int i = 0; i + 1 < s.Count(); i += 2) points.emplace_back(s.Int(i), s.Int(i + 1));
        return points;
    }

    void Dots(const Statement& s) {
        for (const Point& point : PointsOf(s)) Plot(point.X, point.Y, ColorAt(s, s.Count() - 1));
    }

    // Collects the stroke in a picture of its own, where brush squares overlap freely. Plotting
    // them directly would blend a translucent colour several times over the same pixel. A width of
    // 3 covers -1 to 1 around the line, a width of 2 covers -1 to 0.
    static Picture Stroke(const std::vector<Point>& points, int width, Pixel color) {
        Picture stroke;
        for (std::size_t i = 1; i < points.size(); i++) {
            for (const Point& p : MorvoMath::GetLine(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y)) {
                ForEachIn({p.X - width / 2, p.Y - width / 2, width, width},
                          [&](int x, int y) { stroke.Set(x, y, color); });
            }
        }
        return stroke;
    }

    void Stencil(const Picture& shape, Pixel color) {
        shape.ForEachPixel([&](int x, int y, Pixel covered) {
            if (covered.a != 0) Plot(x, y, color);
        });
    }

    void Line(const Statement& s) {
        Stencil(Stroke(PointsOf(s), s.IntOption("width", 1), SOLID), ColorAt(s, s.Count() - 1));
    }

    void Polygon(const Statement& s) {
        std::vector<Point> corners = PointsOf(s);
        corners.push_back(corners.front());
        Picture shape = Stroke(corners, 1, SOLID);
        // Works on a copy of the bounds, as `shape` is written to during the walk.
        ForEachIn(Rect(shape.GetBounds()), [&](int x, int y) {
            bool inside = false;
            for (std::size_t i = 1; i < corners.size(); i++) {
                const Point &a = corners[i - 1], &b = corners[i];
                // Counts the edges that cross this row to the right of the pixel; an odd number
                // means inside. An edge counts when just one end is below the row, which leaves
                // out level edges, where the division would be by zero, and counts a corner shared
                // by two edges correctly.
                if ((a.Y > y) != (b.Y > y) && x < a.X + (b.X - a.X) * (y - a.Y) / static_cast<double>(b.Y - a.Y))
                    inside = !inside;
            }
            if (inside) shape.Set(x, y, SOLID);
        });
        Stencil(shape, ColorAt(s, s.Count() - 1));
    }

    // With `edge`, the rim has that colour and an inner colour of "none" leaves the inside alone.
    void Shape(const Statement& s) {
        const Rect area = AreaOf(s);
        const Pixel fill = ColorAt(s, 4);
        const std::optional<Pixel> edge =
            s.Has("edge") ? std::optional(palette_.Parse(s, *s.Option("edge"))) : std::nullopt;
        const int rim = s.IntOption("width", 1);
        const int round = s.IntOption("round", 0);
        // The extra half pixel rounds visibly at small values: `round` 3 gives a radius of 3.5,
        // which takes three pixels off each corner of a 10 x 10 area.
        const double radiusX = s.verb == "oval" ? area.Width / 2.0 : round > 0 ? round + 0.5 : 0;
        const double radiusY = s.verb == "oval" ? area.Height / 2.0 : radiusX;
        const auto covers = [&](int x, int y) { return InRounded(area, radiusX, radiusY, x, y); };
        ForEachIn(area, [&](int x, int y) {
            if (!covers(x, y)) return;
            if (!edge) return Plot(x, y, fill);
            // A pixel is on the rim if a step of `rim` pixels up, down, left or right leaves the
            // shape. With a width of 0 the step stays on the pixel itself, so there is no rim.
            const bool onRim = !covers(x - rim, y) || !covers(x + rim, y) || !covers(x, y - rim) || !covers(x, y + rim);
            onRim ? Plot(x, y, *edge) : Lay(x, y, fill);
        });
    }

    void Gradient(const Statement& s) {
        const Rect area = AreaOf(s);
        std::vector<Pixel> colors{ColorAt(s, 4)};
        for (int i = 5; i < s.Count(); i++) colors.push_back(ColorAt(s, i));
        const int bands = static_cast<int>(colors.size());
        const bool across = s.Has("across"), dither = s.Has("dither");
        ForEachIn(area, [&](int x, int y) {
            const double along = across ? (x - area.X + 0.5) / area.Width : (y - area.Y + 0.5) / area.Height;
            // The dither moves a pixel by less than a quarter of a band, so colours mix near the
            // borders alone. With two colours over 8 rows from y = 0, row 3 is at 0.875; the entry
            // 15 lifts it to 1.11, past the border at 1. The pattern follows canvas coordinates,
            // so it runs on between neighbouring areas.
            const double band = along * bands + (dither ? (DITHER[y & 3][x & 3] - 7.5) / 32 : 0);
            // The dither can push the first band below 0 and the last one past the end, hence the
            // clamp.
            Lay(x, y, colors[std::clamp(ToInt(band), 0, bands - 1)]);
        });
    }

    void Scatter(const Statement& s) {
        const Rect area = AreaOf(s);
        // The position is mixed in so that areas in different places get different patterns.
        // Doubling the option leaves room for the two streams below: over the same area, seed 0
        // uses offsets 0 and 1, seed 1 uses 2 and 3.
        const int seed = s.IntOption("seed", 0) * 2 + area.X * 31 + area.Y * 57;
        // The sides are checked before the body, which divides by them.
        for (int i = 0; i < s.Int(5) && area.Width > 0 && area.Height > 0; i++) {
            const int x = area.X + Scramble(i, seed) % area.Width;
            const int y = area.Y + Scramble(i, seed + 1) % area.Height;
            // A picture of that name comes before a colour. Its origin falls in the area, but its
            // pixels may reach beyond.
            library_.HasPicture(s.Word(4)) ? Lay(library_.GetPicture(s, s.Word(4)), x, y) : Plot(x, y, ColorAt(s, 4));
        }
    }

    // ---- Other pictures ----

    void Text(const Statement& s) {
        const int scale = s.IntOption("scale", 1);
        // Scaled before the outline is drawn, so that the edge stays one pixel thick at any scale.
        Painter text(library_, Letter(library_, s, s.Word(3), ColorAt(s, 2)).Transformed(scale, scale));
        // Measured before the outline, so an edge does not shift the text. Centred on x = 50, a
        // width of 21 starts at 50 - 21 / 2 = 40.
        const int width = text.picture_.GetBounds().GetRight();
        if (s.Has("edge")) text.Run({s.place, "outline", {*s.Option("edge")}, {{"diagonal", ""}}});
        const int halves = s.Choose(s.Option("align").value_or("left"), {"left", "center", "right"});
        Lay(text.picture_, s.Int(0) - width * halves / 2, s.Int(1));
    }

    void Put(const Statement& s) { Lay(PrepareNamedPicture(library_, s), s.Int(1, 0), s.Int(2, 0)); }

    void Tile(const Statement& s) {
        const Picture tile = PrepareNamedPicture(library_, s);
        // The remainders below would divide by zero.
        if (tile.IsBlank()) s.Fail("the tile has no size");
        const Rect area = AreaOf(s, 1);
        const Rect& b = tile.GetBounds();
        ForEachIn(area, [&](int x, int y) {
            Lay(x, y, tile.At(b.X + (x - area.X) % b.Width, b.Y + (y - area.Y) % b.Height));
        });
    }

    void View(const Statement& s) { Lay(PaintModel(library_, s), s.Int(2, 0), s.Int(3, 0)); }

    // ---- Finishing what is there ----

    void Outline(const Statement& s) {
        // The order decides whose colour the outline derives from when none is given: the pixel
        // below comes first, and the diagonals, which must stay last for the span of 4 to drop
        // them, come after the straight ones.
        static constexpr Point AROUND[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        const std::span<const Point> neighbours(AROUND, s.Has("diagonal") ? 8 : 4);
        const std::optional<Pixel> given = s.Count() > 0 ? std::optional(ColorAt(s, 0)) : std::nullopt;
        // Neighbours are looked up in a copy, or the new outline would itself be outlined as the
        // walk goes on.
        const Picture before = picture_;
        const Rect& b = before.GetBounds();
        ForEachIn({b.X - 1, b.Y - 1, b.Width + 2, b.Height + 2}, [&](int x, int y) {
            if (before.IsSolid(x, y)) return;
            // Fully opaque neighbours alone call for an outline, so a translucent shadow gets
            // none.
            const auto next =
                std::ranges::find_if(neighbours, [&](const Point& d) { return before.At(x + d.X, y + d.Y).a == 255; });
            if (next != neighbours.end())
                picture_.Set(x, y, given.value_or(palette_.OutlineOf(before.At(x + next->X, y + next->Y))));
        });
    }

    // Lights the upper left rim of the shape, or of each patch of a given colour, and shades the lower right one.
    void Bevel(const Statement& s) {
        const std::optional<Pixel> only = s.Count() > 0 ? std::optional(ColorAt(s, 0)) : std::nullopt;
        const Picture before = picture_;
        const auto within = [&](int x, int y) { return only ? before.At(x, y) == *only : before.IsSolid(x, y); };
        before.ForEachPixel([&](int x, int y, Pixel color) {
            if (!within(x, y)) return;
            // Open sides above and left count up, those below and right count down. An upper left
            // corner has 2 and is clamped to 1; an upper right corner, or a line one pixel thick,
            // comes to 0 and keeps its tone.
            const int light = !within(x, y - 1) + !within(x - 1, y) - !within(x, y + 1) - !within(x + 1, y);
            picture_.Set(x, y, palette_.Shift(color, std::clamp(light, -1, 1)));
        });
    }

    void Shadow(const Statement& s) {
        const Pixel color = ColorAt(s, 2);
        const Point offset(s.Int(0), s.Int(1));
        const Picture before = picture_;
        // Replaces the mask that Run has set, so that the shadow never covers the shape that casts
        // it.
        mask_ = Mask::Behind;
        before.ForEachPixel([&](int x, int y, Pixel caster) {
            if (caster.a != 0) Plot(x + offset.X, y + offset.Y, color);
        });
    }

    void Shade(const Statement& s) {
        const int tones = s.Int(4);
        ForEachIn(AreaOf(s), [&](int x, int y) {
            if (picture_.IsSolid(x, y)) picture_.Set(x, y, palette_.Shift(picture_.At(x, y), tones));
        });
    }

    void Swap(const Statement& s) {
        const Palette::Swaps swaps = palette_.ParseSwaps(s, s.Word(0));
        picture_ = Mapped(std::move(picture_), [&](Pixel color) { return Palette::Swap(color, swaps); });
    }

    void Move(const Statement& s) {
        Picture moved;
        // Pasted into a new picture, since the old pixels would otherwise stay behind. The anchor
        // is applied first and the offset counts from there.
        moved.Paste(s.Has("anchor") ? Anchored(picture_, s) : picture_, s.Int(0, 0), s.Int(1, 0));
        picture_ = std::move(moved);
    }

    // Marks covered pixels in a stencil; its black is not drawn.
    static constexpr Pixel SOLID{0, 0, 0, 255};

    Library& library_;
    const Palette& palette_;
    Picture picture_;
    Mask mask_ = Mask::None;
    // Starts as a copy of the palette's letters, so `legend` and `ink` change them for this
    // painter alone.
    std::map<char, Pixel> legend_;
    Point row_;                           // where the next row of a grid goes
    std::optional<int> mirroredColumns_;  // in a mirrored grid: how many middle columns are not repeated
};

}  // namespace

// `first` is the word that holds the width; the height, X and Y follow, so "tree 16 24 -8 -24"
// with `first` 1 spans x -8 to 7 and y -24 to -1. Without a size the picture starts empty and
// grows as it is drawn on.
Picture BlankFor(const Statement& heading, int first) {
    if (heading.Count() <= first) return {};
    const Rect bounds(heading.Int(first + 2, 0), heading.Int(first + 3, 0), heading.Int(first), heading.Int(first + 1));
    if (std::min(bounds.Width, bounds.Height) < 1 || std::max(bounds.Width, bounds.Height) > MAX_SIDE)
        heading.Fail("bad size");
    return Picture(bounds);
}

Picture Paint(Library& library, Picture picture, std::span<const Statement> statements) {
    Painter painter(library, std::move(picture));
    // Guarded one by one, so a statement that fails is reported and the next ones still run on the
    // same canvas.
    for (const Statement& statement : statements) library.GetProblems().Guard([&] { painter.Run(statement); });
    return painter.Finish();
}

// The options apply in a fixed order, whatever their order in the source. Crop comes before the
// anchor, which is then found on the cropped bounds, and shade comes after tint and so changes the
// tinted colour.
Picture PrepareNamedPicture(Library& library, const Statement& s) {
    const Palette& palette = library.GetPalette();
    // A copy, because the library keeps the painted original for its other users.
    Picture picture = library.GetPicture(s, s.Word(0));
    if (s.Has("crop")) picture = picture.Cropped(AreaOf({s.place, s.verb, SplitList(*s.Option("crop"), ',')}));
    if (s.Has("swap")) {
        const Palette::Swaps swaps = palette.ParseSwaps(s, *s.Option("swap"));
        picture = Mapped(std::move(picture), [&](Pixel color) { return Palette::Swap(color, swaps); });
    }
    if (s.Has("tint"))
        picture = Mapped(std::move(picture), [tint = palette.Parse(s, *s.Option("tint"))](Pixel) { return tint; });
    if (s.Has("shade")) {
        picture = Mapped(std::move(picture),
                         [&, tones = s.IntOption("shade", 0)](Pixel color) { return palette.Shift(color, tones); });
    }
    if (s.Has("anchor")) picture = Anchored(picture, s);
    // Comes after the anchor because it mirrors about the origin, which the anchor sets.
    if (s.Has("mirror")) picture = MirroredAboutOrigin(picture);

    const double scale = s.NumberOption("scale", 1);
    if (scale <= 0 || scale > 32) s.Fail("bad scale");
    if (scale == 1 && !s.Has("flip") && !s.Has("flipv") && !s.Has("turn")) return picture;
    return picture.Transformed(s.Has("flip") ? -scale : scale, s.Has("flipv") ? -scale : scale,
                               s.NumberOption("turn", 0));
}

}  // namespace quendrast::pack
