/*
 * Two routes resample pictures. Resizing an Image goes through one overload, which samples the
 * current texture on the UI thread, fills a new one, swaps it in and corrects the cache's pixel
 * count. Resizing a bare texture copies its pixels out, lets worker threads scale bands of rows
 * through one shared Scaler, and writes the result back into the same texture.
 */
#include <algorithm>
#include <bit>
#include <thread>

#include "graphics/device.h"
#include "graphics/image/source_image_cache.h"

namespace morvo {
namespace {

constexpr int LARGEST_POWER_OF_2 = 1 << 30;

// Reads a bitmap as if it had another size.
class Scaler {
public:
    // Bilinear reading spans one pixel less, so that a right and lower neighbour exist. From width
    // 4 to 8 the ratio is 3 / 8, and x = 7 reads at 2.625, between columns 2 and 3.
    Scaler(const host::Bitmap& source, int width, int height, bool bilinear)
        : source_(source),
          bilinear_(bilinear),
          ratioX_(static_cast<float>(source.width - (bilinear ? 1 : 0)) / width),
          ratioY_(static_cast<float>(source.height - (bilinear ? 1 : 0)) / height) {}

    host::Pixel Sample(int x, int y) const {
        const int left = ToInt(x * ratioX_);
        const int row = ToInt(y * ratioY_);
        if (!bilinear_) return At(left, row);
        auto across = [&](int inRow) {
            return Image::ColorLerpUnclamped(host::ToColor(At(left, inRow)), host::ToColor(At(left + 1, inRow)),
                                             x * ratioX_ - left);
        };
        return host::ToPixel(Image::ColorLerpUnclamped(across(row), across(row + 1), y * ratioY_ - row));
    }

private:
    host::Pixel At(int x, int y) const {
        // The limits matter for a source one pixel wide or high, where the neighbour at 1 falls
        // back to 0.
        return source_.pixels[std::min(y, source_.height - 1) * source_.width + std::min(x, source_.width - 1)];
    }

    const host::Bitmap& source_;
    bool bilinear_;
    float ratioX_;
    float ratioY_;
};

void RequireSize(int width, int height) {
    if (width < 1 || height < 1) throw ArgumentException(Concat(u"No size for a picture: ", width, u"x", height));
}

}  // namespace

// The ratio is in percent: 50 turns 200x100 into 100x50. A ratio of 0 ends in the exception of
// RequireSize.
void Image::Resize(float scaleRatio) { Resize(ToInt(width_ * scaleRatio / 100), ToInt(height_ * scaleRatio / 100)); }

void Image::Resize(int width, int height) { Resize(width, height, 0, 0, width_, height_); }

void Image::Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight) {
    if (atlasRegion_) throw InvalidOperationException(u"アトラス化されています");
    RequireSize(width, height);
    OnUiThread([&] {
        SettleDecoding();
        if (!image_ || image_->IsRenderTarget()) return;
        FlushContexts();
        const auto resized = GetDevice().CreateTexture(width, height, image_->GetFormat(), image_->GetFilter());
        host::Bitmap samples(width, height);
        for (int row = 0; row < height; row++) {
            // Texture rows count from the bottom, but srcY from the top. With height_ 100, srcY 20
            // and srcHeight 40, row 0 gives (100 - 20 - 40) / 100 = 0.4, the lower edge of the
            // part. The integer division snaps to whole source rows.
            const float v = static_cast<float>(height_ - srcY - srcHeight * (height - row) / height) / height_;
            for (int column = 0; column < width; column++) {
                const float u = static_cast<float>(srcX + column * srcWidth / width) / width_;
                samples.pixels[row * width + column] = host::ToPixel(image_->SampleBilinear(u, v));
            }
        }
        resized->SetPixels(0, 0, width, height, samples.pixels);
        resized->Apply();
        SetTexture(resized);
        // The cache recounts from width_ and height_, so it is told after the swap.
        cache_->UpdatePixels(*this);
    });
}

void Image::Resize(host::Texture& texture, int newWidth, int newHeight, Filter filter) {
    ThreadedScale(texture, newWidth, newHeight, filter != Filter::Point);
}

void Image::ThreadedScale(host::Texture& texture, int newWidth, int newHeight, bool useBilinear) {
    RequireSize(newWidth, newHeight);
    host::Bitmap source(texture.GetWidth(), texture.GetHeight());
    source.pixels = texture.GetPixels(0, 0, source.width, source.height);
    const Scaler scaler(source, newWidth, newHeight, useBilinear);
    host::Bitmap scaled(newWidth, newHeight);

    // hardware_concurrency may return 0, hence the lower bound. The upper bound gives each slice
    // at least one row.
    const int slices = std::clamp<int>(std::thread::hardware_concurrency(), 1, newHeight);
    auto scaleSlice = [&](int slice) {
        // Neighbouring slices share a bound, so no row is missed or written twice: 10 rows in 4
        // slices split at 2, 5 and 7.
        for (int y = newHeight * slice / slices; y < newHeight * (slice + 1) / slices; y++) {
            for (int x = 0; x < newWidth; x++) scaled.pixels[y * newWidth + x] = scaler.Sample(x, y);
        }
    };
    {
        // These only compute and are joined at once, so the host's clock need not know of them.
        std::vector<std::jthread> workers;
        // Slice 0 runs on the calling thread. The closing brace joins the others before `scaled`
        // is read.
        for (int slice = 1; slice < slices; slice++) workers.emplace_back(scaleSlice, slice);
        scaleSlice(0);
    }
    texture.Resize(newWidth, newHeight);
    texture.SetPixels(0, 0, newWidth, newHeight, scaled.pixels);
    texture.Apply();
}

host::Color Image::ColorLerpUnclamped(const host::Color& c1, const host::Color& c2, float t) {
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(c1.r, c2.r), mix(c1.g, c2.g), mix(c1.b, c2.b), mix(c1.a, c2.a)};
}

host::TextureFormat Image::GetRenderTextureFormat(Format format) {
    const bool isShort = format == Format::ARGB4444 || format == Format::RGB565;
    return isShort ? static_cast<host::TextureFormat>(format) : host::TextureFormat::Argb32;
}

int Image::GetPowerOf2Value(int value) {
    // 100 gives 128 and 64 stays 64. Without the cap, bit_ceil could reach 1 << 31, which does not
    // fit an int.
    return value <= 1 ? value : static_cast<int>(std::bit_ceil<unsigned>(std::min(value, LARGEST_POWER_OF_2)));
}

}  // namespace morvo
