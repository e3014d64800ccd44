#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <vector>

#include "desktop/render/gl_programs.h"
#include "desktop/render/render_backend.h"

namespace morvo::desktop {
namespace {

struct GlNames {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depthStencil = 0;
};

// Surfaces die on any thread, but only the context's thread may delete their GL objects.
class DeletionQueue {
public:
    void Add(const GlNames& names) {
        std::lock_guard lock(mutex_);
        waiting_.push_back(names);
    }

    void DeleteAll() {
        std::lock_guard lock(mutex_);
        for (const GlNames& names : waiting_) {
            glDeleteFramebuffers(1, &names.framebuffer);
            glDeleteRenderbuffers(1, &names.depthStencil);
            glDeleteTextures(1, &names.texture);
        }
        waiting_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<GlNames> waiting_;
};

constexpr std::size_t COLOR_BYTES = 4;
constexpr std::size_t COVERAGE_BYTES = 1;
constexpr std::size_t DEPTH_STENCIL_BYTES = 4;

// A coverage surface keeps only the alpha, in the red channel, and reads as white with that alpha.
std::vector<std::uint8_t> AlphaOf(std::span<const host::Pixel> pixels) {
    std::vector<std::uint8_t> alpha(pixels.size());
    std::ranges::transform(pixels, alpha.begin(), [](const host::Pixel& pixel) { return pixel.a; });
    return alpha;
}

void ShowRedAsWhiteAlpha() {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

class GlSurface : public Surface {
public:
    GlSurface(const SurfaceShape& shape, std::shared_ptr<DeletionQueue> deletions)
        : shape_(shape), deletions_(std::move(deletions)) {
        glGenTextures(1, &names_.texture);
        BindTexture();
        glTexStorage2D(GL_TEXTURE_2D, 1, shape.coverage ? GL_R8 : GL_RGBA8, shape.width, shape.height);
        if (shape.coverage) ShowRedAsWhiteAlpha();
        if (shape.opaque && shape.renderTarget) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
        if (shape.renderTarget) AddFramebuffer();
    }
    ~GlSurface() override { deletions_->Add(names_); }

    const SurfaceShape& GetShape() const { return shape_; }
    void BindTexture() const { glBindTexture(GL_TEXTURE_2D, names_.texture); }
    void BindFramebuffer() const { glBindFramebuffer(GL_FRAMEBUFFER, names_.framebuffer); }

    void SetSampling(bool smooth, bool repeat) override {
        BindTexture();
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
        }
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }

    void Upload(const Block& b, std::span<const host::Pixel> pixels) override {
        BindTexture();
        if (!shape_.coverage) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, b.x, b.y, b.width, b.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            return;
        }
        const auto alpha = AlphaOf(pixels.first(static_cast<std::size_t>(b.width) * b.height));
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, b.x, b.y, b.width, b.height, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }

    void Download(const Block& b, std::span<host::Pixel> pixels) override {
        if (!names_.framebuffer) AddFramebuffer();
        BindFramebuffer();
        glReadPixels(b.x, b.y, b.width, b.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (!shape_.coverage) return;
        for (host::Pixel& pixel : pixels.first(static_cast<std::size_t>(b.width) * b.height)) {
            pixel = {255, 255, 255, pixel.r};
        }
    }

    std::size_t GetStoredBytes() const override {
        const std::size_t pixels = static_cast<std::size_t>(shape_.width) * shape_.height;
        return pixels *
               ((shape_.coverage ? COVERAGE_BYTES : COLOR_BYTES) + (names_.depthStencil ? DEPTH_STENCIL_BYTES : 0));
    }

    // Whether the depth buffer holds only the farthest depth, or the stencil only 0, as a clear leaves them.
    struct Cleanness {
        bool depth = true;
        bool stencil = true;
    };
    Cleanness& GetCleanness() { return clean_; }

    // Made cleared, as the buffer would be had it been there all along: no draw before has written it.
    void AddDepthStencil() {
        if (names_.depthStencil || !shape_.renderTarget) return;
        glGenRenderbuffers(1, &names_.depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, names_.depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, shape_.width, shape_.height);
        BindFramebuffer();
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, names_.depthStencil);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

private:
    // A render target is drawn through a framebuffer of its own; an ordinary texture is given one at its first read.
    void AddFramebuffer() {
        glGenFramebuffers(1, &names_.framebuffer);
        BindFramebuffer();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, names_.texture, 0);
    }

    SurfaceShape shape_;
    std::shared_ptr<DeletionQueue> deletions_;
    GlNames names_;
    Cleanness clean_;
};

GlSurface& AsGl(Surface& surface) { return static_cast<GlSurface&>(surface); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

GLenum ToGl(host::BlendFactor factor) {
    constexpr GLenum FACTORS[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    return FACTORS[static_cast<int>(factor)];
}

void SetBlending(const host::PipelineState& s) {
    using enum host::BlendFactor;
    const bool adds = s.operation == host::BlendOperation::Add;
    const bool replaces = adds && s.sourceColor == One && s.sourceAlpha == One && s.destinationColor == Zero &&
                          s.destinationAlpha == Zero;
    Switch(GL_BLEND, !replaces);
    glBlendEquation(adds ? GL_FUNC_ADD : GL_FUNC_REVERSE_SUBTRACT);
    glBlendFuncSeparate(ToGl(s.sourceColor), ToGl(s.destinationColor), ToGl(s.sourceAlpha), ToGl(s.destinationAlpha));
    glColorMask(s.colorWrite, s.colorWrite, s.colorWrite, s.colorWrite);
}

void SetDepth(const host::PipelineState& state) {
    const bool tests = state.depthTest != host::DepthTest::Always;
    Switch(GL_DEPTH_TEST, tests || state.depthWrite);
    glDepthFunc(tests ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
}

void SetStencil(host::StencilMode mode) {
    const bool tests = mode == host::StencilMode::Inside;
    Switch(GL_STENCIL_TEST, mode != host::StencilMode::Off);
    glStencilFunc(tests ? GL_NOTEQUAL : GL_ALWAYS, mode == host::StencilMode::Set ? 1 : 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, tests ? GL_KEEP : GL_REPLACE);
}

void SetScissor(const std::optional<host::ClipRect>& clip, int targetHeight) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    glScissor(clip->left, targetHeight - clip->top - clip->height, std::max(clip->width, 0), std::max(clip->height, 0));
}

// Each batch is drawn once, so its vertices go straight from memory, without a buffer object.
void SetVertices(const host::Vertex& first) {
    glVertexAttribPointer(GlPrograms::POSITION, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
    glVertexAttribPointer(GlPrograms::TEXCOORD, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.u);
    glVertexAttribPointer(GlPrograms::COLOR, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.color);
}

class GlBackend : public RenderBackend {
public:
    GlBackend() {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
        glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport_.data());
        glDisable(GL_DITHER);
        for (GLuint attribute : {GlPrograms::POSITION, GlPrograms::TEXCOORD, GlPrograms::COLOR}) {
            glEnableVertexAttribArray(attribute);
        }
    }

    bool MakesPixels() const override { return true; }
    int GetMaxTextureSize() const override { return maxTextureSize_; }

    std::unique_ptr<Surface> CreateSurface(const SurfaceShape& shape) override {
        deletions_->DeleteAll();
        auto surface = std::make_unique<GlSurface>(shape, deletions_);
        if (glGetError() == GL_OUT_OF_MEMORY) throw std::bad_alloc();
        if (shape.renderTarget) Clear(*surface, {.color = host::Color{0, 0, 0, 0}, .depth = true, .stencil = true});
        return surface;
    }

    // The software renderer clears every tile word by word, so a buffer that already holds what the clear would
    // write is left out. Depth and stencil share their words: clearing one alone means reading each word to keep the
    // other, so where the other is clean as well both are written.
    void Clear(Surface& target, const host::ClearCall& call) override {
        GlSurface& surface = AsGl(target);
        GlSurface::Cleanness& clean = surface.GetCleanness();
        bool depth = call.depth && !clean.depth;
        bool stencil = call.stencil && !clean.stencil;
        if (depth && clean.stencil) stencil = true;
        if (stencil && clean.depth) depth = true;
        if (!call.color && !depth && !stencil) return;
        clean.depth = clean.depth || depth;
        clean.stencil = clean.stencil || stencil;

        surface.BindFramebuffer();
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        if (call.color) glClearColor(call.color->r, call.color->g, call.color->b, call.color->a);
        glClear((call.color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0) |
                (stencil ? GL_STENCIL_BUFFER_BIT : 0));
    }

    void Draw(const Batch& batch) override {
        GlSurface& target = AsGl(*batch.target);
        if (batch.state.depthWrite || batch.state.stencil != host::StencilMode::Off) target.AddDepthStencil();
        const SurfaceShape& shape = target.GetShape();
        target.BindFramebuffer();
        const Viewport viewport = GuardedViewport(shape);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        if (batch.texture) AsGl(*batch.texture).BindTexture();
        programs_.Use(batch.state, batch.texture != nullptr, viewport);
        SetBlending(batch.state);
        SetDepth(batch.state);
        SetStencil(batch.state.stencil);
        SetScissor(batch.scissor, shape.height);
        SetVertices(batch.vertices.front());
        glDrawRangeElements(batch.lines ? GL_LINES : GL_TRIANGLES, 0, batch.vertices.size() - 1, batch.indices.size(),
                            GL_UNSIGNED_INT, batch.indices.data());
        GlSurface::Cleanness& clean = target.GetCleanness();
        if (batch.state.depthWrite) clean.depth = false;
        if (batch.state.stencil == host::StencilMode::Set) clean.stencil = false;
    }

    void CopyToWindow(Surface& picture, int width, int height) override {
        DrawOntoWindow(AsGl(picture), width, height);

        // Blending leaves stray alpha values, through which a compositor would show the desktop.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        deletions_->DeleteAll();
        programs_.ReleaseCompiler();
    }

    void Flush() override { glFlush(); }

    void Finish() override {
        glFinish();
        deletions_->DeleteAll();
        programs_.ReleaseCompiler();
    }

private:
    // A viewport that reaches well past the target on every side, so that a draw that only pokes out of the target
    // is not cut up by the clipper: the pixels outside the target are never written all the same. Its sides are
    // powers of two, with the target at whole pixels inside, so that target pixels map to it exactly.
    Viewport GuardedViewport(const SurfaceShape& shape) const {
        const auto side = [](int target, int limit) {
            int side = 1;
            while (side < target * GUARD_FACTOR && side * 2 <= limit) side *= 2;
            return std::max(side, target);
        };
        const int width = side(shape.width, maxViewport_[0]);
        const int height = side(shape.height, maxViewport_[1]);
        return {-(width - shape.width) / 2, -(height - shape.height) / 2, width, height};
    }

    static constexpr int GUARD_FACTOR = 4;

    // One quad through the program of plain pictures, with blending off. A blit would do the same, but the software
    // renderer builds the code for a blit anew at its first use, which cost the first frame some 50 ms.
    void DrawOntoWindow(GlSurface& picture, int width, int height) {
        const SurfaceShape& shape = picture.GetShape();
        const bool sameSize = shape.width == width && shape.height == height;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const Viewport window{0, 0, width, height};
        glViewport(window.x, window.y, window.width, window.height);
        picture.BindTexture();
        glBindSampler(0, GetWindowSampler(!sameSize));

        using enum host::BlendFactor;
        const host::PipelineState copies{
            .sourceColor = One, .destinationColor = Zero, .sourceAlpha = One, .destinationAlpha = Zero};
        programs_.Use(copies, true, window);
        SetBlending(copies);
        SetDepth(copies);
        SetStencil(copies.stencil);
        SetScissor(std::nullopt, height);

        const auto w = static_cast<float>(width);
        const auto h = static_cast<float>(height);
        constexpr host::Color WHITE{1, 1, 1, 1};
        const host::Vertex corners[] = {
            {0, 0, 0, 0, 0, WHITE}, {w, 0, 0, 1, 0, WHITE}, {0, h, 0, 0, 1, WHITE}, {w, h, 0, 1, 1, WHITE}};
        constexpr std::uint32_t TRIANGLES[] = {0, 1, 2, 2, 1, 3};
        SetVertices(corners[0]);
        glDrawRangeElements(GL_TRIANGLES, 0, std::size(corners) - 1, std::size(TRIANGLES), GL_UNSIGNED_INT, TRIANGLES);
        glBindSampler(0, 0);
    }

    // The picture's own sampling belongs to the device, so the copy samples through a sampler object of its own.
    GLuint GetWindowSampler(bool smooth) {
        GLuint& sampler = windowSamplers_[smooth ? 1 : 0];
        if (sampler) return sampler;
        glGenSamplers(1, &sampler);
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glSamplerParameteri(sampler, filter, smooth ? GL_LINEAR : GL_NEAREST);
        }
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glSamplerParameteri(sampler, axis, GL_CLAMP_TO_EDGE);
        return sampler;
    }

    std::array<GLuint, 2> windowSamplers_{};
    GLint maxTextureSize_ = 0;
    std::array<GLint, 2> maxViewport_{};
    GlPrograms programs_;
    std::shared_ptr<DeletionQueue> deletions_ = std::make_shared<DeletionQueue>();
};

}  // namespace

std::unique_ptr<RenderBackend> MakeGlBackend() { return std::make_unique<GlBackend>(); }

}  // namespace morvo::desktop
