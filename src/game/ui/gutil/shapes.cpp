// Outlines, framed fills, gradients and lines.
#include <array>

#include "core/math/graph.h"
#include "game/ui/gutil.h"
#include "graphics/graphics.h"

namespace quendrast {
namespace {

// Draws frames, filled boxes, gradients, gauges and lines from plain colours. Framed shapes first
// draw nested outlines through `DrawRings`, then fill the rectangle it returns, so frame and
// filling don't overlap. Gradients come in two kinds: eased ones are built of strips by
// `ForEachStrip`, smooth ones are a single rectangle with coloured corners from
// `FillGradientRect`. The methods that return a rectangle give back the area they were called
// with, not the inside. They set the colour of `g` and don't restore it.
constexpr int STRIP = 2;  // eased gradients change colour every so many pixels
constexpr int COLOR_GRADATION_EDGE = Rgb(108, 151, 248);
constexpr float BOX_EDGING = -80;

// Nested one-pixel outlines that cover exactly `area`. Returns what is left inside.
Rect DrawRings(Graphics& g, Rect area, std::initializer_list<int> colors) {
    // The first colour is the outermost. Two colours on a 20 by 10 area at (0, 0) leave (2, 2, 16,
    // 6); an empty list leaves the area as it is.
    for (const int color : colors) {
        g.SetColor(color);
        g.DrawRect2(area.X, area.Y, area.Width, area.Height);
        area = GUtil::ContractRect(area, 1);
    }
    return area;
}

Rect DrawWideRings(Graphics& g, const Rect& area, std::initializer_list<int> colors) {
    // The rings reach one pixel further right and down than the area returned: x = 5 with a width
    // of 10 covers columns 5 to 15.
    DrawRings(g, {area.X, area.Y, area.Width + 1, area.Height + 1}, colors);
    return area;
}

Rect FillInRings(Graphics& g, const Rect& area, std::initializer_list<int> rings, int fill) {
    // The rings are drawn while the argument is evaluated, before the fill, which gets only what
    // they leave.
    GUtil::FillRect(g, DrawRings(g, area, rings), fill);
    return area;
}

// Calls `fill(offset, size)` for each strip along `length`, with the colour of the strip's start set.
template <class Fill>
void ForEachStrip(Graphics& g, int length, int fromColor, int toColor, float edging, Fill fill) {
    const auto from = Graphics::GetColorElements(fromColor);
    const auto to = Graphics::GetColorElements(toColor);
    // A length of zero or less draws nothing.
    for (int offset = 0; offset < length; offset += STRIP) {
        // Red, green and blue are eased separately, each by how far `offset` is along `length`.
        // The last strip starts before `length`, at 8 of 10 for example, so its colour is taken
        // there and not at the very end.
        const auto ease = [&](float a, float b) { return ToInt(Graph::Easing(a, b, length, offset, ToInt(edging))); };
        g.SetColor(ease(from.R, to.R), ease(from.G, to.G), ease(from.B, to.B));
        // An odd length ends in a strip of one pixel: of 9, the last starts at 8 and is 1 long.
        // Without the minimum it would stick out.
        fill(offset, std::min(STRIP, length - offset));
    }
}

void FillVertically(Graphics& g, const Rect& area, int top, int bottom) {
    GUtil::FillGradientRect(g, area.X, area.Y, area.Width, area.Height, top, top, bottom, bottom);
}

}  // namespace

// ---- Outlines and framed fills ----

Rect GUtil::DrawRect(Graphics& g, int x, int y, int w, int h, int color) {
    g.SetColor(color);
    // The outline is asked for with one less in both directions, while the returned rectangle
    // keeps the full size.
    g.DrawRect(x, y, w - 1, h - 1);
    return {x, y, w, h};
}

Rect GUtil::DrawRect(Graphics& g, const Rect& rect, int color) {
    return DrawRect(g, rect.X, rect.Y, rect.Width, rect.Height, color);
}

Rect GUtil::DrawRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2) {
    return DrawWideRings(g, {x, y, w, h}, {color1, color2});
}

Rect GUtil::DrawRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3) {
    return DrawWideRings(g, {x, y, w, h}, {color1, color2, color3});
}

Rect GUtil::DrawRect4(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3, int color4) {
    return DrawWideRings(g, {x, y, w, h}, {color1, color2, color3, color4});
}

Rect GUtil::FillRect(Graphics& g, int x, int y, int w, int h, int color) {
    g.SetColor(color);
    g.FillRect(x, y, w, h);
    return {x, y, w, h};
}

Rect GUtil::FillRect(Graphics& g, const Rect& rect, int color) {
    return FillRect(g, rect.X, rect.Y, rect.Width, rect.Height, color);
}

Rect GUtil::FillRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2) {
    return FillInRings(g, {x, y, w, h}, {color1}, color2);
}

Rect GUtil::FillRect2(Graphics& g, const Rect& rect, int color1, int color2) {
    return FillInRings(g, rect, {color1}, color2);
}

Rect GUtil::FillRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3) {
    return FillInRings(g, {x, y, w, h}, {color1, color2}, color3);
}

Rect GUtil::FillRect4(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3, int color4) {
    return FillInRings(g, {x, y, w, h}, {color1, color2, color3}, color4);
}

Rect GUtil::FillRectShadow(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3) {
    DrawRings(g, {x, y, w, h}, {color1});
    // The shadow lies just inside the outline, at the bottom and the right. For 10 by 10 at (0, 0)
    // the outline takes rows and columns 0 and 9, the shadow row 8 and column 8, and the fill the
    // 7 by 7 pixels from 1 to 7, hence `w - 3`.
    DrawLine(g, x + 1, y + h - 2, x + w - 2, y + h - 2, color2);
    DrawLine(g, x + w - 2, y + 1, x + w - 2, y + h - 2, color2);
    FillRect(g, x + 1, y + 1, w - 3, h - 3, color3);
    return {x, y, w, h};
}

Rect GUtil::DrawBox(Graphics& g, int x, int y, int w, int h) {
    return FillRect3(g, x, y, w, h, Rgb(161, 126, 93), Rgb(211, 192, 177), Rgb(254, 254, 254));
}

// The second corner is exclusive: from 10 to 30 the box is 20 wide and ends at column 29.
Rect GUtil::DrawBox2(Graphics& g, int x1, int y1, int x2, int y2) { return DrawBox(g, x1, y1, x2 - x1, y2 - y1); }

// ---- Gradients ----

void GUtil::DrawGradation(Graphics& g, int x, int y, int w, int h, int topColor, int bottomColor, float edging) {
    // The loop over the strips guards only the height, so an empty width is caught here.
    if (w < 1) return;
    ForEachStrip(g, h, topColor, bottomColor, edging, [&](int dy, int size) { g.FillRect(x, y + dy, w, size); });
}

void GUtil::DrawGradation(Graphics& g, const Rect& rect, int topColor, int bottomColor) {
    DrawGradation(g, rect.X, rect.Y, rect.Width, rect.Height, topColor, bottomColor);
}

// The colours run from left to right here: `topColor` is the left one and `bottomColor` the right
// one.
void GUtil::DrawGradationH(Graphics& g, int x, int y, int w, int h, int topColor, int bottomColor, float edging) {
    if (h < 1) return;
    ForEachStrip(g, w, topColor, bottomColor, edging, [&](int dx, int size) { g.FillRect(x + dx, y, size, h); });
}

Rect GUtil::DrawGradationBox(Graphics& g, int x, int y, int w, int h, int lineColor1, int lineColor2, int topColor,
                             int bottomColor, float edging) {
    const Rect inside = DrawRings(g, {x, y, w, h}, {lineColor1, lineColor2});
    DrawGradation(g, inside.X, inside.Y, inside.Width, inside.Height, topColor, bottomColor, edging);
    return {x, y, w, h};
}

Rect GUtil::DrawGradationBox(Graphics& g, int x, int y, int w, int h, int lineColor1, int topColor, int bottomColor) {
    // With a single outline the filling is the smooth gradient, not the eased strips that the
    // variants with two line colours use.
    FillVertically(g, DrawRings(g, {x, y, w, h}, {lineColor1}), topColor, bottomColor);
    return {x, y, w, h};
}

Rect GUtil::DrawGradationBox(Graphics& g, int x, int y, int w, int h, int topColor, int bottomColor) {
    return DrawGradationBox(g, x, y, w, h, COLOR_GRADATION_EDGE, COLOR_WHITE, topColor, bottomColor, BOX_EDGING);
}

Rect GUtil::DrawGradationBoxH(Graphics& g, int x, int y, int w, int h, int lineColor1, int lineColor2, int topColor,
                              int bottomColor, float edging) {
    const Rect inside = DrawRings(g, {x, y, w, h}, {lineColor1, lineColor2});
    DrawGradationH(g, inside.X, inside.Y, inside.Width, inside.Height, topColor, bottomColor, edging);
    return {x, y, w, h};
}

Rect GUtil::DrawGradationBoxH(Graphics& g, int x, int y, int w, int h, int topColor, int bottomColor) {
    return DrawGradationBoxH(g, x, y, w, h, COLOR_GRADATION_EDGE, COLOR_WHITE, topColor, bottomColor, BOX_EDGING);
}

void GUtil::FillGradientRect(Graphics& g, int x, int y, int w, int h, int colLT, int colRT, int colRB, int colLB) {
    // Indices into `corners`, which holds x, y and z for left top, right top, right bottom and
    // left bottom. The two triangles share the diagonal from left top to right bottom. The colours
    // are passed in the same order, so a change to one order must be made in all three places.
    static constexpr std::array TRIANGLES{0, 1, 2, 0, 2, 3};
    const float left = x, top = y, right = x + w, bottom = y + h;
    const std::array<float, 12> corners{left, top, 0, right, top, 0, right, bottom, 0, left, bottom, 0};
    g.DrawPolygons(nullptr, corners, {}, std::array{colLT, colRT, colRB, colLB}, TRIANGLES);
}

Rect GUtil::DrawGradationGauge(Graphics& g, int val, int max, int x, int y, int w, int h, int lineColor1,
                               int lineColor2, int barColorTop, int barColorBottom, int bgColorTop, int bgColorBottom) {
    Rect bar = DrawRings(g, {x, y, w, h}, {lineColor1, lineColor2});
    FillVertically(g, bar, bgColorTop, bgColorBottom);
    // The background is filled over the whole inside first, then the bar is drawn over it from the
    // left. Its full length is the inside width: a `w` of 104 less two rings on both sides leaves
    // 100.
    bar.Width = GetGaugeFill(bar.Width, val, max);
    FillVertically(g, bar, barColorTop, barColorBottom);
    return {x, y, w, h};
}

// ---- Lines ----

void GUtil::DrawLine(Graphics& g, float x1, float y1, float x2, float y2, int color) {
    g.SetColor(color);
    g.DrawLine(x1, y1, x2, y2);
}

void GUtil::DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int color) {
    g.SetColor(color);
    // `x2` limits where a dash starts, not where it ends: from 0 to 20 they start at 0, 6, 12 and
    // 18, and the last one reaches 21.
    for (int x = x1; x < x2; x += 6) g.DrawLine(x, y1, x + 3, y2);
}

// Float coordinates select this overload, which draws dots 2 pixels wide every 3 pixels instead of
// dashes. The line is level at `y1`.
void GUtil::DrawDotLine(Graphics& g, float x1, float y1, float x2, float /*y2*/, int color) {
    g.SetColor(color);
    for (float x = x1; x < x2; x += 3) g.FillRect(x, y1, 2, 1);
}

}  // namespace quendrast
