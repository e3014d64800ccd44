#pragma once

#include <cstdint>
#include <memory>

#include "desktop/render/render_backend.h"
#include "host/texture.h"

namespace morvo::desktop {

class BatchingDevice;

enum class TextureUse {
    Picture,
    RenderTarget,
    Coverage,  // a picture that is white with varying alpha, such as glyphs: only its alpha is stored
};

// A texture of `BatchingDevice`. An ordinary one holds its pixels in memory until the back end has them: the changed
// rows go up when it is next drawn or applied, and then the memory is let go, unless its pixels were read one by one,
// the sign of a texture that is read again. A back end that makes no pixels keeps them all. A render target's pixels
// exist only in the back end.
class DeviceTexture : public host::Texture, public std::enable_shared_from_this<DeviceTexture> {
public:
    DeviceTexture(BatchingDevice& device, int width, int height, host::TextureFormat format, host::TextureFilter filter,
                  TextureUse use);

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
    // What the back end holds for it so far.
    std::size_t GetStoredBytes() const { return surface_ ? surface_->GetStoredBytes() : 0; }
    // Whether the back end has the pixels and sampling as they stand, so that GetSurface gives it no work.
    bool IsUpToDate() const { return surface_ && !samplingStale_ && staleBegin_ >= staleEnd_; }

    // Whether each texel of the columns and rows given, ends included, is either fully transparent or opaque enough
    // to fail an alpha test that keeps the translucent. False for a render target or a coverage texture, whose
    // texels the device does not see.
    bool HasNoTranslucencyIn(int left, int bottom, int right, int top) const;

private:
    void Allocate(int width, int height);
    void CheckBlock(const Block& block) const;
    bool HasCopy() const { return !pixels_.empty(); }
    void KeepCopy() const;
    void UploadStaleRows() const;
    void UploadBlock(const Block& block, std::span<const host::Pixel> pixels);
    void ChangeSampling(host::TextureFilter filter, bool repeat);
    void NoteTranslucency(const Block& block, std::span<const host::Pixel> pixels);
    int Fold(int coordinate, int size) const;
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * shape_.width + x; }

    BatchingDevice& device_;
    SurfaceShape shape_;
    host::TextureFormat format_;
    host::TextureFilter filter_;
    bool repeat_ = false;
    mutable std::vector<host::Pixel> pixels_;  // empty once the back end alone has them
    mutable bool keepsCopy_ = false;

    // For a picture, a flag for each square of texels: whether one of them may be translucent.
    static constexpr int TRANSLUCENCY_SQUARE = 8;
    std::vector<std::uint8_t> translucentSquares_;
    int squaresAcross_ = 0;

    mutable std::unique_ptr<Surface> surface_;
    mutable int staleBegin_ = 0;  // rows that the surface has not seen
    mutable int staleEnd_ = 0;
    mutable bool samplingStale_ = true;
};

}  // namespace morvo::desktop
