#include "playtest/cut_letters.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "playtest/screen_box.h"

namespace quendrast::playtest {
namespace {

using morvo::desktop::DrawnShape;
using morvo::desktop::DrawnText;
using morvo::host::ClipRect;

// The least that a shape must show of its colour in a pixel to hide what is under it.
constexpr float HIDING = 0.5f;

// How far apart two colours must stand, in the largest of their channels, for the line between them to read as an
// edge; and how close the pixels on each side must stay to one another for it to be one edge, not a pattern.
constexpr float EDGE_CONTRAST = 0.25f;
constexpr float EVEN_SIDE = EDGE_CONTRAST / 2;

// The share of an edge's length across the letters that must show it.
constexpr float EDGE_SHARE = 0.9f;

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

float Distance(const Rgba& x, const Rgba& y) {
    return std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
}

// The pixels that a shape reaches, inside its clip.
ScreenBox DrawnBoxOf(const DrawnShape& shape) { return Intersect(BoxOf(shape.box), BoxOf(shape.clip)); }

bool IsVeil(const DrawnShape& shape, const ScreenBox& screen) { return BoxOf(shape.box).Contains(screen); }

// What a shape shows at the pixels of an area: its picture's texels, read once as a block, as a pixel centre samples
// them, times the colour of its corners.
class ShapeSampler {
public:
    ShapeSampler(const DrawnShape& shape, const ScreenBox& area) : shape_(shape) {
        if (!shape.texture || shape.line) return;
        const auto& [a, b, c] = shape.corners;
        determinant_ = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(determinant_) < 1e-6f) return;
        float uLow = INFINITY, uHigh = -INFINITY, vLow = INFINITY, vHigh = -INFINITY;
        for (const float x : {area.left + 0.5f, area.right - 0.5f}) {
            for (const float y : {area.top + 0.5f, area.bottom - 0.5f}) {
                const auto [u, v] = Map(x, y);
                uLow = std::min(uLow, u), uHigh = std::max(uHigh, u), vLow = std::min(vLow, v),
                vHigh = std::max(vHigh, v);
            }
        }
        const morvo::host::Texture& picture = *shape.texture;
        left_ = Texel(uLow, picture.GetWidth());
        bottom_ = Texel(vLow, picture.GetHeight());
        width_ = Texel(uHigh, picture.GetWidth()) - left_ + 1;
        const int height = Texel(vHigh, picture.GetHeight()) - bottom_ + 1;
        texels_ = picture.GetPixels(left_, bottom_, width_, height);
        height_ = height;
    }

    // At the pixel whose top left corner is x, y.
    Rgba At(float x, float y) const {
        const morvo::host::Color& tint = shape_.corners[0].color;
        if (!shape_.texture || shape_.line || texels_.empty()) return {tint.r, tint.g, tint.b, shape_.alpha};
        const auto [u, v] = Map(x + 0.5f, y + 0.5f);
        const int column = std::clamp(Texel(u, shape_.texture->GetWidth()) - left_, 0, width_ - 1);
        const int row = std::clamp(Texel(v, shape_.texture->GetHeight()) - bottom_, 0, height_ - 1);
        const morvo::host::Pixel& p = texels_[static_cast<std::size_t>(row * width_ + column)];
        return {p.r / 255.0f * tint.r, p.g / 255.0f * tint.g, p.b / 255.0f * tint.b, p.a / 255.0f * shape_.alpha};
    }

    bool Hides(float x, float y) const { return At(x, y).a >= HIDING; }

private:
    std::pair<float, float> Map(float x, float y) const {
        const auto& [a, b, c] = shape_.corners;
        const float s = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / determinant_;
        const float t = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / determinant_;
        return {a.u + s * (b.u - a.u) + t * (c.u - a.u), a.v + s * (b.v - a.v) + t * (c.v - a.v)};
    }

    static int Texel(float coordinate, int size) {
        return std::clamp(static_cast<int>(std::floor(coordinate * static_cast<float>(size))), 0, size - 1);
    }

    const DrawnShape& shape_;
    float determinant_ = 0;
    int left_ = 0, bottom_ = 0, width_ = 0, height_ = 0;
    std::vector<morvo::host::Pixel> texels_;
};

// A grid of values over the pixels of a box.
template <typename T>
class PixelGrid {
public:
    explicit PixelGrid(const ScreenBox& box)
        : left_(static_cast<int>(box.left)),
          top_(static_cast<int>(box.top)),
          width_(static_cast<int>(box.right - box.left)),
          height_(static_cast<int>(box.bottom - box.top)),
          values_(static_cast<std::size_t>(std::max(width_ * height_, 0))) {}

    T& operator()(int x, int y) { return values_[static_cast<std::size_t>((y - top_) * width_ + x - left_)]; }
    const T& operator()(int x, int y) const {
        return values_[static_cast<std::size_t>((y - top_) * width_ + x - left_)];
    }

private:
    int left_, top_, width_, height_;
    std::vector<T> values_;
};

struct Span {
    int first = 0, end = 0;  // of pixels, the end one past the last
};

// Which pixels of the box the shapes drawn from `first` on hide.
PixelGrid<char> FindHidden(const std::vector<DrawnShape>& shapes, std::size_t first, std::size_t end,
                           const ScreenBox& box, const ScreenBox& screen) {
    PixelGrid<char> hidden(box);
    for (std::size_t i = first; i < std::min(end, shapes.size()); i++) {
        const DrawnShape& shape = shapes[i];
        if (shape.alpha < HIDING || IsVeil(shape, screen)) continue;
        const ScreenBox area = Intersect(DrawnBoxOf(shape), box);
        if (area.IsEmpty()) continue;
        const ShapeSampler sampler(shape, area);
        for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); y++) {
            for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); x++) {
                if (!hidden(x, y) && sampler.Hides(static_cast<float>(x), static_cast<float>(y))) hidden(x, y) = 1;
            }
        }
    }
    return hidden;
}

// Whether what is drawn over the letters hides some of them and leaves others showing: at least two rows and two
// columns of them hidden, and as much shown, so that an edge runs through the letters rather than past a corner
// pixel of their box.
bool IsHalved(const PixelGrid<char>& hidden, Span columns, Span rows) {
    int hiddenLeft = columns.end, hiddenRight = columns.first, hiddenTop = rows.end, hiddenBottom = rows.first;
    int shownLeft = columns.end, shownRight = columns.first, shownTop = rows.end, shownBottom = rows.first;
    for (int y = rows.first; y < rows.end; y++) {
        for (int x = columns.first; x < columns.end; x++) {
            if (hidden(x, y)) {
                hiddenLeft = std::min(hiddenLeft, x), hiddenRight = std::max(hiddenRight, x + 1);
                hiddenTop = std::min(hiddenTop, y), hiddenBottom = std::max(hiddenBottom, y + 1);
            } else {
                shownLeft = std::min(shownLeft, x), shownRight = std::max(shownRight, x + 1);
                shownTop = std::min(shownTop, y), shownBottom = std::max(shownBottom, y + 1);
            }
        }
    }
    constexpr int LEAST = 2;
    return hiddenRight - hiddenLeft >= LEAST && hiddenBottom - hiddenTop >= LEAST && shownRight - shownLeft >= LEAST &&
           shownBottom - shownTop >= LEAST;
}

// What shows behind the letters at each pixel of the box: the shapes drawn before them, from the last, laid over one
// another as far as they let what is under them show through. A pixel is worked out once it is asked for, and each
// picture's texels are read only once a pixel that nothing opaque hides reaches it, as the studio under a window's
// panel is.
class Backdrop {
public:
    Backdrop(const std::vector<DrawnShape>& shapes, std::size_t end, const ScreenBox& box)
        : colours_(box), known_(box) {
        for (std::size_t i = std::min(end, shapes.size()); i-- > 0;) {
            const ScreenBox drawn = Intersect(DrawnBoxOf(shapes[i]), box);
            if (!drawn.IsEmpty() && shapes[i].alpha > 0) under_.push_back({&shapes[i], drawn, std::nullopt});
            // A shape of one colour, wholly opaque over the box, leaves nothing of what lies under it to be seen.
            if (drawn.Contains(box) && !shapes[i].texture && shapes[i].alpha >= 1) break;
        }
    }

    const Rgba& operator()(int x, int y) {
        if (!known_(x, y)) {
            colours_(x, y) = Find(static_cast<float>(x), static_cast<float>(y));
            known_(x, y) = 1;
        }
        return colours_(x, y);
    }

private:
    struct Under {
        const DrawnShape* shape;
        ScreenBox drawn;
        std::optional<ShapeSampler> sampler;
    };

    Rgba Find(float x, float y) {
        Rgba seen;
        for (Under& shape : under_) {
            if (!shape.drawn.Holds(x, y)) continue;
            if (!shape.sampler) shape.sampler.emplace(*shape.shape, shape.drawn);
            const Rgba colour = shape.sampler->At(x, y);
            const float share = (1 - seen.a) * std::clamp(colour.a, 0.0f, 1.0f);
            seen = {seen.r + share * colour.r, seen.g + share * colour.g, seen.b + share * colour.b, seen.a + share};
            if (seen.a > 0.99f) break;
        }
        return seen;
    }

    std::vector<Under> under_;
    PixelGrid<Rgba> colours_;
    PixelGrid<char> known_;
};

// Whether the backdrop steps from one colour to another between two rows inside the letters, at each of `steps`
// (between it and the one before), across nearly all of their width that shows, while each side keeps to its own; or,
// `byRows` off, between two columns over their height.
bool HasEdgeThrough(Backdrop& backdrop, const PixelGrid<char>& hidden, Span columns, Span rows, Span steps,
                    bool byRows = true) {
    const Span along = byRows ? rows : columns;
    const Span across = byRows ? columns : rows;
    const auto at = [&](int a, int b) -> const Rgba& { return byRows ? backdrop(b, a) : backdrop(a, b); };
    const auto shows = [&](int a, int b) { return byRows ? !hidden(b, a) : !hidden(a, b); };
    const int length = across.end - across.first;
    // Past this many pixels that show and do not step, the edge cannot reach its share.
    const auto mostMissing = static_cast<int>((1 - EDGE_SHARE) * static_cast<float>(length));
    for (int a = steps.first; a < steps.end; a++) {
        int shown = 0, stepping = 0;
        for (int b = across.first; b < across.end && shown - stepping <= mostMissing; b++) {
            if (!shows(a - 1, b) || !shows(a, b)) continue;
            shown++;
            if (Distance(at(a - 1, b), at(a, b)) < EDGE_CONTRAST) continue;
            const bool evenBefore = a - 2 < along.first || Distance(at(a - 2, b), at(a - 1, b)) < EVEN_SIDE;
            const bool evenAfter = a + 1 >= along.end || Distance(at(a, b), at(a + 1, b)) < EVEN_SIDE;
            stepping += evenBefore && evenAfter;
        }
        if (shown > length / 2 && stepping >= EDGE_SHARE * static_cast<float>(shown)) return true;
    }
    return false;
}

ScreenBox Grow(const ScreenBox& box, float by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// The copies of a text's pieces that a label draws about it for its outline or its shadow, before the text itself.
bool IsCopyAbout(const DrawnText& copy, const DrawnText& text) {
    constexpr float REACH = 3;
    return !copy.text.empty() && copy.ink.width > 0 && text.text.find(copy.text) != std::u16string::npos &&
           copy.shapesBefore <= text.shapesBefore && Grow(BoxOf(text.ink), REACH).Contains(BoxOf(copy.ink)) &&
           !BoxOf(text.ink).Contains(BoxOf(copy.ink));
}

bool HasOutline(const DrawnText& text, const std::vector<DrawnText>& labels) {
    return std::ranges::any_of(labels, [&](const DrawnText& label) { return IsCopyAbout(label, text); });
}

}  // namespace

std::vector<TextFault> FindCutLetters(const std::vector<DrawnText>& texts, const std::vector<DrawnText>& labels,
                                      const std::vector<DrawnShape>& shapes, std::size_t firstCover,
                                      std::size_t endCover, int screenWidth, int screenHeight, bool backdrops) {
    const ScreenBox screen{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    std::vector<TextFault> faults;
    for (const DrawnText& text : texts) {
        if (text.ink.width <= 0 || text.ink.height <= 0) continue;
        const ScreenBox shown = Intersect(Intersect(BoxOf(text.ink), BoxOf(text.clip)), screen);
        if (shown.right - shown.left < 2 || shown.bottom - shown.top < 2) continue;
        // One pixel beyond the ink on each side, to tell an edge from a pattern.
        const ScreenBox around = Intersect(Grow(shown, 1), screen);
        const PixelGrid<char> hidden =
            FindHidden(shapes, std::max(firstCover, text.shapesBefore), endCover, around, screen);
        const Span columns{static_cast<int>(shown.left), static_cast<int>(shown.right)};
        const Span rows{static_cast<int>(shown.top), static_cast<int>(shown.bottom)};
        if (IsHalved(hidden, columns, rows)) {
            faults.push_back({.kind = TextFault::Kind::LettersCut, .text = text});
            continue;
        }
        // A text drawn with an outline or a shadow keeps its letters' own edge over whatever lies behind it.
        if (!backdrops || HasOutline(text, labels)) continue;
        // The letters' body, from the top of their ink down by the height of the type's tall letters: what lies below
        // is the tails of some.
        const int body = text.letterHeight > 0 ? static_cast<int>(std::ceil(text.letterHeight)) : rows.end - rows.first;
        const int bodyEnd = std::min(rows.end, static_cast<int>(BoxOf(text.ink).top) + body);
        Backdrop backdrop(shapes, text.shapesBefore, around);
        const Span aroundRows{static_cast<int>(around.top), static_cast<int>(around.bottom)};
        const Span aroundColumns{static_cast<int>(around.left), static_cast<int>(around.right)};
        // An edge along a row runs between a row of the body and the one above it; one along a column, between two
        // columns of the ink, over the body's rows. It cuts them where it leaves two rows or columns on each side:
        // the outermost row of ink is often no more than the faint edge of a stroke.
        const Span bodyRows{rows.first, bodyEnd};
        if (HasEdgeThrough(backdrop, hidden, columns, aroundRows, {rows.first + 2, bodyEnd - 1}) ||
            HasEdgeThrough(backdrop, hidden, aroundColumns, bodyRows, {columns.first + 2, columns.end - 1}, false)) {
            faults.push_back({.kind = TextFault::Kind::LettersCut, .text = text, .shapeFirst = true});
        }
    }
    return faults;
}

namespace {

// The window's pixels between a box and the nearest edge of the window, or -1 where the box reaches past it.
float RoomToTheEdge(const ScreenBox& box, const WindowPlacement& placement) {
    const ScreenBox onWindow{placement.left + box.left * placement.scaleX, placement.top + box.top * placement.scaleY,
                             placement.left + box.right * placement.scaleX,
                             placement.top + box.bottom * placement.scaleY};
    const float room =
        std::min({onWindow.left, onWindow.top, static_cast<float>(placement.windowWidth) - onWindow.right,
                  static_cast<float>(placement.windowHeight) - onWindow.bottom});
    return room < -0.5f ? -1 : std::max(room, 0.0f);
}

// The pixels of a picture that show, or would were the screen larger, or nothing where none does.
std::optional<ScreenBox> FindOpaque(const DrawnShape& shape) {
    const ScreenBox drawn = DrawnBoxOf(shape);
    if (drawn.IsEmpty()) return std::nullopt;
    const ShapeSampler sampler(shape, drawn);
    std::optional<ScreenBox> opaque;
    for (int y = static_cast<int>(drawn.top); y < static_cast<int>(drawn.bottom); y++) {
        for (int x = static_cast<int>(drawn.left); x < static_cast<int>(drawn.right); x++) {
            if (!sampler.Hides(static_cast<float>(x), static_cast<float>(y))) continue;
            const ScreenBox pixel{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 1),
                                  static_cast<float>(y + 1)};
            opaque = opaque ? ScreenBox{std::min(opaque->left, pixel.left), std::min(opaque->top, pixel.top),
                                        std::max(opaque->right, pixel.right), std::max(opaque->bottom, pixel.bottom)}
                            : pixel;
        }
    }
    return opaque;
}

float LineHeightOf(const DrawnText& text) {
    return text.height / static_cast<float>(std::ranges::count(text.text, u'\n') + 1);
}

// A picture at most this many times a text's line high and wide, and as near to it, is a mark of it.
constexpr float MARK_LINES = 2;

bool IsMarkOf(const DrawnShape& shape, std::size_t index, const DrawnText& text) {
    if (!shape.texture || shape.line || shape.alpha < HIDING || index < text.shapesBefore) return false;
    const float line = LineHeightOf(text);
    if (static_cast<float>(shape.box.width) > MARK_LINES * line ||
        static_cast<float>(shape.box.height) > MARK_LINES * line)
        return false;
    return Grow(BoxOf(text.ink), line).Meets(BoxOf(shape.box));
}

ScreenBox Unite(const ScreenBox& a, const ScreenBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

std::vector<TextFault> FindTextsAtTheWindowsEdge(const std::vector<DrawnText>& texts,
                                                 const std::vector<DrawnText>& labels,
                                                 const std::vector<DrawnShape>& shapes, std::size_t firstShape,
                                                 const WindowPlacement& placement) {
    std::vector<TextFault> faults;
    for (const DrawnText& text : texts) {
        if (text.ink.width <= 0 || text.ink.height <= 0) continue;
        // Its outline and shadow: the copies of its pieces drawn about it.
        ScreenBox ink = BoxOf(text.ink);
        for (const DrawnText& label : labels) {
            if (IsCopyAbout(label, text)) ink = Unite(ink, BoxOf(label.ink));
        }
        // One that reaches past the edge is one that the edge cuts.
        if (RoomToTheEdge(ink, placement) < 0) continue;
        ink = Intersect(ink, BoxOf(text.clip));
        if (ink.IsEmpty()) continue;
        const float room = RoomToTheEdge(ink, placement);
        if (room >= 0 && room < EDGE_ROOM) {
            faults.push_back({.kind = TextFault::Kind::AtTheEdge, .text = text, .edgeRoom = room});
            continue;
        }
        for (std::size_t i = std::max(firstShape, text.shapesBefore); i < shapes.size(); i++) {
            if (!IsMarkOf(shapes[i], i, text)) continue;
            const std::optional<ScreenBox> opaque = FindOpaque(shapes[i]);
            if (!opaque) continue;
            const float markRoom = RoomToTheEdge(*opaque, placement);
            if (markRoom >= 0 && markRoom < EDGE_ROOM) {
                faults.push_back(
                    {.kind = TextFault::Kind::AtTheEdge, .text = text, .shape = shapes[i], .edgeRoom = markRoom});
                break;
            }
        }
    }
    return faults;
}

}  // namespace quendrast::playtest
