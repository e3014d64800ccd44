#pragma once

#include <cstdint>
#include <vector>

namespace morvo::host {

// A stored colour; alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// A colour to compute with: channels from 0 to 1, opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
};

constexpr Color ToColor(Pixel p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f}; }

constexpr Pixel ToPixel(const Color& c) {
    auto channel = [](float v) { return static_cast<std::uint8_t>(v >= 1 ? 255 : v > 0 ? v * 255 + 0.5f : 0); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// A picture in memory. Like a texture, it stores its rows from the bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    // The pixel `y` rows below the top edge.
    Pixel& FromTop(int x, int y) { return pixels.at(static_cast<std::size_t>(height - 1 - y) * width + x); }
    Pixel FromTop(int x, int y) const { return pixels.at(static_cast<std::size_t>(height - 1 - y) * width + x); }
};

}  // namespace morvo::host
