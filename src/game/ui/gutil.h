#pragma once

#include <cstdint>
#include <optional>

#include "core/geometry/rect.h"
#include "core/vector.h"
#include "game/base.h"
#include "game/state/constants/display.h"
#include "game/state/fwd.h"

namespace morvo {
class Matrix;
struct Sprite;
}  // namespace morvo

namespace quendrast {

// The game's toolbox of drawing routines: boxes, gradients, gauges, digit sprites and transformed animations.
//
// Colours are ARGB, and the last one used stays set. A routine that returns a Rect returns the one that it was given,
// unless it says otherwise. A gauge whose maximum is 0 is empty.
class GUtil {
public:
    static constexpr int COLOR_SELECT_BG = Rgb(178, 255, 40);
    static constexpr int COLOR_SELECT = Rgb(67, 222, 255);
    static constexpr int COLOR_BLACK = Rgb(30, 30, 30);  // a dark grey, not pure black
    static constexpr int COLOR_DARK_GRAY = Rgb(79, 79, 79);
    static constexpr int COLOR_LIGHT_GRAY = Rgb(128, 128, 128);
    static constexpr int COLOR_GRAY = Rgb(143, 143, 143);
    static constexpr int COLOR_BLUE = Rgb(60, 100, 200);
    static constexpr int COLOR_GREEN = Rgb(0, 255, 0);
    static constexpr int COLOR_DARK_BLUE = Rgb(28, 37, 239);
    static constexpr int COLOR_AQUA = Rgb(0, 128, 255);
    static constexpr int COLOR_DARK_GREEN = Rgb(4, 72, 43);
    static constexpr int COLOR_RED = Rgb(234, 52, 52);
    static constexpr int COLOR_WHITE = Rgb(255, 255, 255);
    static constexpr int COLOR_LIGHT_YELLOW = Rgb(255, 255, 84);
    static constexpr int COLOR_BROWN = Rgb(171, 137, 110);
    static constexpr int COLOR_BTM_WHITE = Rgb(220, 239, 245);
    static constexpr int COLOR_EVENT_RECT = Rgb(84, 84, 255);
    static constexpr int COLOR_LINE = Rgb(200, 200, 180);
    static constexpr int COLOR_FILL = Rgb(169, 61, 4);
    static constexpr int COLOR_FILL2 = Rgb(255, 224, 208);
    static constexpr int COLOR_LINE2 = Rgb(144, 155, 188);
    static constexpr int COLOR_LINE3 = Rgb(62, 189, 42);

    static constexpr int FILL_MARGIN_W = quendrast::FILL_MARGIN_W;
    static constexpr int FILL_MARGIN_H = quendrast::FILL_MARGIN_H;

    // Frame k of a digit sheet is the glyph of the character '0' + k. These are the signs and units after the digits,
    // as frames and as texts for a number's header or footer.
    static constexpr int NUM_FRAME_COMMA = 10;
    static constexpr int NUM_FRAME_PLUS = 12;
    static constexpr int NUM_FRAME_MINUS = 13;
    static constexpr int NUM_FRAME_YEN = 14;
    static constexpr int NUM_FRAME_NIN = 15;
    static constexpr int NUM_FRAME_PERCENT = 16;
    static constexpr int NUM_FRAME_KO = 17;
    static constexpr int NUM_FRAME_DOT = 18;
    static constexpr int NUM_FRAME_SLUSH = 20;
    static constexpr int NUM_FRAME_MUL = 21;
    static constexpr int NUM_FRAME_KAI = 24;
    static constexpr int NUM_FRAME_NEGATIVE = 45;

    static inline const String NUM_PLUS = u"<";
    static inline const String NUM_MINUS = u"=";
    static inline const String NUM_YEN = u">";
    static inline const String NUM_NIN = u"?";
    static inline const String NUM_PERCENT = u"@";
    static inline const String NUM_KO = u"A";
    static inline const String NUM_DOT = u"B";
    static inline const String NUM_HIKI = u"C";
    static inline const String NUM_MUL = u"E";
    static inline const String NUM_GOLD = u"F";
    static inline const String NUM_KAI = u"H";
    static inline const String NUM_TEN = u"I";

    // ==== Outlines and framed fills. Colours run from the outside in. ====

    // Covers exactly w x h. The nested outlines below are one pixel wider and higher.
    static Rect DrawRect(Graphics& g, int x, int y, int w, int h, int color);
    static Rect DrawRect(Graphics& g, const Rect& rect, int color);
    static Rect DrawRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2);
    static Rect DrawRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3);
    static Rect DrawRect4(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3, int color4);

    static Rect FillRect(Graphics& g, int x, int y, int w, int h, int color);
    static Rect FillRect(Graphics& g, const Rect& rect, int color);
    static Rect FillRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2);
    static Rect FillRect2(Graphics& g, const Rect& rect, int color1, int color2);
    static Rect FillRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3);
    static Rect FillRect4(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3, int color4);
    static Rect FillRectShadow(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3);
    static Rect DrawBox(Graphics& g, int x, int y, int w, int h);
    static Rect DrawBox2(Graphics& g, int x1, int y1, int x2, int y2);

    // ==== Gradients. `edging` bends the curve; those ending in H run from left to right. ====

    static void DrawGradation(Graphics& g, int x, int y, int w, int h, int topColor, int bottomColor, float edging = 0);
    static void DrawGradation(Graphics& g, const Rect& rect, int topColor, int bottomColor);
    static void DrawGradationH(Graphics& g, int x, int y, int w, int h, int topColor, int bottomColor,
                               float edging = 0);
    static Rect DrawGradationBox(Graphics& g, int x, int y, int w, int h, int lineColor1, int lineColor2, int topColor,
                                 int bottomColor, float edging);
    static Rect DrawGradationBox(Graphics& g, int x, int y, int w, int h, int lineColor1, int topColor,
                                 int bottomColor);
    static Rect DrawGradationBox(Graphics& g, int x, int y, int w, int h, int topColor, int bottomColor);
    static Rect DrawGradationBoxH(Graphics& g, int x, int y, int w, int h, int lineColor1, int lineColor2, int topColor,
                                  int bottomColor, float edging);
    static Rect DrawGradationBoxH(Graphics& g, int x, int y, int w, int h, int topColor, int bottomColor);
    static void FillGradientRect(Graphics& g, int x, int y, int w, int h, int colLT, int colRT, int colRB, int colLB);
    static Rect DrawGradationGauge(Graphics& g, int val, int max, int x, int y, int w, int h, int lineColor1,
                                   int lineColor2, int barColorTop, int barColorBottom, int bgColorTop,
                                   int bgColorBottom);

    // ==== Lines ====

    static void DrawLine(Graphics& g, float x1, float y1, float x2, float y2, int color);
    // Whole co-ordinates give dashes every 6 pixels, fractional ones dots every 3.
    static void DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int color);
    static void DrawDotLine(Graphics& g, float x1, float y1, float x2, float y2, int color);

    // ==== Layout, colour and curves ====

    static Rect ExpandRect(const Rect& rect, int size);
    static Rect ContractRect(const Rect& rect, int size);
    // The spaces are added to the sizes, not taken out of them.
    static Array<Rect> SplitRectH(const Rect& rect, int space, const Array<int>& width);
    static Array<Rect> SplitRectH(const Rect& rect, int space, int num);
    static Array<Rect> SplitRectV(const Rect& rect, int space, const Array<int>& height);
    // The result has no alpha.
    static int Hsv2rgb(float hue, float saturation, float value);

    // The height at frame `nowCnt` of a throw that rises to `dis` and lands after `time` frames.
    static float GetParabolaValue(float dis, int time, int nowCnt, bool limitPy = true);
    static float SetVStop(float dis, int t);
    static float SetAStop(float dis, int t);
    // The height on an eased arc of height `h` that lasts `limit` frames.
    static int GetYamanariH(int frame, int limit, int h, int easing);
    // The frame of the index-th of several copies of an animation that start `span` frames apart.
    static int GetAnimationFrame(int frame, int span, int index);
    // How much of a bar `width` long to fill. It looks empty or full only when it really is, and is not clamped.
    static int GetGaugeFill(int width, std::int64_t val, std::int64_t max);

    // ==== Numbers, on a RESNUM_* sheet. They return the x at which they start. ====

    static float DrawNumImage(Graphics& g, int seb, std::int64_t value, float x, float y, int padding = 0,
                              int anchor = 1);
    static float DrawNumImage(Graphics& g, int seb, const String& header, std::int64_t value, const String& footer,
                              float x, float y, int padding = 0, int anchor = 1, int scale = 100);
    // Draws a text of glyphs, and returns its width instead.
    static int DrawNumImage(Graphics& g, int seb, const String& value, float x, float y, int padding = 0,
                            int anchor = 17);
    // `value` is in tenths.
    static float DrawNumDotImage(Graphics& g, int sebId, const String& header, std::int64_t value, const String& footer,
                                 float x, float y, int padding = 0, int anchor = 1, int scale = 100);
    // num/max. The second form puts the slash and what follows it at `y2`.
    static float DrawSlushNum(Graphics& g, int sebId, float x, float y, int num, int max, const String& footer,
                              int anchor);
    static float DrawSlushNum(Graphics& g, int sebId, float x, float y, int num, int max, int anchor);
    static float DrawSlushNum2(Graphics& g, int sebId, float x, float y, float y2, int num, int max,
                               const String& footer, int anchor);
    static float DrawSlushNum2(Graphics& g, int sebId, float x, float y, float y2, int num, int max, int anchor);
    static int GetFig(std::int64_t value);

    // ==== Animations. A size or source of -1 is the sprite's own; `line` and `lay` pick one layer. ====

    static void DrawSebRepeat(Graphics& g, float x, float y, const Ref<Seb>& seb, int frame, float width, float height);
    static void DrawSebRepeat(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, int line, int width,
                              int height);
    static void DrawSebRepeat2(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, int width, int height,
                               int imgId);

    static void DrawSebScale(Graphics& g, float x, float y, const Ref<Seb>& seb, int frame, float width, float height);
    // The x nearest to `x` at which `seb` lies wholly inside the screen's width at every frame: a pointer beside
    // something at the screen's edge moves in as far as it must, and stays put while it taps.
    static float KeepOnScreen(const Graphics& g, const Seb& seb, float x);
    static void DrawSebScale(Graphics& g, float x, float y, const Ref<Seb>& seb, int frame, int lay, int width,
                             int height);
    static void DrawSebScale(Graphics& g, float x, float y, int width, int height, const Ref<Seb>& seb, int frame,
                             int sx, int sy, int swidth, int sheight);
    static void DrawSebScale(Graphics& g, float x, float y, float width, float height, const Ref<Seb>& seb, int frame,
                             int line, int sx, int sy, int swidth, int sheight);

    // At `scale` per cent, under `matrixs` if there are any and else cut to `clip`.
    static void DrawSebScale2(Graphics& g, float x, float y, const Ref<Seb>& seb, int frame, int scale,
                              const Vector<Matrix>* matrixs = nullptr, const std::optional<Rect>& clip = std::nullopt);
    static void DrawSebLayerScale2(Graphics& g, float x, float y, const Ref<Seb>& seb, int frame, int lay, int scale,
                                   const Vector<Matrix>* matrixs = nullptr);
    // One layer, from the caller's image.
    static void DrawSebImageScale(Graphics& g, float x, float y, const Ref<Seb>& seb, const Ref<Image>& image,
                                  int frame, int layer, int scale, const Vector<Matrix>* matrixs,
                                  const std::optional<Rect>& clip);
    static void DrawSebImageScale(Graphics& g, float x, float y, const Ref<Seb>& seb, const Ref<Image>& image,
                                  int frame, int layer, int u, int v, int w, int h, int scale,
                                  const Vector<Matrix>* matrixs, const std::optional<Rect>& clip);
    // `flipimage`, unless null, holds the picture ready mirrored.
    static void DrawSebImageScale(Graphics& g, float x, float y, const Ref<Seb>& seb, const Ref<Image>& image,
                                  int frame, int layer, int u, int v, int w, int h, int scale,
                                  const Vector<Matrix>* matrixs, const std::optional<Rect>& clip,
                                  const Ref<Image>& flipimage);
    // The same for a layer whose sprite the caller has at hand, shown from `source` of the image.
    static void DrawSpriteImageScale(Graphics& g, float x, float y, const Sprite& sprite, const Ref<Image>& image,
                                     const Rect& source, int scale, const std::optional<Rect>& clip,
                                     const Ref<Image>& flipimage);
    // A whole layer, as the first of these does.
    static void DrawSpriteImageScale(Graphics& g, float x, float y, const Sprite& sprite, const Ref<Image>& image,
                                     int scale, const std::optional<Rect>& clip);

    // These show the given thousandths of the width and height, and return the rightmost x. DrawSeb2 never mirrors.
    static int DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                       int w1000, int h1000, int maxWidth = -1, int maxHeight = -1);
    static int DrawSeb2(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                        int w1000, int h1000, int maxWidth = -1, int maxHeight = -1);
    // A later cell of a horizontal or vertical strip.
    static void DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                        int ucnt);
    static void DrawSebV(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                         int vcnt);
    static void DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Ref<Image>& img, int frame);
    // Mirrors where the layers go, not their pixels.
    static void DrawSebReverse(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame,
                               const Array<Ref<Image>>& imgs);

    // ==== Text ====

    // Translated, outlined and with a shadow.
    static void DrawStringBold(Graphics& g, const String& text, float x, float y, int outlineColor, int textColor,
                               int anchor);
    static void DrawFukidashiString(Graphics& g, float x, float y, const String& text, int textcolor);

    // ==== Panels and buttons ====

    static Rect DrawBuildBack(Graphics& g, int x, int y, int w, int h, bool focus, bool enable);
    static Rect DrawBuildBackDisable(Graphics& g, int x, int y, int w, int h);
    static Rect DrawBuildBackGradation(Graphics& g, int x, int y, int w, int h);
    static Rect DrawBuildBackGradation2(Graphics& g, int x, int y, int w, int h);

    static Rect DrawCommandButton01(Graphics& g, const String& txt, int x, int y, int w, int h);
    static Rect DrawCommandButton01(Graphics& g, const String& txt, int x, int y, int w, int h, int edgeColor1,
                                    int edgeColor2, int edgeColor3, int edgeColor4, int color);
    static Rect DrawCommandButton01a(Graphics& g, const String& txt, int x, int y, int w, int h, int edgeColor1,
                                     int edgeColor2, int edgeColor3, int topColor, int bottomColor);

    // By its corners (`head` only tells the two apart), or by position and size.
    static void DrawArcBox(Graphics& g, float x1, float y1, float x2, float y2, int head, int color);
    static void DrawArcBox(Graphics& g, float x, float y, float w, float h, int color);
    static Rect DrawArcBoxGradation(Graphics& g, int x, int y, int w, int h, int edgeColor, int color, int colorFrom,
                                    int colorTo);

    // Bands with an edge 1, 2 or 3 pixels thick above and below.
    static Rect DrawObi(Graphics& g, int x, int y, int width, int height, int color1, int color2);
    static Rect DrawObi2(Graphics& g, int x, int y, int width, int height, int color1, int color2);
    static Rect DrawObi3(Graphics& g, int x, int y, int width, int height, int color1, int color2, int color3);

    // ==== Gauges ====

    static void DrawFillGaugeBar(Graphics& g, int x, int y, int w, int h, int val, int max, int color, int backColor);
    static Rect DrawFillGaugeBar(Graphics& g, int x, int y, int w, int h, std::int64_t val, std::int64_t max,
                                 int edgeColor, int color, int backColor);
    static Rect DrawFillGaugeBar(Graphics& g, int x, int y, int w, int h, std::int64_t val, std::int64_t max,
                                 int edgeColor, int edgeColor2, int color, int backColor);
    static void DrawFillGaugeBar2(Graphics& g, int x, int y, int w, int h, int val, int max, int color1, int color2,
                                  int backColor);
    static Rect DrawFillGaugeBarGradation(Graphics& g, int x, int y, int w, int h, std::int64_t val, std::int64_t max,
                                          int edgeColor, int colorTop, int colorBottom, int backColor);
    static void DrawGaugeSeisaku(Graphics& g, float x, float y, float width, std::int64_t value, std::int64_t max,
                                 float scale);

    // ==== Balloon bars, which return their area without the tail, and balloon boxes ====

    static Rect DrawFukiBtmBar(Graphics& g, int x, int y, int w);
    static Rect DrawFukiTopBar(Graphics& g, int x, int y, int w);
    // The bar of DrawFukiBtmBar without its tail.
    static Rect DrawFukiBar(Graphics& g, int x, int y, int w);
    static Rect DrawFukiBtmBar4TalentSelect(Graphics& g, int left, int y, int w);
    static Rect DrawFukiBtmBar4TalentSelect2(Graphics& g, int x, int y, int w);
    static Rect DrawFukiBtmBar(Graphics& g, int x, int y, int w, int h);
    static Rect DrawFukiBtmBarL(Graphics& g, int x, int y, int w, int h);
    static Rect DrawFukiBtmBarR(Graphics& g, int x, int y, int w, int h);
    static Rect DrawFukiBtmBar2(Graphics& g, int x, int y, int w, int h);
};

}  // namespace quendrast
