#pragma once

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

// One entry of the bar as it is drawn. Beside side soft keys the bar is squeezed, and every x with it.
struct InfoRow {
    float X(float x) const { return x * squeeze; }

    GameForm& form;
    Graphics& g;
    int y;
    float squeeze;
};

void DrawYearRow(const InfoRow& row);
void DrawProductionRow(const InfoRow& row, const Bangumi& bangumi);
// This one also fits the programme's chart to its points so far.
void DrawBroadcastRow(const InfoRow& row, Bangumi& bangumi);
// What is happening on air, over the chart's current bar. It is drawn outside the bar's clip and squeeze, and stays
// left of `right`, the bar's right end in the row's unsqueezed pixels.
void DrawBroadcastBalloon(const InfoRow& row, const Bangumi& bangumi, int right);

}  // namespace studio
}  // namespace quendrast
