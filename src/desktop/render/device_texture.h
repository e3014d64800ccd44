#pragma once

#include <memory>

#include "desktop/render/render_backend.h"
#include "host/texture.h"

namespace morvo::desktop {

class BatchingDevice;

// A texture of `BatchingDevice`. An ordinary one keeps its pixels in memory and uploads the changed rows when it is
// next drawn; a render target's pixels exist only in the back end.
class DeviceTexture : public host::Texture, public std::enable_shared_from_this<DeviceTexture> {
public:
    DeviceTexture(BatchingDevice& device, int width, int height, host::TextureFormat format, host::TextureFilter filter,
                  bool renderTarget);

    int GetWidth() const override { return shape_.width; }
    int GetHeight() const override { return shape_.height; }
    host::TextureFormat GetFormat() const override { return format_; }
    bool IsRenderTarget() const override { return shape_.renderTarget; }
    host::TextureFilter GetFilter() const override { return filter_; }
    void SetFilter(host::TextureFilter filter) override;
    void SetRepeat(bool repeat) override;
    std::vector<host::Pixel> GetPixels(int x, int y, int width, int height) const override;
    void SetPixels(int x, int y, int width, int height, std::span<const host::Pixel> pixels) override;
    host::Pixel GetPixel(int x, int y) const override;
    void SetPixel(int x, int y, host::Pixel pixel) override;
    host::Color SampleBilinear(float u, float v) const override;
    void Apply() override;
    void Resize(int width, int height) override;

    // The back end's storage, made and brought up to date.
    Surface& GetSurface() const;

private:
    void Allocate(int width, int height);
    void CheckBlock(const Block& block) const;
    void ChangeSampling(host::TextureFilter filter, bool repeat);
    int Fold(int coordinate, int size) const;
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * shape_.width + x; }

    BatchingDevice& device_;
    SurfaceShape shape_;
    host::TextureFormat format_;
    host::TextureFilter filter_;
    bool repeat_ = false;
    std::vector<host::Pixel> pixels_;

    mutable std::unique_ptr<Surface> surface_;
    mutable int staleBegin_ = 0;  // rows that the surface has not seen
    mutable int staleEnd_ = 0;
    mutable bool samplingStale_ = true;
};

}  // namespace morvo::desktop
