#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "host/pipeline.h"
#include "host/texture.h"

namespace morvo::host {

// x and y are pixels of the current target, from its bottom left corner. A smaller z is nearer; the screen and the
// render targets alike accept `NEAREST_DEPTH` to `FARTHEST_DEPTH`. v counts from the bottom of the texture.
struct Vertex {
    float x = 0;
    float y = 0;
    float z = 0;
    float u = 0;
    float v = 0;
    Color color{};
};

inline constexpr float NEAREST_DEPTH = -550'000;
inline constexpr float FARTHEST_DEPTH = 1'550'000;

// An affine transform of column vectors: `m[row][column]`, with the translation in column 3.
struct Matrix4 {
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    // Scales first, then translates.
    static constexpr Matrix4 Of(float x, float y, float z, float scaleX = 1, float scaleY = 1, float scaleZ = 1) {
        return {{{{scaleX, 0, 0, x}, {0, scaleY, 0, y}, {0, 0, scaleZ, z}, {0, 0, 0, 1}}}};
    }

    // `a * b` applies b first.
    constexpr Matrix4 operator*(const Matrix4& b) const {
        Matrix4 product;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                product.m[r][c] = m[r][0] * b.m[0][c] + m[r][1] * b.m[1][c] + m[r][2] * b.m[2][c] + m[r][3] * b.m[3][c];
            }
        }
        return product;
    }

    constexpr Vertex operator*(Vertex v) const {
        auto row = [&](int r) { return m[r][0] * v.x + m[r][1] * v.y + m[r][2] * v.z + m[r][3]; };
        return {row(0), row(1), row(2), v.u, v.v, v.color};
    }

    bool operator==(const Matrix4&) const = default;
};

// Target pixels, with y counted from the top.
struct ClipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ClipRect&) const = default;
};

// `Quads` are four vertices each, in order round the edge.
enum class Primitive { Triangles, Quads, Lines };

struct DrawCall {
    Primitive primitive = Primitive::Triangles;
    std::span<const Vertex> vertices{};
    std::span<const int> indices{};  // empty: the vertices in order
    PipelineState state{};
    Texture* texture = nullptr;
    const Matrix4* matrix = nullptr;
    std::optional<ClipRect> scissor{};
};

struct ClearCall {
    std::optional<Color> color{};
    bool depth = false;    // to the farthest
    bool stencil = false;  // to 0
};

// Draws at once as far as the caller can tell. Consecutive draws that differ only in their vertices and matrix are
// merged, so many small calls are cheap and changes of state or texture are dear. UI thread only.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual std::shared_ptr<Texture> CreateTexture(int width, int height, TextureFormat format,
                                                   TextureFilter filter) = 0;

    // Has a 24-bit depth and an 8-bit stencil buffer, as the screen has.
    virtual std::shared_ptr<Texture> CreateRenderTarget(int width, int height, TextureFormat format,
                                                        TextureFilter filter) = 0;
    virtual int GetMaxTextureSize() const = 0;

    // Throws `std::invalid_argument` for a line that it does not understand.
    virtual Shader CompileShader(std::u16string_view text) const = 0;

    // Null is the screen, which starts every frame black, with its depth and stencil cleared.
    virtual void SetTarget(std::shared_ptr<Texture> target) = 0;
    virtual std::shared_ptr<Texture> GetTarget() const = 0;

    virtual void Clear(const ClearCall& call) = 0;
    virtual void Draw(const DrawCall& call) = 0;

    // What has been painted on the screen so far.
    virtual Bitmap ReadScreen() = 0;
};

// A layer's camera: while it lives, drawing goes to `target`, whose depth and stencil start out cleared.
class TargetScope {
public:
    TargetScope(GraphicsDevice& device, std::shared_ptr<Texture> target)
        : device_(device), previous_(device.GetTarget()) {
        device_.SetTarget(std::move(target));
        device_.Clear({.depth = true, .stencil = true});
    }
    ~TargetScope() { device_.SetTarget(std::move(previous_)); }

    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    GraphicsDevice& device_;
    std::shared_ptr<Texture> previous_;
};

}  // namespace morvo::host
