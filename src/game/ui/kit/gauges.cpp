// Gauges, hearts, bars and numbers made of sprites.
#include "core/math/graph.h"
#include "game/state/app_data.h"
#include "game/ui/anchors.h"
#include "game/ui/gutil.h"
#include "game/ui/layers.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"

namespace quendrast {
namespace {

// Draws gauges in two ways. The framed kind stretches a background and a coloured fill between two
// end pieces, while the clipped kind draws its whole fill sprite and lets a clip cut it to length.
// In both, a value and its maximum first become a width in pixels, through Level for the framed
// kind and GetFill for the clipped one. Hearts are repeated sprites, the notice bar is a tiled
// column between two ends, and numbers are passed on to digit sheets.
constexpr int GAUGE_END_WIDTH = 2;
constexpr int ARTICLE_MAX = 200;

// The frames of a gauge that is revealed through a clip.
constexpr int TROUGH = 0;
constexpr int FILL = 1;

// A gauge without a range is shown full.
struct Level {
    // max is declared first and so is set before value is clamped to it. Of 100, a value of 150
    // becomes 100 and -5 becomes 0; a maximum of 0 gives 1 of 1, a full gauge.
    Level(int given, int givenMax) : max(std::max(givenMax, 1)), value(givenMax < 1 ? 1 : std::clamp(given, 0, max)) {}
    int max;
    int value;
};

// The fill lies one pixel below the top of the background. A colour of 2 picks frame 5. Widths of
// 0 or less are skipped, so an empty gauge shows just its trough.
void DrawFramedGauge(Graphics& g, const Ref<Seb>& sheet, int x, int y, int w, int fill, int color) {
    constexpr int LEFT_END = 0, RIGHT_END = 1, BACKGROUND = 2, FIRST_COLOR = 3;
    const auto stretch = [&](int frame, int top, int width) {
        if (width > 0)
            AppData::DrawSeb(g, x + GAUGE_END_WIDTH, top, sheet, sheet->GetImages(), frame, 1000, 1000, width);
    };
    sheet->Draw(g, x, y, LEFT_END);
    sheet->Draw(g, x + w - GAUGE_END_WIDTH, y, RIGHT_END);
    stretch(BACKGROUND, y, w - 2 * GAUGE_END_WIDTH);
    stretch(FIRST_COLOR + color, y + 1, fill);
}

void DrawClippedGauge(Graphics& g, Seb& sheet, Point at, Point fillAt, int clipFrame, int fill) {
    sheet.Draw(g, at.X, at.Y, TROUGH);
    // The trough has to be drawn before the clip begins, or it would be cut to the fill's length
    // too. clipFrame gives nothing but the clip's height.
    const ImageClipScope clip(g, fillAt.X, fillAt.Y, fill, GetFrameHeight(sheet, clipFrame));
    sheet.Draw(g, fillAt.X, fillAt.Y, FILL);
}

// Any value but 0 shows at least a sliver, and only the maximum a full bar.
int GetFill(const Seb& sheet, std::int64_t val, std::int64_t max) {
    const int full = GetFrameWidth(sheet, FILL);
    // Multiplying first, in 64 bits, keeps the precision. On a bar 60 wide, 999 of 1000 truncates
    // to 59, and 1 of 1000 truncates to 0 and is raised to 1 below.
    const int fill = static_cast<int>(DivOrZero(full * val, max));
    if (fill == full && val != max) return full - 1;
    return fill == 0 && val != 0 ? 1 : fill;
}

int GetCappedFill(const Seb& sheet, std::int64_t val, std::int64_t max) {
    // 1200 of 1000 counts as 1000 and fills the bar. Without a positive maximum the value passes
    // unchanged, since a cap of 0 would make it look empty.
    return GetFill(sheet, max > 0 ? std::min(val, max) : val, max);
}

// `spacing` is in halves of a heart.
void DrawHearts(Graphics& g, Seb& hearts, int x, int centerY, int val, int max, int spacing) {
    const int width = GetFrameWidth(hearts, 0);
    for (int i = 0; i < max; i++) {
        // Halving after the multiplication keeps rounding from piling up: hearts 9 wide at half
        // spacing stand at 0, 4, 9 and 13. A value above max fills them all, and a negative one
        // none.
        hearts.DrawAnchor(g, x + i * width * spacing / 2, centerY, i < val ? 1 : 0, anchors::MIDDLE_LEFT);
    }
}

Rect DrawNotice(Graphics& g, Seb& sheet, int left, int y, int h, int bottomFrame) {
    constexpr int TOP = 1, MIDDLE = 2;
    const int width = GetFrameWidth(sheet, 0);
    const int bottom = y + h - GetFrameHeight(sheet, bottomFrame);
    const int middle = y + GetFrameHeight(sheet, TOP);
    sheet.Draw(g, left, y, TOP);
    {
        // The last tile may reach past the start of the bottom piece and is cut there, so h need
        // not fit a whole number of tiles. The clip must end before the bottom piece is drawn,
        // which lies outside it.
        const ImageClipScope clip(g, left, y, width, bottom - y);
        ForEachStep(bottom - middle, GetFrameHeight(sheet, MIDDLE),
                    [&](int dy, int) { sheet.Draw(g, left, middle + dy, MIDDLE); });
    }
    sheet.Draw(g, left, bottom, bottomFrame);
    return {left, y, width, h};
}

}  // namespace

void AppData::DrawGauge(Graphics& g, int x, int y, int w, int value, int max, int color) {
    const Level level(value, max);
    // With w at 64 the fill has 60 pixels, and 199 of 200 truncates to 59. This overload puts the
    // gauge one pixel lower than the eased one does for the same y.
    const int fill = level.value * (w - 2 * GAUGE_END_WIDTH) / level.max;
    DrawFramedGauge(g, resCom_->seb[RESCOM_GAUGE], x, y + 1, w, fill, color);
}

void AppData::DrawGauge(Graphics& g, int x, int y, int w, int value, int max, int color, int easing) {
    const Level level(value, max);
    const int full = w - 2 * GAUGE_END_WIDTH;
    int fill = Graph::Easing(0, full, level.max, level.value, easing);
    // An easing curve can reach its end early, so a pixel is held back until the value really is
    // at its maximum.
    if (fill == full && level.value < level.max) fill--;
    DrawFramedGauge(g, resCom_->seb[RESCOM_GAUGE], x, y, w, fill, color);
}

void AppData::DrawArticleGauge(Graphics& g, int x, int y, int w, int value) {
    DrawGauge(g, x, y, w, value, ARTICLE_MAX, 0);
}

void AppData::DrawYoubouGaugeBar(Graphics& g, int x, int y, std::int64_t val, std::int64_t max) {
    Seb& sheet = *resCom_->seb[RESCOM_GAUGE03];
    DrawClippedGauge(g, sheet, {x, y}, {x + 2, y + 2}, FILL, GetFill(sheet, val, max));
}

void AppData::DrawProgressGaugeBar(Graphics& g, int x, int y, std::int64_t val, std::int64_t max) {
    Seb& sheet = *resCom_->seb[RESCOM_GAUGE_GOODS];
    DrawClippedGauge(g, sheet, {x, y}, {x + 1, y}, FILL, GetCappedFill(sheet, val, max));
}

void AppData::DrawGaugeNanido(Graphics& g, int x, int y, std::int64_t val, std::int64_t max) {
    Seb& sheet = *resCom_->seb[RESCOM_GAUGE_NANIDO];
    // The fill starts level with the trough here, and the clip takes the trough's height.
    DrawClippedGauge(g, sheet, {x, y}, {x + 2, y}, TROUGH, GetCappedFill(sheet, val, max));
}

void AppData::DrawGaugeHeart(Graphics& g, int x, int centerY, int val, int max) {
    DrawHearts(g, *resCom_->seb[RESCOM_HEART00], x, centerY, val, max, 2);
}

void AppData::DrawGaugeHeart2(Graphics& g, int x, int centerY, int val, int max) {
    DrawHearts(g, *resCom_->seb[RESCOM_HEART00], x, centerY, val, max, 1);
}

Rect AppData::DrawNoticeBar(Graphics& g, int left, int y, int h) {
    return DrawNotice(g, *resUif_->seb[RESUIF_NOTICE], left, y, h, 3);
}

Rect AppData::DrawNoticeBar2(Graphics& g, int left, int y, int h) {
    // Differs from DrawNoticeBar in the bottom piece alone.
    return DrawNotice(g, *resUif_->seb[RESUIF_NOTICE], left, y, h, 5);
}

void AppData::DrawJobLevel(Graphics& g, float x, float y, int lv, int anchor) {
    resNum_->seb[RESNUM_NUM3]->DrawAnchor(g, x, y, lv, anchor);
}

void AppData::DrawArticleNum(Graphics& g, int seb, std::int64_t value, int x, int y) {
    // Going through DrawBangumiNum gives these numbers the switch to narrow digits as well.
    DrawBangumiNum(g, seb, value, x, y, anchors::TOP_LEFT);
}

void AppData::DrawBangumiNum(Graphics& g, int seb, std::int64_t value, int x, int y, int anchor) {
    // Four digits fit only in the narrow cut of these sheets.
    if (value > 999 && seb == RESNUM_NUM13) seb = RESNUM_NUM13S;
    if (value > 999 && seb == RESNUM_NUM14) seb = RESNUM_NUM14S;
    GUtil::DrawNumImage(g, seb, value, x, y, 0, anchor);
}

}  // namespace quendrast
