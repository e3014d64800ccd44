#pragma once

#include <memory>
#include <vector>

#include "desktop/render/device_texture.h"
#include "desktop/render/render_backend.h"
#include "host/graphics_device.h"

namespace morvo::desktop {

// The graphics device: merges consecutive draws of equal state and hands them to a back end. The screen is a render
// target like any other, so the last picture can be shown again under a dialog, or read back without a window.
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
    void Flush();

    // Batches since the frame began.
    int GetBatchCount() const { return batchCount_; }

    // ---- For textures ----

    RenderBackend& GetBackend() { return *backend_; }
    void FlushIfUsing(const DeviceTexture& texture);

private:
    bool FitsBatch(const host::DrawCall& call) const;
    void StartBatch(const host::DrawCall& call);
    void AppendIndices(const host::DrawCall& call);
    void AppendVertices(const host::DrawCall& call);
    Surface& PrepareTarget();

    std::unique_ptr<RenderBackend> backend_;
    const bool makesPixels_;
    std::shared_ptr<DeviceTexture> screen_;
    std::shared_ptr<DeviceTexture> target_;
    bool screenIsStale_ = false;

    bool batchIsOpen_ = false;
    Batch batch_;
    std::shared_ptr<DeviceTexture> batchTexture_;
    std::vector<host::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    int batchCount_ = 0;
};

host::Bitmap ReadWhole(const host::Texture& texture);

}  // namespace morvo::desktop
