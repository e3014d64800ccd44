// Panels, buttons, bands and gauges made of plain shapes, and decorated text.
#include "game/state/app_data.h"
#include "game/ui/anchors.h"
#include "game/ui/gutil.h"
#include "game/ui/layers.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "text/language.h"
#include "text/text_layout.h"

namespace quendrast {
namespace {

// Builds panels, buttons, bands and gauges by painting from the back to the front, each layer
// covering part of the one before, so the order of the calls decides what stays visible. Small
// helpers paint the outer layers and return the area left inside, which the public methods then
// fill. The bands, buttons and edged gauges return the whole area they were given, not the inside.
// Several methods leave their last colour set on the Graphics, so callers should set their own
// before drawing on.
constexpr int ARC_RADIUS = 3;
constexpr int COLOR_TEXT_SHADOW = Rgb(165, 94, 50);

// The frames of RESCOM_GAUGE_SEISAKUTYUU.
constexpr int GAUGE_LEFT = 0;
constexpr int GAUGE_BODY = 1;
constexpr int GAUGE_RIGHT = 2;
constexpr int GAUGE_FILL = 3;

// The button leaves the last row and column of its area alone.
void DrawButtonFace(Graphics& g, const Rect& area, int edge, int shadow, int light, int top, int bottom) {
    const int x = area.X, y = area.Y, w = area.Width, h = area.Height;
    GUtil::DrawRect(g, x, y, w - 1, h - 1, edge);
    GUtil::DrawRect(g, x + 1, y + 1, w - 3, h - 3, shadow);
    GUtil::DrawRect(g, x + 1, y + 1, w - 4, h - 4, light);
    GUtil::DrawGradation(g, x + 2, y + 2, w - 5, h - 5, top, bottom);
}

void DrawButtonText(Graphics& g, const String& text, int x, int y, int w, int h) {
    if (!text.empty()) TextLayout::Draw(g, text, x, y, w, h, Graphics::BLACK, 0, anchors::CENTERED);
}

// Draws a band's two edges, and returns the area between them.
Rect DrawBandEdges(Graphics& g, const Rect& band, int thickness, int color) {
    GUtil::FillRect(g, band.X, band.Y, band.Width, thickness, color);
    GUtil::FillRect(g, band.X, band.GetBottom() - thickness, band.Width, thickness, color);
    // A band 20 high with edges of 2 leaves 16 rows, starting at its third.
    return {band.X, band.Y + thickness, band.Width, band.Height - 2 * thickness};
}

// Fills nested rectangles, and returns the innermost.
Rect FillTrough(Graphics& g, const Rect& area, std::initializer_list<int> colors) {
    // Grown by 1 first, so that the first contraction gives area itself. Each further color goes
    // one pixel deeper: 100 by 10 with two colors returns 98 by 8, with three 96 by 6.
    Rect inside = GUtil::ExpandRect(area, 1);
    for (const int color : colors) inside = GUtil::FillRect(g, GUtil::ContractRect(inside, 1), color);
    return inside;
}

}  // namespace

// ---- Text ----

void GUtil::DrawStringBold(Graphics& g, const String& text, float x, float y, int outlineColor, int textColor,
                           int anchor) {
    const OutlineScope outline(1, 1);
    // Translated once, so that the shadow and the text are the same string.
    const String translated = Language::LT(text);
    {
        // The block ends the faint alpha before the real text is drawn; without it the text would
        // be faint too.
        const AlphaScope faint(g, 25);
        g.SetColor(COLOR_TEXT_SHADOW);
        g.DrawStringBold(translated, x + 2, y + 2, COLOR_TEXT_SHADOW, anchor);
    }
    g.SetColor(textColor);
    g.DrawStringBold(translated, x, y, outlineColor, anchor);
}

// ---- Panels and buttons ----

Rect GUtil::DrawBuildBack(Graphics& g, int x, int y, int w, int h, bool focus, bool enable) {
    // A disabled panel looks the same with or without focus.
    if (!enable) return DrawBuildBackDisable(g, x, y, w, h);
    const int rim = focus ? Rgb(145, 169, 158) : Rgb(91, 57, 24);
    return FillRect4(g, x, y, w, h, focus ? Rgb(184, 163, 103) : Rgb(137, 77, 0), rim, rim,
                     focus ? Rgb(255, 255, 162) : Rgb(162, 112, 54));
}

Rect GUtil::DrawBuildBackDisable(Graphics& g, int x, int y, int w, int h) {
    return FillRect4(g, x, y, w, h, Rgb(83, 53, 15), Rgb(60, 43, 27), Rgb(60, 43, 27), Rgb(55, 48, 41));
}

Rect GUtil::DrawBuildBackGradation(Graphics& g, int x, int y, int w, int h) {
    const Rect panel = FillRect2(g, x, y, w, h, Rgb(198, 115, 6), Rgb(130, 86, 43));
    DrawGradation(g, ContractRect(panel, 3), Rgb(89, 186, 241), Rgb(163, 255, 252));
    return panel;
}

Rect GUtil::DrawBuildBackGradation2(Graphics& g, int x, int y, int w, int h) {
    const Rect panel = FillRect3(g, x, y, w, h, Rgb(0, 125, 196), Rgb(65, 199, 255), COLOR_WHITE);
    DrawGradation(g, ContractRect(panel, 3), Rgb(0, 180, 255), COLOR_WHITE);
    return panel;
}

Rect GUtil::DrawCommandButton01(Graphics& g, const String& txt, int x, int y, int w, int h) {
    return DrawCommandButton01(g, txt, x, y, w, h, COLOR_BLACK, Rgb(117, 117, 117), Rgb(228, 227, 225),
                               Rgb(170, 170, 169), Rgb(254, 254, 254));
}

// The fourth edge would lie wholly under the face.
Rect GUtil::DrawCommandButton01(Graphics& g, const String& txt, int x, int y, int w, int h, int edgeColor1,
                                int edgeColor2, int edgeColor3, int /*edgeColor4*/, int color) {
    // edgeColor3 serves as both the light edge and the top of the face, so the two merge there and
    // the face runs down to color.
    DrawButtonFace(g, {x, y, w, h}, edgeColor1, edgeColor2, edgeColor3, edgeColor3, color);
    DrawButtonText(g, txt, x + 2, y + 2, w - 4, h - 5);
    return {x, y, w, h};
}

Rect GUtil::DrawCommandButton01a(Graphics& g, const String& txt, int x, int y, int w, int h, int edgeColor1,
                                 int edgeColor2, int edgeColor3, int topColor, int bottomColor) {
    DrawButtonFace(g, {x, y, w, h}, edgeColor1, edgeColor2, edgeColor3, topColor, bottomColor);
    // This text area is 2 wider and 3 higher than that of DrawCommandButton01, so a centred label
    // sits about a pixel further right and down.
    DrawButtonText(g, txt, x + 2, y + 2, w - 2, h - 2);
    return {x, y, w, h};
}

// Takes two opposite corners, while the overload without head takes a width and a height. Adding
// or dropping that one argument therefore changes what the third and fourth numbers mean. Three
// rectangles leave a 3 by 3 gap at each corner, and a quarter circle fills each gap, so the box
// has to be at least 6 each way.
void GUtil::DrawArcBox(Graphics& g, float x1, float y1, float x2, float y2, int /*head*/, int color) {
    constexpr int R = ARC_RADIUS, D = 2 * R;
    g.SetColor(color);
    g.FillRect(x1 + R, y1, x2 - x1 - D, R);
    g.FillRect(x1, y1 + R, x2 - x1, y2 - y1 - D);
    g.FillRect(x1 + R, y2 - R, x2 - x1 - D, R);
    // Angles run counter-clockwise from the right, so a quarter from 90 is the top left corner.
    g.FillArc(x1, y1, D, D, 90, 90);
    g.FillArc(x2 - D, y1, D, D, 0, 90);
    g.FillArc(x2 - D, y2 - D, D, D, 270, 90);
    g.FillArc(x1, y2 - D, D, D, 180, 90);
}

void GUtil::DrawArcBox(Graphics& g, float x, float y, float w, float h, int color) {
    DrawArcBox(g, x, y, x + w, y + h, 0, color);
}

Rect GUtil::DrawArcBoxGradation(Graphics& g, int x, int y, int w, int h, int edgeColor, int color, int colorFrom,
                                int colorTo) {
    const Rect box(x, y, w, h);
    DrawArcBox(g, x, y, w, h, edgeColor);
    // One pixel in, so edgeColor stays as the rim. The inner fill starts 3 in, which leaves color
    // as a ring 2 wide and keeps the square fill clear of the round corners.
    DrawArcBox(g, x + 1, y + 1, w - 2, h - 2, color);
    if (colorFrom == colorTo) {
        FillRect(g, ContractRect(box, ARC_RADIUS), colorFrom);
    } else {
        DrawGradation(g, ContractRect(box, ARC_RADIUS), colorFrom, colorTo);
    }
    return box;
}

Rect GUtil::DrawObi(Graphics& g, int x, int y, int width, int height, int color1, int color2) {
    const Rect band(x, y, width, height);
    FillRect(g, DrawBandEdges(g, band, 1, color1), color2);
    // Set again after the fill, so g is left at the edge color on return, as in DrawObi2.
    g.SetColor(color1);
    return band;
}

Rect GUtil::DrawObi2(Graphics& g, int x, int y, int width, int height, int color1, int color2) {
    const Rect band(x, y, width, height);
    FillRect(g, DrawBandEdges(g, band, 2, color1), color2);
    g.SetColor(color1);
    return band;
}

Rect GUtil::DrawObi3(Graphics& g, int x, int y, int width, int height, int color1, int color2, int color3) {
    const Rect band(x, y, width, height);
    const Rect middle = DrawBandEdges(g, band, 3, color1);
    const int half = middle.Height / 2;
    FillGradientRect(g, x, middle.Y, width, half, color2, color2, color3, color3);
    // Takes the colors in reverse, so the halves mirror each other. An odd row goes to this half:
    // a middle of 21 splits into 10 and 11, with no gap.
    FillGradientRect(g, x, middle.Y + half, width, middle.Height - half, color3, color3, color2, color2);
    return band;
}

// ---- Gauges ----

void GUtil::DrawFillGaugeBar(Graphics& g, int x, int y, int w, int h, int val, int max, int color, int backColor) {
    FillRect(g, x, y, w, h, backColor);
    FillRect(g, x, y, DivOrZero(w * val, max), h, color);
}

Rect GUtil::DrawFillGaugeBar(Graphics& g, int x, int y, int w, int h, std::int64_t val, std::int64_t max, int edgeColor,
                             int color, int backColor) {
    Rect bar = FillTrough(g, {x, y, w, h}, {edgeColor, backColor});
    // Capping val keeps the fill inside the trough: 150 of 100 fills it exactly. GetGaugeFill
    // works on the inner width, so w 102 has 100 to fill.
    bar.Width = GetGaugeFill(bar.Width, std::min(val, max), max);
    FillRect(g, bar, color);
    return {x, y, w, h};
}

Rect GUtil::DrawFillGaugeBar(Graphics& g, int x, int y, int w, int h, std::int64_t val, std::int64_t max, int edgeColor,
                             int edgeColor2, int color, int backColor) {
    Rect bar = FillTrough(g, {x, y, w, h}, {edgeColor, edgeColor2, backColor});
    bar.Width = GetGaugeFill(bar.Width, val, max);
    FillRect(g, bar, color);
    return {x, y, w, h};
}

void GUtil::DrawFillGaugeBar2(Graphics& g, int x, int y, int w, int h, int val, int max, int color1, int color2,
                              int backColor) {
    const int fill = DivOrZero(w * val, max);
    FillRect(g, x, y, w, h, backColor);
    FillRect(g, x, y, fill, 1, color1);
    // Stops one row short of the bottom, where backColor shows through. With h 10, row 0 is
    // color1, rows 1 to 8 are color2 and row 9 stays back.
    FillRect(g, x, y + 1, fill, h - 2, color2);
}

Rect GUtil::DrawFillGaugeBarGradation(Graphics& g, int x, int y, int w, int h, std::int64_t val, std::int64_t max,
                                      int edgeColor, int colorTop, int colorBottom, int backColor) {
    Rect bar = FillTrough(g, {x, y, w, h}, {edgeColor, backColor});
    // A plain proportion without the minimum of GetGaugeFill: 1 of 1000 in a trough 98 wide draws
    // nothing.
    bar.Width = static_cast<int>(DivOrZero(val * bar.Width, max));
    DrawGradation(g, bar, colorTop, colorBottom);
    return {x, y, w, h};
}

void GUtil::DrawGaugeSeisaku(Graphics& g, float x, float y, float width, std::int64_t value, std::int64_t max,
                             float scale) {
    Seb& gauge = *AppData::GetInstance().resCom_->seb[RESCOM_GAUGE_SEISAKUTYUU];
    const int outer = ToInt(width * scale);
    // The body runs the full width first, and the caps then cover its ends.
    gauge.DrawRepeat(g, x, y, outer, OWN_SIZE, GAUGE_BODY);
    gauge.Draw(g, x, y, GAUGE_LEFT);
    gauge.DrawAnchor(g, x + outer, y, GAUGE_RIGHT, anchors::TOP_RIGHT);
    // The empty gauge is still drawn; leaving here also keeps max from dividing by zero below.
    if (max <= 0) return;

    const float full = outer - 4;
    float fill = full * value / max;
    // A float can round a value just short of max up to the full width, as with 999999999 of
    // 1000000000. Taking one step off keeps the gauge from looking finished early.
    if (fill == full && value != max) fill -= scale;
    const float left = x + 2 * scale;
    const Rect piece = gauge.GetBRect(GAUGE_FILL);
    // The pieces have a fixed width, so the last one can run past the fill. With pieces 10 wide
    // and a fill of 25, the clip cuts the third in half.
    const ClipScope clip(g, left, y, fill, piece.Height);
    ForEachStep(fill, piece.Width * scale, [&](float dx, float) { gauge.Draw(g, left + dx, y, GAUGE_FILL); });
}

}  // namespace quendrast
