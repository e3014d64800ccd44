#pragma once

#include "core/geometry/rect.h"
#include "game/base.h"

namespace morvo {
class Graphics;
}

namespace quendrast {

class Bangumi;
class GameForm;
class SubForm;

namespace studio {

// Moves the info bar's focus by the up and down keys.
void MoveInfoFocus(GameForm& form);
// Lets the bar glide one tick's way towards its focus.
void SlideInfoBar(GameForm& form);
// The window with the details of a GameForm::INFO_* entry, or null.
Ref<SubForm> MakeInfoWindow(int contentsId);
// The top of what the bar draws: its own, or while it shows a programme on air, that of the balloon over its chart.
int GetInfoBarReach(const GameForm& form);

// Where the scroll bar beside the entries begins, in a row's pixels before the squeeze, which only widens the gap. A
// figure that ends beside it ends here, so that the ink of its last letter, which may reach the end of its width,
// keeps two pixels clear of it at every scale of the window.
constexpr int SCROLL_BAR_LEFT = 233;
constexpr int BESIDE_SCROLL_BAR = SCROLL_BAR_LEFT - 3;

// Where the windows over the studio stand on the bar, in the pixels of its rows. A window's edge would cut a text
// through its letters, so a text that one of them reaches is left out whole.
struct BarCover {
    bool Hides(const RectF& box) const;

    Array<RectF> areas;
    bool everywhere = false;  // a window that has not been drawn yet may stand anywhere
};

// Where the windows over the studio stand, in the pixels of what is drawn `left` right of the present origin.
BarCover FindWindowCover(const GameForm& form, const Graphics& g, int left = 0);

// One entry of the bar as it is drawn. Beside side soft keys the bar is squeezed, and every x with it.
struct InfoRow {
    float X(float x) const { return x * squeeze; }
    // Whether a text or figure with this box stands clear of the windows.
    bool Shows(const RectF& box) const { return !cover.Hides(box); }
    // The box of a line of text in the present font, or of a number of a RESNUM_* sheet, drawn at (x, y) with this
    // anchor. The squeeze narrows them about that point, so their unsqueezed width holds them whole.
    RectF TextBox(const String& text, float x, float y, int anchor) const;
    RectF FittedBox(float x, float y, float width, int anchor) const;
    RectF NumberBox(int sheet, std::int64_t value, float x, float y, int anchor, const String& header = {},
                    const String& footer = {}) const;

    GameForm& form;
    Graphics& g;
    int y;
    float squeeze;
    const BarCover& cover;
};

// Each draws what it is given where it stands clear of the windows over the bar, and otherwise nothing.
void DrawBarString(const InfoRow& row, const String& text, float x, float y, int anchor, int color);
void DrawBarFitted(const InfoRow& row, const String& text, float x, float y, float width, int color, int anchor);
void DrawBarNumber(const InfoRow& row, int sheet, std::int64_t value, float x, float y, int anchor,
                   const String& header = {}, const String& footer = {});

void DrawYearRow(const InfoRow& row);
void DrawProductionRow(const InfoRow& row, const Bangumi& bangumi);
// This one also fits the programme's chart to its points so far.
void DrawBroadcastRow(const InfoRow& row, Bangumi& bangumi);
// What is happening on air, over the chart's current bar. It is drawn outside the bar's clip and squeeze, and stays
// left of `right`, the bar's right end in the row's unsqueezed pixels.
void DrawBroadcastBalloon(const InfoRow& row, const Bangumi& bangumi, int right);

}  // namespace studio
}  // namespace quendrast
