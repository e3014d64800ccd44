/*
 * Stores pixels in a buffer, `room_`, that may be larger than the visible `bounds_`, so that a
 * picture without a size can grow without a copy for each new pixel. Blend and Paste end in Set,
 * which clips or grows, and Transformed and Cropped build new pictures through the same path.
 * Pixels of the room outside the bounds stay transparent, so the bounds can widen over them
 * without clearing.
 */
#include "pack/art/picture.h"

#include "core/math/jmath.h"
#include "desktop/services/libraries.h"
#include "host/image_codec.h"

namespace quendrast::pack {

// A width of 0 marks an empty rectangle; its position must not stretch the result.
Rect Union(const Rect& a, const Rect& b) {
    if (a.Width == 0 || b.Width == 0) return a.Width == 0 ? b : a;
    const int left = std::min(a.X, b.X);
    const int top = std::min(a.Y, b.Y);
    return {left, top, std::max(a.GetRight(), b.GetRight()) - left, std::max(a.GetBottom(), b.GetBottom()) - top};
}

Picture::Picture(const Rect& bounds)
    : fixed_(true), bounds_(bounds), room_(bounds), pixels_(static_cast<std::size_t>(bounds.Width) * bounds.Height) {}

void Picture::GrowToHold(int x, int y) {
    if (!room_.Contains(x, y)) {
        // The slack rises with the size, which keeps copies rare. A first pixel at (0, 0) makes a
        // room of 16 by 16 from (-8, -8).
        const int slack = 8 + std::max(room_.Width, room_.Height) / 4;
        Picture larger(Union(room_, {x - slack, y - slack, 2 * slack, 2 * slack}));
        larger.Paste(*this, 0, 0);
        room_ = larger.room_;
        pixels_ = std::move(larger.pixels_);
    }
    bounds_ = Union(bounds_, {x, y, 1, 1});
}

void Picture::Set(int x, int y, Pixel color) {
    if (!bounds_.Contains(x, y)) {
        if (fixed_) return;
        GrowToHold(x, y);
    }
    // Transparent pixels are all stored alike, so HasSamePixels does not trip over colours that
    // nobody sees.
    pixels_[IndexOf(x, y)] = color.a == 0 ? Pixel{} : color;
}

void Picture::Blend(int x, int y, Pixel color) {
    const Pixel under = At(x, y);
    if (color.a == 255 || under.a == 0) return Set(x, y, color);
    // What still shows of the lower pixel: 128 over an opaque one leaves 127, and red 200 over red
    // 100 gives (200 * 128 + 100 * 127) / 255 = 150.
    const int showing = under.a * (255 - color.a) / 255;
    const int alpha = color.a + showing;
    const auto mix = [&](int over, int below) {
        return static_cast<std::uint8_t>((over * color.a + below * showing) / alpha);
    };
    Set(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), static_cast<std::uint8_t>(alpha)});
}

void Picture::Paste(const Picture& picture, int x, int y) {
    picture.ForEachPixel([&](int px, int py, Pixel color) { Blend(x + px, y + py, color); });
}

Picture Picture::Transformed(double scaleX, double scaleY, double degrees) const {
    const double sine = std::sin(JMath::ToRadians(degrees));
    const double cosine = std::cos(JMath::ToRadians(degrees));
    Rect reach;
    for (const int x : {bounds_.X, bounds_.GetRight()}) {
        for (const int y : {bounds_.Y, bounds_.GetBottom()}) {
            const double sx = x * std::abs(scaleX), sy = y * std::abs(scaleY);
            // The box of 3 by 3 around each turned corner makes up for rounding.
            reach = Union(reach, {ToInt(sx * cosine - sy * sine) - 1, ToInt(sx * sine + sy * cosine) - 1, 3, 3});
        }
    }

    Picture result;
    for (int y = reach.Y; y < reach.GetBottom(); y++) {
        for (int x = reach.X; x < reach.GetRight(); x++) {
            // Works backwards from the centre of each target pixel, so enlarging leaves no holes:
            // at scale 2, targets 2 and 3 both read source pixel 1.
            int u = ToInt(std::floor(((x + 0.5) * cosine + (y + 0.5) * sine) / std::abs(scaleX)));
            int v = ToInt(std::floor(((y + 0.5) * cosine - (x + 0.5) * sine) / std::abs(scaleY)));
            // Mirrors within the bounds: for columns 2 to 5, 2 becomes 2 + 6 - 1 - 2 = 5.
            if (scaleX < 0) u = bounds_.X + bounds_.GetRight() - 1 - u;
            if (scaleY < 0) v = bounds_.Y + bounds_.GetBottom() - 1 - v;
            if (bounds_.Contains(u, v)) result.Set(x, y, At(u, v));
        }
    }
    return result;
}

Picture Picture::Cropped(const Rect& area) const {
    Picture piece(Rect(0, 0, area.Width, area.Height));
    piece.Paste(*this, -area.X, -area.Y);
    return piece;
}

bool Picture::HasSamePixels(const Picture& other) const {
    const Rect& theirs = other.bounds_;
    if (bounds_.Width != theirs.Width || bounds_.Height != theirs.Height) return false;
    for (int row = 0; row < bounds_.Height; row++) {
        // Goes row by row, since the two rooms can differ in width and origin.
        const Pixel* ours = &pixels_[IndexOf(bounds_.X, bounds_.Y + row)];
        if (!std::equal(ours, ours + bounds_.Width, &other.pixels_[other.IndexOf(theirs.X, theirs.Y + row)]))
            return false;
    }
    return true;
}

Bytes Picture::ToPng() const {
    host::Bitmap bitmap(std::max(bounds_.Width, 1), std::max(bounds_.Height, 1));
    ForEachPixel([&](int x, int y, Pixel color) { bitmap.FromTop(x - bounds_.X, y - bounds_.Y) = color; });
    return desktop::MakeImageCodec()->EncodePng(bitmap);
}

}  // namespace quendrast::pack
