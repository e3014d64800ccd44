#include <cmath>
#include <numbers>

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

// A direction from the middle of a box, as a point on its edge; the edges lie at -1 and 1.
struct RimPoint {
    float x;
    float y;
    float turn = 0;  // degrees from the start of the sector
};

RimPoint CastRay(float angle, float width, float height) {
    const float x = FastMath::Cos(angle) / width;
    const float y = -FastMath::Sin(angle) / height;
    const float reach = std::max(std::abs(x), std::abs(y));
    return {x / reach, y / reach};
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

// A fan around the middle: where the first ray leaves the box, the corners inside the sector, and the last ray.
void Graphics::DrawImageArc(const Ref<Image>& image, float x, float y, int sx, int sy, float width, float height,
                            float startAngle, float arcAngle) {
    if (!RequireImage(image)) return;
    const float sweep = std::min(std::abs(arcAngle), 360.0f);
    if (!(sweep >= MIN_ARC && width > 0 && height > 0)) return;
    const float start = arcAngle < 0 ? startAngle + arcAngle : startAngle;

    std::array<RimPoint, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (RimPoint& corner : corners) {
        const float angle = std::atan2(-corner.y * height, corner.x * width) * 180 / std::numbers::pi_v<float>;
        corner.turn = angle - start - 360 * std::floor((angle - start) / 360);
    }
    std::ranges::sort(corners, {}, &RimPoint::turn);

    constexpr int MAX_POINTS = 7;
    constexpr std::array FAN{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    std::array<float, 3 * MAX_POINTS> vertices{};
    std::array<float, 2 * MAX_POINTS> texCoords{};
    int count = 0;
    auto add = [&](const RimPoint& point) {
        vertices[3 * count] = x + width / 2 + point.x * (width + imageExpand_) / 2;
        vertices[3 * count + 1] = y + height / 2 + point.y * (height + imageExpand_) / 2;
        texCoords[2 * count] = sx + (1 + point.x) * width / 2;
        texCoords[2 * count + 1] = sy + (1 + point.y) * height / 2;
        count++;
    };
    add({0, 0});
    add(CastRay(start, width, height));
    for (const RimPoint& corner : corners) {
        if (corner.turn <= sweep) add(corner);
    }
    add(CastRay(start + sweep, width, height));
    DrawPolygons(image, std::span(vertices).first(3 * count), texCoords, {}, std::span(FAN).first(3 * (count - 2)),
                 PointF(x, y));
}

}  // namespace morvo
