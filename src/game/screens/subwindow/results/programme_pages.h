#pragma once

// The pages of information on a programme. A window lists its pages in bangumiPageInfo_, and select_ is the one on
// show.

#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast {
class Bangumi;
}

namespace quendrast::windows {

inline constexpr int BANGUMIPAGE_MAIN = 0;         // parameters
inline constexpr int BANGUMIPAGE_BACKNUMBER = 1;   // ratings and money of its broadcast
inline constexpr int BANGUMIPAGE_REGULAR0 = 3;     // how it does in its slot
inline constexpr int BANGUMIPAGE_REGULAR1 = 4;     // what a slot would cost
inline constexpr int BANGUMIPAGE_REGULAR_FAN = 5;  // who watches in its slot

int GetShownPage(const SubForm& form);
// It is in a regular slot, or was.
bool HasHadSlot(const Bangumi& programme);

// Everything but the footer. `slot` is the time slot that the genre is rated for, if any.
Window DrawProgrammePage(Graphics& g, SubForm& form, const String& title, int slot = -1);

// What stands in the lower part of each page, from `top` down (programme_figures.cpp).
void DrawBroadcastFigures(Graphics& g, const Edges& box, int top, const Bangumi& programme);
void DrawSlotFigures(Graphics& g, const Edges& box, int top, const Bangumi& programme);
void DrawSlotOffer(Graphics& g, const Edges& box, int top, const Bangumi& programme);
// This page fills the whole window.
void DrawBangumiFan(Graphics& g, const Window& window, const Bangumi& programme);

}  // namespace quendrast::windows
