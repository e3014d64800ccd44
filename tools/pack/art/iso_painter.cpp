/*
 * Paints a model of solids as an isometric picture. PaintModel places the model and adds its
 * solids one by one to an IsoPainter, whose Plot keeps the nearest colour for each pixel in
 * cells_; Finish then turns the cells into a picture and draws the outlines. Shapes are found by
 * following a line of sight through each pixel, while rods and stamps are plotted point by point.
 * All share one measure of depth, so solids may cut through each other. solid_ and swaps_ belong
 * to the solid being added, so Add sets them before anything is plotted.
 */
#include "pack/art/iso_painter.h"

#include <cmath>

#include "pack/art/model.h"
#include "pack/art/painter.h"

namespace quendrast::pack {
namespace {

// A point's depth is x + y: the larger, the nearer. Along a line of sight, one unit of it is this step.
constexpr Vec TOWARD_VIEWER{0.5, 0.5, 0.5};
constexpr double MARCH_STEP = 0.25;
// A surface this much nearer than its neighbour is outlined against it.
constexpr double OUTLINE_GAP = 5;
// Of two surfaces in one plane, the one written later shows.
constexpr double SAME_PLANE = 1e-6;

// x runs right and down, y left and down, z straight up: (8, 0, 0) lands on (8, 4). A step toward
// the viewer changes neither screen coordinate.
double ScreenX(const Vec& p) { return p.x - p.y; }
double ScreenY(const Vec& p) { return (p.x + p.y) / 2 - p.z; }
// The small addition lifts 2.9999999 to 3, so a rounding error does not move a point by a pixel.
int Floor(double value) { return ToInt(std::floor(value + 1e-6)); }

// The point of depth 0 behind a pixel's centre.
Vec BehindPixel(int x, int y) { return {(x + 0.5) / 2, -(x + 0.5) / 2, -(y + 0.5)}; }

Vec VecOf(const Statement& s, int first) { return {s.Number(first), s.Number(first + 1), s.Number(first + 2)}; }

// Light comes from the upper left: tops are a tone lighter and right faces a tone darker.
int TonesOfLight(const Vec& normal) {
    const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    // A top gives 1, a face toward x gives -0.75 and one toward y 0.1, hence the tones 1, -1 and
    // 0.
    const double light = (normal.z - 0.75 * normal.x + 0.1 * normal.y) / length;
    return light > 0.55 ? 1 : light < -0.38 ? -1 : 0;
}

// A solid within its bounding box, which spans -1 to 1 on each axis of the shape's own space.
class Shape {
public:
    explicit Shape(const Statement& s)
        : kind_(static_cast<Kind>(s.Choose(s.verb, {"box", "cyl", "ball", "dome", "wedge"}))),
          axis_(s.Choose(s.Option("axis").value_or("z"), {"x", "y", "z"})),
          slope_(s.Choose(s.Option("slope").value_or("down"), {"down", "left", "up", "right"})),
          taper_(s.NumberOption("taper", 1)),
          hole_(s.NumberOption("hole", 0)) {}

    bool IsPlainBox() const { return kind_ == Kind::Box && taper_ == 1 && hole_ == 0; }

    // At most zero inside.
    double Outside(const Vec& p) const {
        if (kind_ == Kind::Ball) return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z) - 1;
        // The base at z = -1 has radius 1, and the top at z = 1 is a point, as (1 + 1) * (1 + 1) /
        // 4 = 1.
        if (kind_ == Kind::Dome) return std::sqrt(p.x * p.x + p.y * p.y + (p.z + 1) * (p.z + 1) / 4) - 1;
        if (kind_ == Kind::Wedge) return p.z + p.Turned(-slope_).y;

        const Vec q = axis_ == 0 ? Vec{p.y, p.z, p.x} : axis_ == 1 ? Vec{p.x, p.z, p.y} : p;
        const double radius = kind_ == Kind::Cylinder ? std::hypot(q.x, q.y) : std::max(std::abs(q.x), std::abs(q.y));
        const double towardEnd = (q.z + 1) / 2;
        // The wider end keeps the full width of the box: taper 0.5 goes from 1 to 0.5, and taper 2
        // from 0.5 to 1.
        const double reach = taper_ <= 1 ? 1 + (taper_ - 1) * towardEnd : (1 + (taper_ - 1) * towardEnd) / taper_;
        return hole_ > 0 ? std::max(radius - reach, hole_ * reach - radius) : radius - reach;
    }

    Vec Gradient(const Vec& p) const {
        const auto along = [&](const Vec& step) { return Outside(p + step) - Outside(p - step); };
        return {along({0.01, 0, 0}), along({0, 0.01, 0}), along({0, 0, 0.01})};
    }

private:
    enum class Kind { Box, Cylinder, Ball, Dome, Wedge };

    Kind kind_;
    int axis_;
    int slope_;
    double taper_;  // the far end's width as a part of the near end's
    double hole_;
};

// Where a line of sight meets a solid, in the solid's own space.
struct Surface {
    double depth;
    Vec point;  // from the box's low corner
    Vec normal;
};

std::optional<Surface> Meet(const Shape& shape, const Vec& size, const Vec& start, const Vec& step) {
    double nearest = INFINITY, farthest = -INFINITY;
    Vec face;
    for (double Vec::*axis : {&Vec::z, &Vec::y, &Vec::x}) {
        // The depths at which the line crosses the box's two faces on this axis. Each part of step
        // has to differ from 0, as it divides here.
        const auto [low, high] = std::minmax({-(start.*axis) / step.*axis, (size.*axis - start.*axis) / step.*axis});
        farthest = std::max(farthest, low);
        if (high >= nearest) continue;
        nearest = high;
        face = {};
        face.*axis = step.*axis > 0 ? 1 : -1;
    }
    // Goes from the viewer inward, so the first point found inside is the one seen. For a line
    // that misses the box, nearest is less than farthest and the loop does not run.
    for (double depth = nearest; depth >= farthest; depth -= MARCH_STEP) {
        const Vec p = start + step * depth;
        if (shape.IsPlainBox()) return Surface{depth, p, face};
        const Vec unit{2 * p.x / size.x - 1, 2 * p.y / size.y - 1, 2 * p.z / size.z - 1};
        if (shape.Outside(unit) > 0) continue;
        const Vec g = shape.Gradient(unit);
        // A hit on the box itself takes that face's normal, since Outside knows nothing of a
        // cylinder's flat ends. Elsewhere the slope in unit space is divided by the size to fit
        // the solid, and 1e-9 guards against a normal of 0.
        return Surface{depth, p, depth == nearest ? face : Vec{g.x / size.x, g.y / size.y, g.z / size.z + 1e-9}};
    }
    return std::nullopt;
}

// The pictures that cover a solid's faces, upright and unmirrored as seen from outside, repeating from the top left.
class Skin {
public:
    Skin(Library& library, const Statement& s) {
        const auto find = [&](const char* face, const char* otherwise) -> const Picture* {
            const std::optional<std::string> name = s.Has(face) ? s.Option(face) : s.Option(otherwise);
            return name ? &library.GetPicture(s, *name) : nullptr;
        };
        top_ = find("top", "top");
        walls_ = {find("front", "sides"), find("left", "sides"), find("back", "sides"), find("right", "sides")};
    }

    // Transparent where the solid's own colour shows.
    Pixel At(const Surface& surface, const Vec& size) const {
        const auto& [x, y, z] = surface.point;
        const Vec& n = surface.normal;
        if (n.z > std::max(std::abs(n.x), std::abs(n.y))) return Sample(top_, x, y);
        // Heights count down from the top edge: at size.z 16, a point with z 16 takes row 0. Back
        // and right walls count from the far end, or their pictures would be mirrored when seen
        // from outside.
        if (std::abs(n.y) >= std::abs(n.x))
            return n.y > 0 ? Sample(walls_[0], x, size.z - z) : Sample(walls_[2], size.x - x, size.z - z);
        return n.x < 0 ? Sample(walls_[1], y, size.z - z) : Sample(walls_[3], size.y - y, size.z - z);
    }

private:
    static Pixel Sample(const Picture* picture, double u, double v) {
        if (!picture || picture->IsBlank()) return {};
        const Rect& b = picture->GetBounds();
        // Repeats the picture by the remainder: at width 8, u = 11.3 takes column 3.
        return picture->At(b.X + std::max(Floor(u), 0) % b.Width, b.Y + std::max(Floor(v), 0) % b.Height);
    }

    const Picture* top_;
    FixedArray<const Picture*, 4> walls_;
};

class IsoPainter {
public:
    explicit IsoPainter(Library& library) : library_(library), palette_(library.GetPalette()) {}

    void Add(const Solid& solid, const std::string& swaps) {
        const Statement& s = *solid.statement;
        solid_ = &solid;
        // A solid's own swaps replace the view's and are not added to them.
        swaps_ = palette_.ParseSwaps(s, solid.swaps.empty() ? swaps : solid.swaps);
        if (s.verb == "rod") return AddRod(s);
        if (s.verb == "stamp") return AddStamp(s);
        AddShape(s);
    }

    // Outlines fall just outside what they surround: on the background, or on a surface well behind.
    Picture Finish(std::optional<int> onlyPart) const {
        Picture picture;
        for (const auto& [at, cell] : cells_) {
            if (onlyPart.value_or(cell.part) == cell.part) picture.Set(at.x, at.y, cell.color);
        }
        std::map<Spot, double> outlined;
        for (const auto& [at, cell] : cells_) {
            if (!cell.outlined || onlyPart.value_or(cell.part) != cell.part) continue;
            for (const Spot& next : {Spot{at.y - 1, at.x}, {at.y + 1, at.x}, {at.y, at.x - 1}, {at.y, at.x + 1}}) {
                const auto other = cells_.find(next);
                // No outline falls within one solid or on a surface less than 5 behind: a cell at
                // depth 24 outlines over a neighbour at 18 but not over one at 20.
                if (other != cells_.end() &&
                    (other->second.solid == cell.solid || other->second.depth > cell.depth - OUTLINE_GAP))
                    continue;
                const auto [known, isNew] = outlined.emplace(next, cell.depth);
                // Where several cells outline one spot, the nearest gives the colour.
                if (isNew || std::exchange(known->second, std::max(known->second, cell.depth)) < cell.depth) {
                    picture.Set(next.x, next.y, palette_.OutlineOf(cell.color));
                }
            }
        }
        return picture;
    }

private:
    struct Spot {
        int y, x;
        auto operator<=>(const Spot&) const = default;
    };
    struct Cell {
        double depth;
        Pixel color;
        const Solid* solid;
        int part;
        bool outlined;
    };

    Pixel ColorOf(const Statement& s, int index) const {
        return Palette::Swap(palette_.Parse(s, s.Word(index)), swaps_);
    }

    void Plot(int x, int y, double depth, Pixel color, bool outlined) {
        if (color.a == 0) return;
        const Cell cell{depth, color, solid_.get(), solid_->part, outlined};
        const auto [known, isNew] = cells_.try_emplace({y, x}, cell);
        if (!isNew && depth > known->second.depth - SAME_PLANE) known->second = cell;
    }

    Rect ScreenAreaOf(const Vec& low, const Vec& size) const {
        Rect area;
        for (int corner = 0; corner < 8; corner++) {
            const Vec p = solid_->placement.Outward(
                low + Vec{size.x * (corner & 1), size.y * (corner >> 1 & 1), size.z * (corner >> 2)});
            area = Union(area, {Floor(ScreenX(p)), Floor(ScreenY(p)), 1, 1});
        }
        return area;
    }

    void AddShape(const Statement& s) {
        const Shape shape(s);
        const Skin skin(library_, s);
        const Vec low = VecOf(s, 0);
        const Vec size = VecOf(s, 3);
        if (size.x < 0 || size.y < 0 || size.z < 0) s.Fail("has a negative size");
        const Pixel color = ColorOf(s, 6);
        const bool lit = !s.Has("flat"), outlined = !s.Has("bare");
        const Placement& placement = solid_->placement;
        const Rect area = ScreenAreaOf(low, size);

        for (int y = area.Y; y < area.GetBottom(); y++) {
            for (int x = area.X; x < area.GetRight(); x++) {
                // Moves the line of sight into the solid's space instead of turning the solid.
                // Depth still counts along the model's line of sight, so solids that are turned
                // differently can be compared.
                const auto surface = Meet(shape, size, placement.Inward(BehindPixel(x, y)) - low,
                                          TOWARD_VIEWER.Turned(-placement.turns));
                if (!surface) continue;
                const int tones = lit ? TonesOfLight(surface->normal.Turned(placement.turns)) : 0;
                // Pictures keep their own colours, except in the shade.
                const Pixel painted = Palette::Swap(skin.At(*surface, size), swaps_);
                Plot(x, y, surface->depth,
                     painted.a != 0 ? palette_.Shift(painted, std::min(tones, 0)) : palette_.Shift(color, tones),
                     outlined);
            }
        }
    }

    void AddRod(const Statement& s) {
        const Vec from = solid_->placement.Outward(VecOf(s, 0));
        const Vec along = solid_->placement.Outward(VecOf(s, 3)) - from;
        // One step per pixel of the longer screen distance leaves no gaps: along (8, 0, 0) gives
        // 8. At least 1 keeps the division below valid when both ends meet.
        const int steps = std::max(ToInt(std::ceil(std::max(std::abs(ScreenX(along)), std::abs(ScreenY(along))))), 1);
        const int width = s.IntOption("width", 1);
        for (int i = 0; i <= steps; i++) {
            const Vec p = from + along * (static_cast<double>(i) / steps);
            for (int column = 0; column < width; column++) {
                const Pixel color = palette_.Shift(ColorOf(s, 6), column > 0 && column == width - 1 ? -1 : 0);
                // Half a unit nearer than the line itself, which favours the rod over a face that
                // it lies on.
                Plot(Floor(ScreenX(p)) + column - width / 2, Floor(ScreenY(p)), p.x + p.y + 0.5, color, false);
            }
        }
    }

    // A picture that stands upright and faces the viewer, with its origin at the point.
    void AddStamp(const Statement& s) {
        const Vec p = solid_->placement.Outward(VecOf(s, 1));
        PrepareNamedPicture(library_, s).ForEachPixel([&](int x, int y, Pixel color) {
            // On level ground, one pixel further down is 2 nearer to the viewer. Adding that keeps
            // what hangs below the origin ahead of the floor: y = 3 adds 2 + 6 = 8.
            Plot(Floor(ScreenX(p)) + x, Floor(ScreenY(p)) + y, p.x + p.y + 2 + 2 * std::max(y, 0),
                 Palette::Swap(color, swaps_), false);
        });
    }

    Library& library_;
    const Palette& palette_;
    Ptr<const Solid> solid_;
    Palette::Swaps swaps_;
    std::map<Spot, Cell> cells_;
};

}  // namespace

Picture PaintModel(Library& library, const Statement& view) {
    const PlacedModel model = PlaceModel(library, view, view.Word(0), view.Count() > 1 ? view.Word(1) : "down");
    // `part` paints one part as if it stood alone; `visible` paints what the others leave to be seen of it.
    const std::optional<int> alone = view.Has("part") ? std::optional(view.IntOption("part", 0)) : std::nullopt;
    IsoPainter painter(library);
    for (const Solid& solid : model.solids) {
        // A part painted alone must not be covered by the others, so they are left out here. For
        // `visible` they go in too, hide what they cover, and Finish picks the part.
        if (alone.value_or(solid.part) != solid.part) continue;
        library.GetProblems().Guard([&] { painter.Add(solid, view.Option("swap").value_or("")); });
    }

    // The picture's place depends on the model's size and not on what was painted, so pictures of
    // its parts line up. At size 24 by 16 and height 0 the cell is (16, 8), on screen (8, 12), and
    // the shift is 0 across and 12 up.
    const Vec nearestCell = model.size - Vec{8, 8};
    Picture placed;
    placed.Paste(painter.Finish(view.Has("visible") ? std::optional(view.IntOption("visible", 0)) : alone),
                 8 - Floor(ScreenX(nearestCell)), -Floor(ScreenY(nearestCell)));
    return placed;
}

}  // namespace quendrast::pack
