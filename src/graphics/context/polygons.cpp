#include <cmath>
#include <numbers>

#include "core/array_util.h"
#include "core/math/fast_math.h"
#include "core/math/morvo_math.h"
#include "core/profiler.h"
#include "graphics/context/internals.h"
#include "graphics/mesh/mesh_builder.h"

namespace morvo {
namespace {

constexpr float MIN_ARC = 0.1f;  // degrees

void CheckPolygons(int vertexCount, std::span<const float> texCoords, std::span<const int> colors,
                   std::span<const int> indices) {
    const bool fits = (texCoords.empty() || std::ssize(texCoords) >= 2 * vertexCount) &&
                      (colors.empty() || std::ssize(colors) >= vertexCount) && indices.size() % 3 == 0 &&
                      std::ranges::all_of(indices, [&](int index) { return index >= 0 && index < vertexCount; });
    if (!fits) throw ArgumentException(u"The arrays of a polygon do not match");
}

PointF GetTopLeft(std::span<const float> vertices) {
    PointF corner(vertices[0], vertices[1]);
    for (std::size_t i = 3; i + 2 < vertices.size(); i += 3) {
        corner = PointF(std::min(corner.X, vertices[i]), std::min(corner.Y, vertices[i + 1]));
    }
    const float margin = Graphics::GetImageExpand() / 2;
    return PointF(corner.X + margin, corner.Y + margin);
}

float GetMeanAlpha(std::span<const host::Color> colors) {
    float sum = 0;
    for (const host::Color& color : colors) sum += color.a;
    const float mean = sum / colors.size();
    return mean >= 0.999f ? 1 : mean;
}

int GetSourceArea(std::span<const float> texCoords, std::span<const int> indices) {
    int area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto a = texCoords.subspan(2 * indices[i]);
        const auto b = texCoords.subspan(2 * indices[i + 1]);
        const auto c = texCoords.subspan(2 * indices[i + 2]);
        area += ToInt(MorvoMath::GetTriangleArea(a[0], a[1], b[0], b[1], c[0], c[1]));
    }
    return area;
}

// A point of a sector's rim: where it lies, where it samples the image, and how far it turns from the sector's start.
struct ArcPoint {
    PointF at;
    PointF source;
    float turn = 0;  // degrees, counter-clockwise on screen
};

struct Side {
    PointF from, to;
    PointF sourceFrom, sourceTo;
};

// A box on the screen and the image area that it shows, each with the middle that the sector turns about.
struct ArcBox {
    float left, top, right, bottom;
    PointF centre;
    float sourceLeft, sourceTop, sourceRight, sourceBottom;
    PointF sourceCentre;  // a little above and left of the source's middle, where the rays start in the image

    // Where a ray from the middle at `angle` (degrees, counter-clockwise from the right) leaves the box. The left or
    // right side that it points to is tried first, then the top or bottom; a side is met where the ray's line crosses
    // it within half a pixel of the box.
    std::optional<ArcPoint> CastRay(float angle) const {
        const PointF direction(FastMath::Cos(angle), -FastMath::Sin(angle));
        if (direction.X != 0) {
            if (auto point = Meet(direction, direction.X < 0 ? LeftSide() : RightSide())) return point;
        }
        if (direction.Y != 0) return Meet(direction, direction.Y < 0 ? TopSide() : BottomSide());
        return std::nullopt;
    }

    std::optional<ArcPoint> Meet(PointF direction, const Side& side) const {
        constexpr float REACH = 0.5f;
        const PointF at = MorvoMath::GetCrossLine(centre, centre + direction, side.from, side.to);
        const bool inside = at.X > left - REACH && at.X < right + REACH && at.Y > top - REACH && at.Y < bottom + REACH;
        if (!inside) return std::nullopt;
        return ArcPoint{
            at, MorvoMath::GetCrossLine(sourceCentre, sourceCentre + direction, side.sourceFrom, side.sourceTo)};
    }

    Side LeftSide() const { return {{left, top}, {left, bottom}, {sourceLeft, sourceTop}, {sourceLeft, sourceBottom}}; }
    Side RightSide() const {
        return {{right, top}, {right, bottom}, {sourceRight, sourceTop}, {sourceRight, sourceBottom}};
    }
    Side TopSide() const { return {{left, top}, {right, top}, {sourceLeft, sourceTop}, {sourceRight, sourceTop}}; }
    Side BottomSide() const {
        return {{left, bottom}, {right, bottom}, {sourceLeft, sourceBottom}, {sourceRight, sourceBottom}};
    }

    // Clockwise from the top left.
    std::array<ArcPoint, 4> GetCorners() const {
        return {{{{left, top}, {sourceLeft, sourceTop}},
                 {{right, top}, {sourceRight, sourceTop}},
                 {{right, bottom}, {sourceRight, sourceBottom}},
                 {{left, bottom}, {sourceLeft, sourceBottom}}}};
    }

    // Its direction seen from the middle, in degrees from straight down the screen and counter-clockwise.
    float GetAngle(const ArcPoint& point) const {
        return MorvoMath::VecToAngle(point.at.X - centre.X, point.at.Y - centre.Y);
    }
};

ArcBox MakeArcBox(float x, float y, int sx, int sy, float width, float height, float expand) {
    const float left = x - expand / 2;
    const float top = y - expand / 2;
    constexpr float SOURCE_NUDGE = 0.01f;
    return {left,
            top,
            left + width + expand,
            top + height + expand,
            {left + (width + expand) / 2, top + (height + expand) / 2},
            static_cast<float>(sx),
            static_cast<float>(sy),
            sx + width,
            sy + height,
            {sx + width / 2 - SOURCE_NUDGE, sy + height / 2 - SOURCE_NUDGE}};
}

// Keeps the corners that lie inside the sector, which ends `end` degrees after its start; a sector whose end comes
// before its start on the angle scale runs through the scale's zero. The others turn NaN.
void DropCornersOutside(std::span<ArcPoint> corners, float end) {
    for (ArcPoint& corner : corners) {
        const bool outside = end > 0 ? corner.turn < 0 || corner.turn > end : corner.turn > end && corner.turn < 0;
        if (outside) {
            corner.turn = NAN;
        } else if (corner.turn < 0) {
            corner.turn += 360;
        }
    }
}

// The kept points by their turn, the dropped ones last.
int CompareTurns(const ArcPoint& a, const ArcPoint& b) {
    if (std::isnan(a.turn)) return std::isnan(b.turn) ? 0 : 1;
    return std::isnan(b.turn) ? -1 : (a.turn > b.turn) - (a.turn < b.turn);
}

}  // namespace

void Graphics::DrawPolygons(const Ref<Image>& image, std::span<const float> verticies, std::span<const float> texCoords,
                            std::span<const int> colors, std::span<const int> indicies, std::optional<PointF> pivot) {
    const auto sample = Profiler::BeginSample(u"DrawPolygons");
    const int count = static_cast<int>(verticies.size() / 3);
    CheckPolygons(count, texCoords, colors, indicies);
    if (indicies.empty()) return;

    ImageCheckUse(image);
    float regionX = 0;
    float regionY = 0;
    const Ref<Image>& texture = image ? ResolveTexture(image, regionX, regionY) : image;
    if (texture && !texture->image_) return;
    const bool textured = texture && !texCoords.empty();

    const PointF anchor = pivot ? *pivot : GetTopLeft(verticies);
    PointF moved = anchor;
    RenderMatrixScope bracket(*this, moved.X, moved.Y);
    vertices_.resize(count);
    colors_.resize(count);
    for (int i = 0; i < count; i++) {
        host::Vertex& vertex = vertices_[i];
        vertex = GetTransPointGL(verticies[3 * i] + (moved.X - anchor.X), verticies[3 * i + 1] + (moved.Y - anchor.Y));
        vertex.z = verticies[3 * i + 2];
        if (!textured) continue;
        vertex.u = (texCoords[2 * i] + regionX) / texture->width_;
        vertex.v = (texture->height_ - (texCoords[2 * i + 1] + regionY)) / texture->height_;
    }

    ScopedValue queue(renderQueue_, renderQueue_ + (textured ? image->renderQueue_ : 0));
    UpdateGLClip();
    NoteDrawn(vertices_);
    const int plainColor = texture ? WHITE : color_;
    for (const RenderPass& pass : GetRenderPass(texture.get())) {
        const PassScope scope(*this, pass);
        for (int i = 0; i < count; i++) {
            colors_[i] = scope.Shade(ArgbToColor(colors.empty() ? plainColor : colors[i]), texture != nullptr);
            vertices_[i].color = colors_[i];
        }
        Submit(GetPassMaterial(pass, texture, GetMeanAlpha(colors_), colors_),
               {image ? StringView(image->name_) : u"", vertices_, indicies});
    }

    if (textured) {
        CountImageDraw(*image, Config::COUNT_ENABLE ? GetSourceArea(texCoords, indicies) : 0);
    } else if (Config::COUNT_ENABLE) {
        Config::drawShapeCount_++;
    }
}

void Graphics::DrawImageRepeat(const Ref<Image>& image, float x, float y, int sx, int sy, float width, float height) {
    if (!RequireImage(image)) return;
    image->CheckUse();
    image->SetWrapMode(true);
    const float u = sx;
    const float v = sy;
    const std::array<float, 12> vertices{x, y, 0, x + width, y, 0, x + width, y + height, 0, x, y + height, 0};
    const std::array texCoords{u, v, u + width, v, u + width, v + height, u, v + height};
    DrawPolygons(image, vertices, texCoords, {}, MeshBuilder::QUAD_INDICES);
}

void Graphics::DrawImageArc(const Ref<Image>& image, float x, float y, float startAngle, float arcAngle) {
    if (!RequireImage(image)) return;
    image->CheckUse();
    DrawImageArc(image, x, y, 0, 0, image->width_, image->height_, startAngle, arcAngle);
}

// A fan around the middle: where the first ray leaves the box, the corners inside the sector, and where the last ray
// leaves it.
void Graphics::DrawImageArc(const Ref<Image>& image, float x, float y, int sx, int sy, float width, float height,
                            float startAngle, float arcAngle) {
    if (!RequireImage(image)) return;
    image->CheckUse();
    const float arc = std::min(std::abs(arcAngle), 360.0f);
    if (arc < MIN_ARC) return;
    const float sweep = std::fmod(arc, 360.0f);  // a whole turn ends where it starts
    // A remainder rather than steps of a turn, which would never end for an angle of huge size.
    float start = std::fmod(arcAngle < 0 ? startAngle + arcAngle : startAngle, 360.0f);
    if (start < 0) start += 360;

    const ArcBox box = MakeArcBox(x, y, sx, sy, width, height, imageExpand_);
    const std::optional<ArcPoint> first = box.CastRay(start);
    const std::optional<ArcPoint> last = box.CastRay(start + sweep);
    if (!first || !last) return;

    // The four corners and the first ray, and then the last ray.
    constexpr int FIRST_RAY = 4;
    FixedArray<ArcPoint, 6> points;
    std::ranges::copy(box.GetCorners(), points.begin());
    points[FIRST_RAY] = *first;
    points[FIRST_RAY + 1] = *last;
    const float base = box.GetAngle(*first);
    for (ArcPoint& point : points) point.turn = box.GetAngle(point) - base;
    DropCornersOutside(std::span(points.begin(), FIRST_RAY), points[FIRST_RAY + 1].turn);
    ArrayUtil::Sort(points, 0, FIRST_RAY + 1, CompareTurns);
    const int kept = static_cast<int>(std::ranges::count_if(
        points.begin(), points.begin() + FIRST_RAY + 1, [](const ArcPoint& point) { return !std::isnan(point.turn); }));
    points[kept] = *last;

    constexpr int MOST_POINTS = 7;
    std::array<float, 3 * MOST_POINTS> vertices{box.centre.X, box.centre.Y, 0};
    std::array<float, 2 * MOST_POINTS> texCoords{sx + width / 2, sy + height / 2};
    std::array<int, 3 * (MOST_POINTS - 2)> fan{};
    for (int i = 0; i <= kept; i++) {
        vertices[3 * (i + 1)] = points[i].at.X;
        vertices[3 * (i + 1) + 1] = points[i].at.Y;
        texCoords[2 * (i + 1)] = points[i].source.X;
        texCoords[2 * (i + 1) + 1] = points[i].source.Y;
    }
    for (int i = 0; i < kept; i++) {
        fan[3 * i + 1] = i + 1;
        fan[3 * i + 2] = i + 2;
    }
    DrawPolygons(image, std::span(vertices).first(3 * (kept + 2)), std::span(texCoords).first(2 * (kept + 2)), {},
                 std::span(fan).first(3 * kept), PointF(x, y));
}

}  // namespace morvo
