/*
 * Keeps a texture's pixels in memory and in the back end's surface, and moves changes from the
 * first to the second only when the surface is asked for. A write that finds a copy in memory
 * changes the copy and widens a range of stale rows; GetSurface then makes the surface, sends
 * sampling and stale rows, and may free the copy. Once the copy is gone, writes go straight to the
 * surface and block reads come from it. Alongside the pixels, a coarse grid of flags records where
 * translucent texels may be.
 */
#include "desktop/render/device_texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "desktop/render/batching_device.h"

namespace morvo::desktop {
namespace {

using host::Color;
using host::Pixel;

void MakeOpaque(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) pixel.a = 255;
}

Color Mix(const Color& a, const Color& b, float t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

// Keeps a coordinate that is out of range, or not a number, convertible to an int.
float Tame(float coordinate) { return std::fmin(std::fmax(coordinate, -1e6f), 1e6f); }

// The least alpha byte above 0.99, which an alpha test for translucent pixels drops.
constexpr int LEAST_OPAQUE_ALPHA = 253;

// Alpha 0 does not count, nor does 253 and up: 252 / 255 is about 0.988, 253 / 255 about 0.992.
bool IsTranslucent(const Pixel& pixel) { return pixel.a != 0 && pixel.a < LEAST_OPAQUE_ALPHA; }

// Rounds up, so a partly filled last square is counted: 17 texels with a side of 8 give (17 + 7) /
// 8 = 3.
int SquaresFor(int texels, int side) { return (texels + side - 1) / side; }

}  // namespace

// The shape's flags must be set before Allocate, which reads them to choose the storage and the
// first colour. The device is held by reference and has to outlive the texture.
DeviceTexture::DeviceTexture(BatchingDevice& device, int width, int height, host::TextureFormat format,
                             host::TextureFilter filter, TextureUse use)
    : device_(device), format_(format), filter_(filter) {
    shape_.opaque = format == host::TextureFormat::Rgb24 || format == host::TextureFormat::Rgb565;
    shape_.renderTarget = use == TextureUse::RenderTarget;
    shape_.coverage = use == TextureUse::Coverage;
    Allocate(width, height);
}

// Drops whatever the texture held. The size is checked before any member changes, so a Resize that
// throws leaves the old picture in place.
void DeviceTexture::Allocate(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > device_.GetMaxTextureSize()) {
        throw std::invalid_argument("no texture can be " + std::to_string(width) + " x " + std::to_string(height));
    }
    shape_.width = width;
    shape_.height = height;
    surface_.reset();
    // A new surface has been told neither filter nor repeat, so both must be sent again even if
    // they did not change.
    samplingStale_ = true;
    if (shape_.renderTarget) return;

    // Transparent or opaque black.
    squaresAcross_ = SquaresFor(width, TRANSLUCENCY_SQUARE);
    translucentSquares_.assign(static_cast<std::size_t>(squaresAcross_) * SquaresFor(height, TRANSLUCENCY_SQUARE), 0);

    // The index of the row just past the last is also the number of pixels. It relies on the width
    // stored above.
    pixels_.assign(IndexOf(0, height), shape_.opaque ? Pixel{0, 0, 0, 255} : Pixel{});
    staleBegin_ = 0;
    staleEnd_ = height;
}

// Batches still waiting must be drawn with the old surface, so they are flushed before Allocate
// lets it go.
void DeviceTexture::Resize(int width, int height) {
    device_.FlushIfUsing(*this);
    Allocate(width, height);
}

void DeviceTexture::Apply() {
    device_.FlushIfUsing(*this);
    if (!shape_.renderTarget && device_.GetBackend().MakesPixels()) GetSurface();
}

// The order matters: the surface must exist before it takes sampling or rows, and the copy may go
// only after its stale rows are up.
Surface& DeviceTexture::GetSurface() const {
    if (!surface_) surface_ = device_.GetBackend().CreateSurface(shape_);
    if (std::exchange(samplingStale_, false)) surface_->SetSampling(filter_ != host::TextureFilter::Point, repeat_);
    UploadStaleRows();
    // Swapping with an empty vector gives the memory back, which clear() would not. An empty
    // vector is also how HasCopy knows that the surface alone has the pixels.
    if (!keepsCopy_ && device_.GetBackend().MakesPixels()) std::vector<Pixel>().swap(pixels_);
    return *surface_;
}

void DeviceTexture::UploadStaleRows() const {
    if (staleBegin_ >= staleEnd_) return;
    const int rows = staleEnd_ - staleBegin_;
    // Whole rows go up, however narrow the change. Rows are stale only while the copy exists, so
    // there is always something to send from.
    surface_->Upload({0, staleBegin_, shape_.width, rows},
                     std::span(pixels_).subspan(IndexOf(0, staleBegin_), IndexOf(0, rows)));
    // This empty range suits the min and max in SetPixels: at height 64, writing rows 10 to 13
    // turns 64 and 0 into 10 and 14.
    staleBegin_ = shape_.height;
    staleEnd_ = 0;
}

// From now on the pixels stay in memory as well.
void DeviceTexture::KeepCopy() const {
    // The flag is set even if the copy is still there, as it is what stops GetSurface from freeing
    // it later.
    if (std::exchange(keepsCopy_, true) || HasCopy() || shape_.renderTarget) return;
    pixels_.resize(IndexOf(0, shape_.height));
    // GetSurface would free the vector just resized if the flag were not already set.
    GetSurface().Download({0, 0, shape_.width, shape_.height}, pixels_);
}

// Without a copy in memory a write goes straight to the back end, after the draws that saw the old pixels.
void DeviceTexture::UploadBlock(const Block& block, std::span<const Pixel> pixels) {
    device_.FlushIfUsing(*this);
    if (!shape_.opaque) return GetSurface().Upload(block, pixels);
    std::vector<Pixel> opaque(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(block.width) * block.height);
    MakeOpaque(opaque);
    GetSurface().Upload(block, opaque);
}

void DeviceTexture::SetFilter(host::TextureFilter filter) { ChangeSampling(filter, repeat_); }

void DeviceTexture::SetRepeat(bool repeat) { ChangeSampling(filter_, repeat); }

// Draws already taken must be sampled the old way, hence the flush before the change. Setting the
// same values again returns early and so breaks up no batch.
void DeviceTexture::ChangeSampling(host::TextureFilter filter, bool repeat) {
    if (filter == filter_ && repeat == repeat_) return;
    device_.FlushIfUsing(*this);
    filter_ = filter;
    repeat_ = repeat;
    samplingStale_ = true;
}

void DeviceTexture::CheckBlock(const Block& b) const {
    // Subtracting avoids the overflow that x + width could run into with a huge width. An empty
    // block passes, even at the far edge.
    if (std::min({b.x, b.y, b.width, b.height}) < 0 || b.width > shape_.width - b.x || b.height > shape_.height - b.y) {
        throw std::out_of_range("a block of pixels leaves its texture");
    }
}

std::vector<Pixel> DeviceTexture::GetPixels(int x, int y, int width, int height) const {
    CheckBlock({x, y, width, height});
    std::vector<Pixel> block(static_cast<std::size_t>(width) * height);
    if (shape_.renderTarget) {
        device_.FlushIfUsing(*this);
        GetSurface().Download({x, y, width, height}, block);
        if (shape_.opaque) MakeOpaque(block);
        return block;
    }
    // A block is read once, as a whole, and needs no copy to be kept; a pixel is read among many.
    if (!HasCopy()) {
        // Without a copy no row can be stale, so the surface holds the latest pixels.
        GetSurface().Download({x, y, width, height}, block);
        return block;
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels_.begin() + IndexOf(x, y + row), width, block.begin() + row * width);
    }
    return block;
}

void DeviceTexture::SetPixels(int x, int y, int width, int height, std::span<const Pixel> pixels) {
    CheckBlock({x, y, width, height});
    if (pixels.size() < static_cast<std::size_t>(width) * height) throw std::out_of_range("too few pixels for a block");
    // Must follow both checks, since it indexes the span and the flags by the block.
    NoteTranslucency({x, y, width, height}, pixels);
    if (shape_.renderTarget) {
        device_.FlushIfUsing(*this);
        return GetSurface().Upload({x, y, width, height}, pixels);
    }
    const bool whole = width == shape_.width && height == shape_.height;
    if (whole && !keepsCopy_ && device_.GetBackend().MakesPixels()) {
        // A new picture as a whole, such as a decoded file, goes up without a second copy in memory.
        std::vector<Pixel>().swap(pixels_);
        // Every texel is about to be replaced, so rows still waiting to go up are forgotten. With
        // the copy gone, the write below takes the UploadBlock path.
        staleBegin_ = shape_.height;
        staleEnd_ = 0;
    }
    if (!HasCopy()) return UploadBlock({x, y, width, height}, pixels);
    for (int row = 0; row < height; ++row) {
        const auto line = std::span(pixels_).subspan(IndexOf(x, y + row), width);
        std::ranges::copy(pixels.subspan(row * width, width), line.begin());
        if (shape_.opaque) MakeOpaque(line);
    }
    // One range covers all changes: writing row 2 and then row 40 marks rows 2 to 40, and those
    // between are simply sent again.
    staleBegin_ = std::min(staleBegin_, y);
    staleEnd_ = std::max(staleEnd_, y + height);
}

// A square that the block covers whole is marked anew; one that it covers in part keeps its mark, as the texels
// outside the block may be translucent. Opaque formats store no translucency, and a back end that makes no pixels
// draws nothing to leave out.
void DeviceTexture::NoteTranslucency(const Block& block, std::span<const Pixel> pixels) {
    if (shape_.renderTarget || shape_.coverage || shape_.opaque || block.width == 0 || block.height == 0) return;
    if (!device_.GetBackend().MakesPixels()) return;
    constexpr int SIDE = TRANSLUCENCY_SQUARE;
    // A block at x = 6 of width 10 covers texels 6 to 15, so columns 0 and 1: the first in part,
    // the second whole.
    const int firstColumn = block.x / SIDE, lastColumn = (block.x + block.width - 1) / SIDE;
    const int firstRow = block.y / SIDE, lastRow = (block.y + block.height - 1) / SIDE;
    for (int row = firstRow; row <= lastRow; ++row) {
        const int bottom = std::max(row * SIDE, block.y);
        const int top = std::min(row * SIDE + SIDE, block.y + block.height);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int left = std::max(column * SIDE, block.x);
            const int right = std::min(column * SIDE + SIDE, block.x + block.width);
            bool translucent = false;
            for (int y = bottom; y < top && !translucent; ++y) {
                const auto line = pixels.subspan(static_cast<std::size_t>(y - block.y) * block.width + (left - block.x),
                                                 right - left);
                translucent = std::ranges::any_of(line, IsTranslucent);
            }
            // Squares at the right and top edges may be smaller. In a texture 20 wide, column 2
            // has only texels 16 to 19, and covering those four is covering it whole.
            const bool whole = right - left == std::min(SIDE, shape_.width - column * SIDE) &&
                               top - bottom == std::min(SIDE, shape_.height - row * SIDE);
            std::uint8_t& square = translucentSquares_[static_cast<std::size_t>(row) * squaresAcross_ + column];
            square = translucent || (square && !whole);
        }
    }
}

// Answers by whole squares, so a translucent texel near the area but outside it can also give
// false. When repeating, an area past an edge wraps round to other squares and is given up on;
// otherwise it is clamped, as 20 texels asked for from -3 to 25 become 0 to 19, squares 0 to 2.
bool DeviceTexture::HasNoTranslucencyIn(int left, int bottom, int right, int top) const {
    if (shape_.renderTarget || shape_.coverage) return false;
    const bool wraps = left < 0 || bottom < 0 || right >= shape_.width || top >= shape_.height;
    if (repeat_ && wraps) return false;
    left = std::clamp(left, 0, shape_.width - 1) / TRANSLUCENCY_SQUARE;
    right = std::clamp(right, 0, shape_.width - 1) / TRANSLUCENCY_SQUARE;
    bottom = std::clamp(bottom, 0, shape_.height - 1) / TRANSLUCENCY_SQUARE;
    top = std::clamp(top, 0, shape_.height - 1) / TRANSLUCENCY_SQUARE;
    for (int row = bottom; row <= top; ++row) {
        const auto squares = std::span(translucentSquares_).subspan(static_cast<std::size_t>(row) * squaresAcross_);
        if (std::any_of(squares.begin() + left, squares.begin() + right + 1, [](std::uint8_t t) { return t != 0; })) {
            return false;
        }
    }
    return true;
}

// The remainder of a negative number is negative in C++, so the size is added and the remainder
// taken again: with size 16, -1 becomes 15. Without repeat it becomes 0.
int DeviceTexture::Fold(int coordinate, int size) const {
    return repeat_ ? (coordinate % size + size) % size : std::clamp(coordinate, 0, size - 1);
}

// Accepts any coordinates. The first read of an ordinary texture may download all of it, after
// which reads come from memory; a render target is downloaded from at each call.
Pixel DeviceTexture::GetPixel(int x, int y) const {
    x = Fold(x, shape_.width);
    y = Fold(y, shape_.height);
    if (shape_.renderTarget) return GetPixels(x, y, 1, 1).front();
    KeepCopy();
    return pixels_[IndexOf(x, y)];
}

// A pixel outside the texture is ignored, where SetPixels would throw and GetPixel would fold it
// back in.
void DeviceTexture::SetPixel(int x, int y, Pixel pixel) {
    if (x >= 0 && y >= 0 && x < shape_.width && y < shape_.height) SetPixels(x, y, 1, 1, {&pixel, 1});
}

// Texel n sits at u = n / width: at width 4, u = 0.375 gives x = 1.5, an even mix of columns 1 and
// 2. Neighbours past an edge are folded by GetPixel, so they wrap or repeat the edge texel.
Color DeviceTexture::SampleBilinear(float u, float v) const {
    const float x = Tame(u * shape_.width);
    const float y = Tame(v * shape_.height);
    const int left = static_cast<int>(std::floor(x));
    const int bottom = static_cast<int>(std::floor(y));
    auto across = [&](int row) {
        return Mix(ToColor(GetPixel(left, row)), ToColor(GetPixel(left + 1, row)), x - left);
    };
    return Mix(across(bottom), across(bottom + 1), y - bottom);
}

}  // namespace morvo::desktop
