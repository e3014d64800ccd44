#pragma once

#include <span>
#include <vector>

#include "host/bitmap.h"

namespace morvo::host {

// Every format is stored with 8 bits a channel; `Rgb24` and `Rgb565` are always opaque.
enum class TextureFormat { Argb4444 = 2, Rgb24 = 3, Argb32 = 5, Rgb565 = 7 };

enum class TextureFilter { Point = 0, Bilinear = 1, Trilinear = 2 };

// Pixels that the device can sample or, as a render target, draw into. Rows count from the bottom, and a new texture
// is transparent black. Used on the UI thread; the last reference may be dropped on any.
class Texture {
public:
    virtual ~Texture() = default;

    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual TextureFormat GetFormat() const = 0;
    virtual bool IsRenderTarget() const = 0;

    virtual TextureFilter GetFilter() const = 0;
    virtual void SetFilter(TextureFilter filter) = 0;

    // Whether coordinates outside 0 to 1 wrap round; they are clamped at first.
    virtual void SetRepeat(bool repeat) = 0;

    // A block that leaves the texture throws `std::out_of_range`. A render target gives what was drawn so far.
    virtual std::vector<Pixel> GetPixels(int x, int y, int width, int height) const = 0;
    virtual void SetPixels(int x, int y, int width, int height, std::span<const Pixel> pixels) = 0;

    // A read outside the texture is clamped or wrapped; a write outside it is dropped.
    virtual Pixel GetPixel(int x, int y) const = 0;
    virtual void SetPixel(int x, int y, Pixel pixel) = 0;

    // Mixes the four pixels around (u * width, v * height), where whole numbers name a pixel exactly.
    virtual Color SampleBilinear(float u, float v) const = 0;

    // Makes the pixels that were set visible to later draws.
    virtual void Apply() = 0;

    // Gives the texture a new size and clears it.
    virtual void Resize(int width, int height) = 0;
};

}  // namespace morvo::host
