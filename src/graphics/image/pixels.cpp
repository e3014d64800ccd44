/*
 * Reads and writes an image's pixels and works out its alpha type. Callers count rows from the
 * top, textures from the bottom, so positions are flipped and rows reversed on the way. Reads go
 * through GetReadTexture, which follows a packed image to its atlas page; writes go to the image's
 * own texture and need an Apply after them. Both first flush the attached Graphics contexts and
 * settle a picture that is still being decoded, so that they meet current pixels.
 */
#include <algorithm>

#include "graphics/device.h"
#include "graphics/graphics.h"
#include "graphics/image.h"
#include "graphics/image_atlas.h"

namespace morvo {
namespace {

// A pixel below this alpha counts as invisible.
constexpr int MIN_VISIBLE_ALPHA = 3;
constexpr int SCAN_ROWS = 64;  // read at a time
constexpr int RGB_MASK = 0xFFFFFF;

// The alpha moves from the top byte to the end: 0x80102030 becomes {0x10, 0x20, 0x30, 0x80}.
host::Pixel ArgbToPixel(int argb) {
    auto byte = [&](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

int PixelToArgb(host::Pixel pixel) { return Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b, pixel.a); }

// Turns a block that is stored from the bottom into values from the top.
template <class Convert>
auto ReadRows(const std::vector<host::Pixel>& block, int width, Convert convert) {
    Array<decltype(convert(host::Pixel{}))> values;
    // The last `width` pixels are the top row: for six pixels of width 2 the order is 4, 5, 2, 3,
    // 0, 1.
    for (int end = static_cast<int>(block.size()); end > 0; end -= width) {
        for (int i = end - width; i < end; i++) values.Add(convert(block[i]));
    }
    return values;
}

template <class T>
std::span<const T> GetBlock(std::span<const T> pixels, int off, int w, int h) {
    // Counted in 64 bits, since w * h could overflow an int and slip past the test. An offset of 4
    // and a block of 3x2 need at least 10 values.
    const std::int64_t count = std::int64_t{w} * h;
    if (off < 0 || w < 0 || h < 0 || off + count > std::ssize(pixels)) throw ArgumentException(u"Too few pixels");
    return pixels.subspan(off, count);
}

int ScanAlphaType(const host::Texture& texture) {
    bool invisible = false;
    bool translucent = false;
    bool opaque = false;
    for (int y = 0; y < texture.GetHeight(); y += SCAN_ROWS) {
        const int rows = std::min(SCAN_ROWS, texture.GetHeight() - y);
        for (const host::Pixel& pixel : texture.GetPixels(0, y, texture.GetWidth(), rows)) {
            (pixel.a == 255 ? opaque : pixel.a < MIN_VISIBLE_ALPHA ? invisible : translucent) = true;
        }
    }
    // One translucent pixel outweighs any number of invisible ones; without it, a single invisible
    // pixel makes the picture ALPHATEST.
    if (translucent) return opaque ? Image::ALPHATYPE_OPATRANS : Image::ALPHATYPE_TRANSPARENT;
    return invisible ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE;
}

}  // namespace

// Drawing into the image

Ref<Graphics> Image::GetGraphics() {
    return OnUiThread([&] {
        // Settling comes first so that a picture from LoadInBackground can be drawn on. An image
        // on a file that was not read yet gives null.
        SettleDecoding();
        if (!image_) return Ref<Graphics>();
        const auto g = MakeRef<Graphics>(shared_from_this());
        g->ResetRender();
        return g;
    });
}

void Image::FlushContexts() {
    // The list holds plain pointers, so a context must be off it before it is destroyed.
    for (Graphics* context : contexts_) context->FlushToImage();
}

// Reading

host::Texture* Image::GetReadTexture(int& x, int& y) {
    // Changes `x` and `y` to positions on the page if the image is packed, so callers must use
    // them only after this call. Null means there are no pixels to read.
    FlushContexts();
    SettleDecoding();
    if (!IsPacked()) return image_.get();
    x += atlasRegion_->X;
    y += atlasRegion_->Y;
    Image& page = *atlasRegion_->Atlas->GetImage();
    page.SettleDecoding();
    return page.image_.get();
}

host::Color Image::GetPixel(int x, int y) {
    const host::Texture* texture = GetReadTexture(x, y);
    // Row 0 from the top is row 99 of a texture 100 high. The texture's own height is used, as it
    // may be a page.
    return texture ? host::ToColor(texture->GetPixel(x, texture->GetHeight() - 1 - y)) : host::Color{};
}

host::Color Image::GetPixelBilinear(float x, float y) {
    // Start at 0 and come back as the image's corner on its page, because GetReadTexture moves
    // whole numbers only.
    int left = 0;
    int top = 0;
    const host::Texture* texture = GetReadTexture(left, top);
    if (!texture) return {};
    const float height = texture->GetHeight();
    return texture->SampleBilinear((left + x) / texture->GetWidth(), (height - 1 - (top + y)) / height);
}

int Image::GetRGBPixel(int x, int y) { return Graphics::ColorToRgb(GetPixel(x, y)); }

int Image::GetARGBPixel(int x, int y) { return Graphics::ColorToArgb(GetPixel(x, y)); }

int Image::GetRGBPixelBilinear(float x, float y) { return Graphics::ColorToRgb(GetPixelBilinear(x, y)); }

int Image::GetARGBPixelBilinear(float x, float y) { return Graphics::ColorToArgb(GetPixelBilinear(x, y)); }

std::vector<host::Pixel> Image::GetNativePixels(int x, int y, int w, int h) {
    return OnUiThread([&] {
        const host::Texture* texture = GetReadTexture(x, y);
        // The block is named by its lowest row: in a texture 100 high, y = 10 and h = 20 start at
        // row 70. The rows come back from the bottom up, which ReadRows undoes.
        return texture ? texture->GetPixels(x, texture->GetHeight() - y - h, w, h) : std::vector<host::Pixel>();
    });
}

Array<host::Color> Image::GetPixels(int x, int y, int w, int h) {
    return ReadRows(GetNativePixels(x, y, w, h), w, host::ToColor);
}

Array<int> Image::GetARGBPixels(int x, int y, int w, int h) {
    return ReadRows(GetNativePixels(x, y, w, h), w, PixelToArgb);
}

Array<int> Image::GetRGBPixels(int x, int y, int w, int h) {
    return ReadRows(GetNativePixels(x, y, w, h), w,
                    [](host::Pixel pixel) { return PixelToArgb(pixel) | Graphics::BLACK; });
}

// Writing

void Image::SetPixel(int x, int y, const host::Color& color) {
    SettleDecoding();
    if (!image_) return;
    FlushContexts();
    image_->SetPixel(x, height_ - 1 - y, host::ToPixel(color));
    image_->Apply();
}

void Image::SetRGBPixel(int x, int y, int color) { SetPixel(x, y, Graphics::RgbToColor(color)); }

void Image::SetARGBPixel(int x, int y, int color) { SetPixel(x, y, Graphics::ArgbToColor(color)); }

// Expects rows from the bottom up and a block that lies inside the image, and does not call Apply,
// so that a caller can join several writes.
void Image::SetNativePixels(int x, int y, int w, int h, std::span<const host::Pixel> pixels) {
    OnUiThread([&] {
        FlushContexts();
        SettleDecoding();
        if (image_) image_->SetPixels(x, height_ - y - h, w, h, GetBlock(pixels, 0, w, h));
    });
}

void Image::Apply() {
    OnUiThread([&] {
        if (image_) image_->Apply();
    });
}

// `pixelAt` counts from the block's top left.
void Image::WriteRows(int x, int y, int w, int h, const std::function<host::Pixel(int index)>& pixelAt) {
    if (w <= 0 || h <= 0) return;
    host::Bitmap block(w, h);
    // Index 6 in a block 4 wide is column 2 of row 1. The conversion runs on the calling thread;
    // only the upload goes to the UI thread.
    for (int i = 0; i < w * h; i++) block.FromTop(i % w, i / w) = pixelAt(i);
    OnUiThread([&] {
        SetNativePixels(x, y, w, h, block.pixels);
        Apply();
    });
}

void Image::SetPixels(int x, int y, int w, int h, std::span<const host::Color> pixels, int off) {
    WriteRows(x, y, w, h, [block = GetBlock(pixels, off, w, h)](int i) { return host::ToPixel(block[i]); });
}

void Image::SetARGBPixels(int x, int y, int w, int h, std::span<const int> pixels, int off) {
    WriteRows(x, y, w, h, [block = GetBlock(pixels, off, w, h)](int i) { return ArgbToPixel(block[i]); });
}

void Image::SetRGBPixels(int x, int y, int w, int h, std::span<const int> pixels, int off) {
    WriteRows(x, y, w, h,
              [block = GetBlock(pixels, off, w, h)](int i) { return ArgbToPixel(block[i] | Graphics::BLACK); });
}

void Image::Clear(int color) { Clear(0, 0, width_, height_, color); }

void Image::Clear(int x, int y, int w, int h, int color) {
    // The block is cut to the image: x = -10 and w = 30 leave columns 0 to 19. What lies wholly
    // outside writes nothing.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int width = std::min(x + w, width_) - left;
    const int height = std::min(y + h, height_) - top;
    if (width <= 0 || height <= 0) return;
    SetNativePixels(left, top, width, height, std::vector(width * height, ArgbToPixel(color)));
    Apply();
}

void Image::EraseColor(int color) {
    OnUiThread([&] { Clear(color); });
}

void Image::EraseColor(int r, int g, int b, int a) { EraseColor(Graphics::GetColorOfRGB(r, g, b, a)); }

// Alpha

int Image::SettleAlphaType() {
    // An alpha given to the whole image overrides what its pixels say: 0 is ALPHATEST, 1 to 254
    // TRANSPARENT.
    if (alpha_ < 255) return alpha_ == 0 ? ALPHATYPE_ALPHATEST : ALPHATYPE_TRANSPARENT;
    // An image that is not loaded yet is scanned when it is.
    if (alphaType_ == ALPHATYPE_UNKNOWN && image_ && !image_->IsRenderTarget()) {
        alphaType_ = OnUiThread([&] { return ScanAlphaType(*image_); });
    }
    return alphaType_ == ALPHATYPE_UNKNOWN ? ALPHATYPE_OPAQUE : alphaType_;
}

void Image::SetAlpha(int alpha) {
    OnUiThread([&] {
        alpha_ = std::clamp(alpha, 0, 255);
        SettleDecoding();
        if (!image_ || image_->IsRenderTarget()) return;
        std::vector<host::Pixel> pixels = GetNativePixels(0, 0, width_, height_);
        // The alpha replaces that of each pixel instead of scaling it, so the picture's own
        // transparency is lost.
        for (host::Pixel& pixel : pixels) pixel.a = alpha_;
        SetNativePixels(0, 0, width_, height_, pixels);
        Apply();
        // Fully opaque again, the picture is scanned afresh; a translucent one keeps what it can still tell.
        if (alpha_ == 255) {
            alphaType_ = ALPHATYPE_UNKNOWN;
        } else if (alphaType_ == ALPHATYPE_OPAQUE || alphaType_ == ALPHATYPE_ALPHATEST) {
            alphaType_ = ALPHATYPE_TRANSPARENT;
        }
    });
}

void Image::SetTransparentEnabled(bool enabled) {
    OnUiThread([&] {
        SettleDecoding();
        if (!image_) return;
        // The pixels are read before the texture may be replaced by one of another format, then
        // written back into the new one.
        Array<int> pixels = GetARGBPixels(0, 0, width_, height_);
        if (IsAlphaFormat(static_cast<Format>(image_->GetFormat())) != enabled) {
            const auto format = enabled ? host::TextureFormat::Argb32 : host::TextureFormat::Rgb24;
            SetTexture(GetDevice().CreateTexture(width_, height_, format, image_->GetFilter()));
        }
        for (int& pixel : pixels) {
            if (!enabled) pixel |= Graphics::BLACK;
            // Compares the colour without its alpha and clears the alpha on a match: for the
            // transparent colour 0x00FF00, 0xFF00FF00 becomes 0x0000FF00.
            if (enabled && ((pixel ^ transparentColor_) & RGB_MASK) == 0) pixel &= RGB_MASK;
        }
        SetARGBPixels(0, 0, width_, height_, pixels);
        if (!enabled) alphaType_ = ALPHATYPE_OPAQUE;
        // Only OPAQUE is raised; a type that already tells of translucent pixels remains, since
        // their alpha was kept.
        if (enabled && alphaType_ == ALPHATYPE_OPAQUE) alphaType_ = ALPHATYPE_ALPHATEST;
    });
}

}  // namespace morvo
