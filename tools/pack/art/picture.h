#pragma once

#include "core/geometry/rect.h"
#include "game/base.h"
#include "host/bitmap.h"

namespace quendrast::pack {

using host::Pixel;

// Pixels around an origin. A picture with a size clips what is drawn on it; one without grows to hold it.
class Picture {
public:
    Picture() = default;
    explicit Picture(const Rect& bounds);

    // What has been drawn on, or the fixed size.
    const Rect& GetBounds() const { return bounds_; }
    bool IsBlank() const { return bounds_.Width == 0; }

    // Transparent outside the bounds.
    Pixel At(int x, int y) const { return bounds_.Contains(x, y) ? pixels_[IndexOf(x, y)] : Pixel{}; }
    bool IsSolid(int x, int y) const { return At(x, y).a != 0; }
    void Set(int x, int y, Pixel color);
    // Lays a colour over the pixel, by its alpha.
    void Blend(int x, int y, Pixel color);
    void Paste(const Picture& picture, int x, int y);

    void ForEachPixel(auto visit) const {
        for (int y = bounds_.Y; y < bounds_.GetBottom(); y++) {
            for (int x = bounds_.X; x < bounds_.GetRight(); x++) visit(x, y, pixels_[IndexOf(x, y)]);
        }
    }

    // Scaled (a negative factor mirrors in place) and then turned clockwise, both about the origin.
    Picture Transformed(double scaleX, double scaleY, double degrees = 0) const;
    Picture Cropped(const Rect& area) const;

    bool HasSamePixels(const Picture& other) const;
    Bytes ToPng() const;

private:
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y - room_.Y) * room_.Width + (x - room_.X);
    }
    void GrowToHold(int x, int y);

    bool fixed_ = false;
    Rect bounds_;
    Rect room_;  // what `pixels_` covers: the bounds and some slack
    std::vector<Pixel> pixels_;
};

Rect Union(const Rect& a, const Rect& b);

}  // namespace quendrast::pack
