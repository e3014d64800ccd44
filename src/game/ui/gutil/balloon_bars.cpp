// The bars and boxes of the balloon sheet RESUIF_FUKI_BTMBAR.
#include "game/state/app_data.h"
#include "game/ui/anchors.h"
#include "game/ui/gutil.h"
#include "game/ui/layers.h"
#include "graphics/resource_manager.h"
#include "text/balloon.h"

namespace quendrast {
namespace {

// Draws two kinds of shape from one sprite sheet: one-row bars, built from two caps, a repeated
// middle and sometimes a tail, and boxes of three by three frames. The public bar and box methods
// pick a Bar or a base frame and hand it to DrawBar or DrawBalloonBox, which fetch the sheet anew
// on each call and return a rectangle. The frame numbers are positions in that sheet, so these
// tables and the sheet have to change together.
constexpr int TAIL_HEIGHT = 3;
constexpr int NO_TAIL = -1;

// The frames of a one-row bar.
struct Bar {
    int left;
    int middle;
    int right;
    int tail;
    int middleY;     // below the caps' top
    int heightFrom;  // the frame that gives the bar's height
};
constexpr Bar TAIL_BELOW{0, 1, 5, 6, 0, 0};
constexpr Bar TAILLESS{0, 1, 5, NO_TAIL, 0, 0};
// The middle starts 3 below y, which leaves the rows above it to the tail that DrawBar puts at y.
constexpr Bar TAIL_ABOVE{40, 41, 45, 46, TAIL_HEIGHT, 40};
constexpr Bar POINTING_LEFT{50, 51, 55, NO_TAIL, 0, 50};
constexpr Bar POINTING_RIGHT{65, 61, 60, NO_TAIL, 0, 60};

// The nine frames of a box run down its columns, from these.
constexpr int BOX_PLAIN = 10;
constexpr int BOX_LEFT = 20;
constexpr int BOX_RIGHT = 30;
constexpr int BOX_LOWERED = 70;

Seb& GetSheet() { return *AppData::GetInstance().resUif_->seb[RESUIF_FUKI_BTMBAR]; }

// The middle gets what the caps leave, so w has to cover both of them. With w 100 and caps 8 wide,
// it runs from x + 8 for 84, and the right cap starts at x + 92.
Rect DrawBar(Graphics& g, int x, int y, int w, const Bar& bar) {
    Seb& sheet = GetSheet();
    const int leftWidth = GetFrameWidth(sheet, bar.left);
    const int rightWidth = GetFrameWidth(sheet, bar.right);
    sheet.Draw(g, x, y, bar.left);
    sheet.DrawRepeat(g, x + leftWidth, y + bar.middleY, w - leftWidth - rightWidth, OWN_SIZE, bar.middle);
    sheet.Draw(g, x + w - rightWidth, y, bar.right);
    if (bar.tail != NO_TAIL) sheet.DrawAnchor(g, x + w / 2, y, bar.tail, anchors::TOP_CENTER);
    // TAIL_HEIGHT comes off for bars without a tail too: a frame 23 high gives 20.
    return {x, y, w, GetFrameHeight(sheet, bar.heightFrom) - TAIL_HEIGHT};
}

// From base 10, the left column is 10, 11, 12 from top to bottom, the middle one 13 to 15 and the
// right one 16 to 18. The corners keep their size and the rest is repeated to fill: h 60 with
// corners 10 and 12 high leaves 38 for the middle row.
Rect DrawBalloonBox(Graphics& g, int x, int y, int w, int h, int base) {
    Seb& sheet = GetSheet();
    const auto width = [&](int piece) { return GetFrameWidth(sheet, base + piece); };
    const int topHeight = GetFrameHeight(sheet, base);
    const int innerW = w - width(0) - width(6);
    const int innerH = h - topHeight - GetFrameHeight(sheet, base + 2);
    const int middleY = y + topHeight;
    const int bottomY = middleY + innerH;
    const auto drawSide = [&](int sideX, int first) {
        sheet.Draw(g, sideX, y, first);
        sheet.DrawRepeat(g, sideX, middleY, OWN_SIZE, innerH, first + 1);
        sheet.Draw(g, sideX, bottomY, first + 2);
    };
    drawSide(x, base);
    sheet.DrawRepeat(g, x + width(0), y, innerW, OWN_SIZE, base + 3);
    sheet.DrawRepeat(g, x + width(1), middleY, innerW, innerH, base + 4);
    sheet.DrawRepeat(g, x + width(2), bottomY, innerW, OWN_SIZE, base + 5);
    drawSide(x + width(0) + innerW, base + 6);
    return {x, y, w, h};
}

}  // namespace

void GUtil::DrawFukidashiString(Graphics& g, float x, float y, const String& text, int textcolor) {
    Balloon(text, textcolor).Draw(g, x, y);
}

Rect GUtil::DrawFukiBtmBar(Graphics& g, int x, int y, int w) { return DrawBar(g, x, y, w, TAIL_BELOW); }

Rect GUtil::DrawFukiTopBar(Graphics& g, int x, int y, int w) { return DrawBar(g, x, y, w, TAIL_ABOVE); }

Rect GUtil::DrawFukiBar(Graphics& g, int x, int y, int w) { return DrawBar(g, x, y, w, TAILLESS); }

Rect GUtil::DrawFukiBtmBar4TalentSelect(Graphics& g, int left, int y, int w) {
    return DrawBar(g, left, y, w, POINTING_LEFT);
}

Rect GUtil::DrawFukiBtmBar4TalentSelect2(Graphics& g, int x, int y, int w) {
    return DrawBar(g, x, y, w, POINTING_RIGHT);
}

Rect GUtil::DrawFukiBtmBar(Graphics& g, int x, int y, int w, int h) { return DrawBalloonBox(g, x, y, w, h, BOX_PLAIN); }

Rect GUtil::DrawFukiBtmBarL(Graphics& g, int x, int y, int w, int h) { return DrawBalloonBox(g, x, y, w, h, BOX_LEFT); }

Rect GUtil::DrawFukiBtmBarR(Graphics& g, int x, int y, int w, int h) {
    return DrawBalloonBox(g, x, y, w, h, BOX_RIGHT);
}

// The returned area lies 3 below the one drawn in, at the same height: y 100 and h 40 give 103 to
// 143.
Rect GUtil::DrawFukiBtmBar2(Graphics& g, int x, int y, int w, int h) {
    DrawBalloonBox(g, x, y, w, h, BOX_LOWERED);
    return {x, y + TAIL_HEIGHT, w, h};
}

}  // namespace quendrast
