/*
 * Turns a screenshot of a text drawn in marker colours into its finished picture with real colours
 * and transparency. The constructor cuts the text out of the screenshot, Smooth softens stair-like
 * edges, and Convert exchanges the markers, lays the shadow underneath and trims the result. The
 * steps share pixels_, a row-by-row array of width_ times height_. Smooth changes it in place and
 * so has to run before Convert, which works on a copy.
 */
#include "text/graphics_font/marker_picture.h"

#include <cmath>

#include "core/array_util.h"
#include "core/math/graph.h"
#include "graphics/image.h"

namespace morvo {
namespace {

using Color4 = host::Color;
using Line = std::vector<Color4>;

// Blue stands for the background and red for the body. Both are also compared exactly, so the
// screenshot must hold these very values away from the edges.
constexpr Color4 BACKGROUND{0, 0, 1, 1};
constexpr Color4 BODY{1, 0, 0, 1};
constexpr Color4 CLEAR = GraphicsFont::CLEAR;
// In rows of the picture.
constexpr int SHADOW_DROP = 2;

// The largest difference of the three channels counts, in steps of 1/255. Alpha is ignored.
bool CheckPixel(const Color4& a, const Color4& b, int tolerance) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < tolerance / 255.0f;
}

// A share of 1 gives a and 0 gives b. The alpha is the caller's and is not mixed.
Color4 Mix(const Color4& a, const Color4& b, float shareOfA, float alpha) {
    return {std::lerp(b.r, a.r, shareOfA), std::lerp(b.g, a.g, shareOfA), std::lerp(b.b, a.b, shareOfA), alpha};
}

Color4 WithAlpha(const Color4& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// A stair is a short pattern of like and unlike neighbours that repeats; every repetition is marked.
std::vector<bool> FindJags(const Line& line) {
    const int length = std::ssize(line);
    const auto isFlat = [&](int at) { return CheckPixel(line[at], line[at + 1], 50); };
    std::vector<bool> marks(length);
    for (int start = 0; start < length; start++) {
        int period = 0;
        // Counts steps up to and including the second edge: for the colours A A B B C the steps
        // are like, unlike, like, unlike, so the period is 4. The bound keeps the look at the next
        // pixel inside the line.
        for (int edges = 0; edges < 2 && start + period + 1 < length; period++) edges += !isFlat(start + period);
        // Longer patterns are taken as real shapes, not stairs.
        if (period < 2 || period > 4) continue;
        // Starts one period in, so the first occurrence is only the model here. The bound leaves
        // room for isFlat to read one pixel past the repetition.
        for (int at = start + period; at < length - period; at += period) {
            // Compared with the repetition just before, not with the first, so the colour may
            // drift slowly along an edge.
            bool repeats = CheckPixel(line[at], line[at - period], 100);
            for (int i = 0; i < period; i++) repeats = repeats && isFlat(at + i) == isFlat(start + i);
            if (!repeats) break;
            std::fill_n(marks.begin() + at, period, true);
        }
    }
    return marks;
}

// Gives each mixture of markers the same mixture of the real colours.
class Palette {
public:
    Palette(const GraphicsFont::Data& data, int firstRow, int rows)
        : data_(data), firstRow_(firstRow), rows_(rows), outer_(Outline(0)), inner_(Outline(1)) {}

    Color4 ShadowOf(const Color4& marker) const {
        // Without an inner outline, the blue in an opaque marker tells how much background shows
        // through, so the rest is what casts the shadow.
        return WithAlpha(data_.ShadowColor, marker.a == 1 && !HasInner() ? 1 - marker.b : marker.a);
    }

    std::optional<Color4> ColorOf(const Color4& marker, int row) const {
        const auto [r, g, b, a] = marker;
        const bool bare = outer_.a == 0 && !HasInner();
        // Body pixels, edges included. Without outlines the body fades straight into the
        // background, so blue may outweigh red: a red of 0.3 gives the body colour at alpha 0.3.
        if (r > g && a == 1 && (bare || r > b)) {
            // With an inner outline the body blends into white, so green measures the outline: a
            // green of 0.25 leaves the body 0.75. Otherwise it blends into black, and red is the
            // share.
            const float weight = HasInner() ? 1 - g : r;
            return bare ? WithAlpha(BodyAt(row), weight) : Mix(BodyAt(row), HasInner() ? inner_ : outer_, weight, a);
        }
        // Greys run from black for the outer outline to white for the inner one. Background that
        // Convert has turned into clear black also ends here and keeps its alpha of 0.
        if (std::abs(r - g) < 0.5f && std::abs(r - b) < 0.5f)
            return Mix(inner_, outer_, HasInner() ? r : 0, bare ? 0 : a);
        if (r == g && g < b) return HasInner() ? WithAlpha(inner_, g) : WithAlpha(outer_, 1 - b);
        // No marker mixture, so Convert shows only the shadow, if any.
        return std::nullopt;
    }

private:
    // A missing outline is clear, and its alpha of 0 is what HasInner and ColorOf test.
    Color4 Outline(int index) const { return data_.OutlineColors.HasIndex(index) ? data_.OutlineColors[index] : CLEAR; }
    bool HasInner() const { return inner_.a != 0; }

    Color4 BodyAt(int row) const {
        const GraphicsFont::Colors& colors = data_.FontColors;
        if (colors.Size() < 2) return colors.IsEmpty() ? Color4{0, 0, 0, 1} : colors[0];
        // Three colours split the rows in two stretches: 9 rows become 4 and 5. With two colours,
        // one stretch covers them all.
        const int upper = colors.Size() == 2 ? rows_ : rows_ / 2;
        const int stretch = colors.Size() > 2 && row - firstRow_ >= upper;
        const Array<int>& easings = data_.FontColorEasing;
        const auto ease = [&](float Color4::*channel) {
            // With three colours over 20 rows, row 15 of the body is step 5 of 10 between the
            // second and the third colour. If just one easing is given, it serves both stretches.
            return Graph::Easing(colors[stretch].*channel, colors[stretch + 1].*channel,
                                 stretch ? rows_ - upper : upper, row - firstRow_ - stretch * upper,
                                 easings.IsEmpty() ? 0 : easings[std::min(stretch, easings.Size() - 1)]);
        };
        return {ease(&Color4::r), ease(&Color4::g), ease(&Color4::b), 1};
    }

    // Held by reference, so the description must outlive the palette. It is declared ahead of the
    // outlines because their initialisers read it.
    const GraphicsFont::Data& data_;
    int firstRow_, rows_;  // of the body
    Color4 outer_, inner_;
};

}  // namespace

MarkerPicture::MarkerPicture(Image& screenshot, const Rect& area, int margin) {
    const auto at = [&](int x, int y) {
        // Whatever lies outside the area or the screenshot counts as background, so the margin can
        // reach past either.
        const bool inside = area.Contains(x, y) && x < screenshot.GetWidth() && y < screenshot.GetHeight();
        return inside ? screenshot.GetPixel(x, y) : BACKGROUND;
    };
    const Rect text = ArrayUtil::GetTrimArea(area.Width, area.Height,
                                             [&](int x, int y) { return at(area.X + x, area.Y + y) == BACKGROUND; });
    // An area of nothing but background adds no pixels.
    if (text.Width <= 0 || text.Height <= 0) return;
    width_ = text.Width + 2 * margin;
    height_ = text.Height + 2 * margin;
    for (int y = 0; y < height_; y++) {
        for (int x = 0; x < width_; x++) pixels_.Add(at(area.X + text.X - margin + x, area.Y + text.Y - margin + y));
    }
}

void MarkerPicture::Smooth() {
    // New colours are always mixed from this copy, so the second round finds stairs in the
    // smoothed picture without blurring the same pixel twice.
    const Array<Color4> reference = pixels_;
    for (int round = 0; round < 2; round++) {
        for (int y = 0; y < height_; y++) SmoothLine(reference, y * width_, 1, width_);
        for (int x = 0; x < width_; x++) SmoothLine(reference, x, width_, height_);
    }
}

// A step of 1 walks along a row and a step of width_ down a column.
void MarkerPicture::SmoothLine(const Array<Color4>& reference, int first, int step, int length) {
    Line line;
    for (int i = 0; i < length; i++) line.push_back(pixels_[first + i * step]);
    const std::vector<bool> jags = FindJags(line);
    for (int i = 1; i < length - 1; i++) {
        const int at = first + i * step;
        // The pixel and its two neighbours count a third each: red between red and blue becomes
        // two thirds red and one third blue. The loop leaves out both ends, which lack a
        // neighbour.
        if (jags[i])
            pixels_[at] = Mix(reference[at], Mix(reference[at - step], reference[at + step], 0.5f, 1), 1 / 3.0f, 1);
    }
}

Ref<Image> MarkerPicture::Convert(const GraphicsFont::Data& data) const {
    Array<Color4> markers = pixels_;
    for (Color4& pixel : markers) {
        // Blends of background and black become black with the matching alpha: a blue of 0.25
        // gives 0.75, and pure background gives 0. The shadow test below relies on this.
        if (pixel.r == 0 && pixel.g == 0 && pixel.b > 0 && pixel.a != 0) pixel = {0, 0, 0, 1 - pixel.b};
    }
    // Only pure body pixels count, so the gradient spans the letters without their outlines.
    const Rect body =
        ArrayUtil::GetTrimArea(width_, height_, [&](int x, int y) { return markers[y * width_ + x] != BODY; });
    const Palette palette(data, body.Y, body.Height);

    Array<Color4> result;
    for (int i = 0; i < markers.Size(); i++) {
        const int above = i - SHADOW_DROP * width_;
        // A pixel is shaded by the marker two rows above it, and the top two rows have none.
        const bool shaded = data.ShadowColor.a > 0 && above >= 0 && markers[above].a > 0;
        const Color4 shadow = shaded ? palette.ShadowOf(markers[above]) : CLEAR;
        const std::optional<Color4> color = palette.ColorOf(markers[i], i / width_);
        // The colour lies over the shadow with its own alpha as the share, so a clear pixel shows
        // the shadow alone. The alphas add up to 1 at most: 0.5 over 0.75 is opaque.
        result.Add(!color         ? shadow
                   : shadow.a > 0 ? Mix(*color, shadow, color->a, std::min(color->a + shadow.a, 1.0f))
                                  : *color);
    }

    const Rect kept =
        ArrayUtil::GetTrimArea(width_, height_, [&](int x, int y) { return result[y * width_ + x].a == 0; });
    const Ref<Image> image = Image::CreateImage(kept.Width, kept.Height, Image::Format::ARGB32);
    // Copied row by row, because the rows of result are still width_ long while the trimmed image
    // may be narrower.
    for (int y = 0; y < kept.Height; y++) image->SetPixels(0, y, kept.Width, 1, result, (kept.Y + y) * width_ + kept.X);
    return image;
}

}  // namespace morvo
