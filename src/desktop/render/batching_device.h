#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/render/device_texture.h"
#include "desktop/render/render_backend.h"
#include "host/graphics_device.h"

namespace morvo::desktop {

// Is shown each draw before the device takes it, for tools that look at what a frame paints.
class DrawWatcher {
public:
    virtual void Watch(const host::DrawCall& call) = 0;

protected:
    ~DrawWatcher() = default;
};

// The graphics device: merges draws of equal state and hands them to a back end. A draw joins an earlier batch of its
// state when it shares no pixel with the batches taken since, so the picture is as if each were drawn in turn. The
// batches of a target go to the back end when the target changes, or when something needs what they drew; so the
// back end draws a layer while the frame that shows it is still being put together. The screen is a render target
// like any other, so the last picture can be shown again under a dialog, or read back without a window.
class BatchingDevice : public host::GraphicsDevice {
public:
    BatchingDevice(std::unique_ptr<RenderBackend> backend, int screenWidth, int screenHeight);

    std::shared_ptr<host::Texture> CreateTexture(int width, int height, host::TextureFormat format,
                                                 host::TextureFilter filter) override;
    std::shared_ptr<host::Texture> CreateRenderTarget(int width, int height, host::TextureFormat format,
                                                      host::TextureFilter filter) override;
    int GetMaxTextureSize() const override { return backend_->GetMaxTextureSize(); }
    host::Shader CompileShader(std::u16string_view text) const override;
    void SetTarget(std::shared_ptr<host::Texture> target) override;
    std::shared_ptr<host::Texture> GetTarget() const override { return target_ == screen_ ? nullptr : target_; }
    void Clear(const host::ClearCall& call) override;
    void Draw(const host::DrawCall& call) override;
    host::Bitmap ReadScreen() override;

    // A point-sampled texture of white whose alpha alone is stored, a quarter of the memory: whatever colour is set,
    // it reads back and draws as white with that alpha.
    std::shared_ptr<DeviceTexture> CreateCoverageTexture(int width, int height);

    // ---- For the frame loop ----

    // The screen is cleared only when the frame first draws on it, so a frame that paints nothing does not flicker.
    void BeginFrame(int screenWidth, int screenHeight);
    host::Texture& GetScreen() { return *screen_; }
    int GetTargetHeight() const { return target_->GetHeight(); }
    void CopyToWindow(host::Texture& picture, int width, int height);
    // Hands the batches taken so far to the back end.
    void Flush();

    // Batches since the frame began.
    int GetBatchCount() const { return batchCount_; }

    // Null, as it starts, watches nothing.
    void SetWatcher(DrawWatcher* watcher) { watcher_ = watcher; }

    // ---- For textures ----

    RenderBackend& GetBackend() { return *backend_; }
    void FlushIfUsing(const DeviceTexture& texture);

private:
    // The pixels of its target that a batch may light, as its first and last column and row, with rows counted from
    // the bottom. Empty while left > right.
    struct Bounds {
        float left = INFINITY;
        float bottom = INFINITY;
        float right = -INFINITY;
        float top = -INFINITY;

        static Bounds Everything();
        static Bounds Of(const host::ClipRect& clip, int targetHeight);
        // Takes in a corner, in target pixels. One that is not a number may reach anywhere.
        void Add(const host::Vertex& vertex) {
            if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y)) {
                *this = Everything();
                return;
            }
            left = std::min(left, vertex.x);
            bottom = std::min(bottom, vertex.y);
            right = std::max(right, vertex.x);
            top = std::max(top, vertex.y);
        }
        // The pixels that a primitive with these corners may light.
        Bounds Lit(bool lines) const;
        bool Meets(const Bounds& other) const;
        bool IsInside(const Bounds& other) const;
        Bounds Overlap(const Bounds& other) const;
        void Add(const Bounds& other);
    };

    // A batch, or a clear, that the back end has not been given yet. Its lists keep their room from frame to frame.
    struct PendingBatch {
        Batch batch;
        std::optional<host::ClearCall> clear;
        std::shared_ptr<DeviceTexture> texture;
        Bounds bounds;
        Bounds scissorArea;  // what its scissor lets through
        std::vector<host::Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    // What a draw may light before its scissor, and what its scissor lets through.
    struct Reach {
        Bounds corners;
        Bounds allowed;
    };

    void Take(const host::DrawCall& call);
    void Count(const host::DrawCall& call);
    static bool IsAlike(const PendingBatch& pending, const host::DrawCall& call);
    static bool Fits(const PendingBatch& pending, const host::DrawCall& call, const Reach& reach);
    PendingBatch* FindBatchFor(const host::DrawCall& call, const Reach& reach);
    Bounds TargetArea() const;
    Bounds ScissorArea(const std::optional<host::ClipRect>& scissor) const;
    PendingBatch& StartBatch(const host::DrawCall& call);
    PendingBatch& AddPending();
    bool IsUsing(const DeviceTexture& texture) const;
    void PlaceVertices(const host::DrawCall& call);
    Bounds KeepVisible(const host::DrawCall& call, const Bounds& allowed);
    void AppendKept(PendingBatch& pending, const host::DrawCall& call);
    template <class Place>
    void AppendIndices(PendingBatch& pending, host::Primitive primitive, Place place);
    Surface& PrepareTarget();

    std::unique_ptr<RenderBackend> backend_;
    const bool makesPixels_;
    std::shared_ptr<DeviceTexture> screen_;
    std::shared_ptr<DeviceTexture> target_;
    bool screenIsStale_ = false;

    // The last batch counted by a back end that makes no pixels.
    struct CountedBatch {
        const host::Texture* texture;
        bool lines;
        host::PipelineState state;
        std::optional<host::ClipRect> scissor;
        bool operator==(const CountedBatch&) const = default;
    };
    std::optional<CountedBatch> counted_;

    std::vector<PendingBatch> pending_;  // all for the current target; the first `pendingCount_` are in use
    int pendingCount_ = 0;
    // The draw being taken: its vertices in target pixels, where each of its primitives that may be seen begins among
    // its corners, and where each vertex goes in its batch.
    std::vector<host::Vertex> placed_;
    std::vector<std::uint32_t> kept_;
    std::vector<std::uint32_t> renumbered_;
    int batchCount_ = 0;
    DrawWatcher* watcher_ = nullptr;
};

host::Bitmap ReadWhole(const host::Texture& texture);

}  // namespace morvo::desktop
