// The small stamina gauge of the staff windows.
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "graphics/graphics.h"
#include "graphics/resource_manager.h"
#include "graphics/seb.h"

namespace quendrast {
namespace {

// Draws the stamina icon with a small two-tone bar to its right, and returns the right edge of the
// box so that a caller can go on from there. The length of the bar is worked out from the inner
// width left after the border is taken off.
constexpr int GAUGE_WIDTH = 27;
constexpr int GAUGE_HEIGHT = 4;
constexpr int COLOR_EDGE = Rgb(62, 129, 71);
constexpr int COLOR_EMPTY_TOP = Rgb(0, 81, 80);
constexpr int COLOR_EMPTY_BOTTOM = Rgb(0, 92, 91);
constexpr int COLOR_BAR_TOP = Rgb(91, 243, 110);
constexpr int COLOR_BAR_BOTTOM = Rgb(54, 223, 75);

// The bar looks empty or full only when it really is.
int BarLength(int value, int max, int width) {
    const int length = DivOrZero(value * width, max);
    // With a width of 25, 1 out of 100 comes to 0 and is raised to 1, so a little stamina still
    // shows.
    if (length <= 0 && value >= 1) return 1;
    return length == width && value < max ? width - 1 : length;
}

}  // namespace

int AppData::DrawPowerGauge(Graphics& g, int x, int y, int value, int max) {
    const Ref<Seb>& icon = resCom_->seb[RESCOM_ICON_STAMINA];
    icon->DrawAnchor(g, x, y, 0, Graphics::ANCHOR_MIDDLE);
    const int left = x + icon->GetBRect(0).Width + 2;
    const Rect box = GUtil::FillRect2(g, left, y - 2, GAUGE_WIDTH, GAUGE_HEIGHT, COLOR_EDGE, COLOR_EMPTY_TOP);
    const Rect bar = GUtil::ContractRect(box, 1);
    const int length = BarLength(value, max, bar.Width);
    // The empty lower row goes first, because the filled part is painted over it.
    GUtil::FillRect(g, bar.X, bar.Y + 1, bar.Width, 1, COLOR_EMPTY_BOTTOM);
    GUtil::FillRect(g, bar.X, bar.Y, length, 1, COLOR_BAR_TOP);
    GUtil::FillRect(g, bar.X, bar.Y + 1, length, 1, COLOR_BAR_BOTTOM);
    return box.GetRight();
}

}  // namespace quendrast
