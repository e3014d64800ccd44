/*
 * Accepts every back-end call and does no work, so that the code above it can run without a GL
 * context.
 */
#include "desktop/render/render_backend.h"

namespace morvo::desktop {
namespace {

class NullSurface : public Surface {
public:
    void SetSampling(bool, bool) override {}
    void Upload(const Block&, std::span<const host::Pixel>) override {}
    // Leaves the span untouched, so the caller reads back what its buffer already held.
    void Download(const Block&, std::span<host::Pixel>) override {}
    std::size_t GetStoredBytes() const override { return 0; }
};

class NullBackend : public RenderBackend {
public:
    // Label drawing then skips the atlas, but still lays out and can record its text.
    bool MakesPixels() const override { return false; }
    int GetMaxTextureSize() const override { return 8192; }
    std::unique_ptr<Surface> CreateSurface(const SurfaceShape&) override { return std::make_unique<NullSurface>(); }
    void Clear(Surface&, const host::ClearCall&) override {}
    void Draw(const Batch&) override {}
    void CopyToWindow(Surface&, int, int) override {}
    void Flush() override {}
    void Finish() override {}
};

}  // namespace

std::unique_ptr<RenderBackend> MakeNullBackend() { return std::make_unique<NullBackend>(); }

}  // namespace morvo::desktop
