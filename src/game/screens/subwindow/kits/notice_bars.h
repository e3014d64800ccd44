#pragma once

// The bars under some windows. They show only while their window is on top.

#include "game/data/fwd.h"
#include "game/screens/subwindow/kits/drawing.h"

namespace quendrast::windows {

// What a programme of these parts costs; each may be missing. A cast id of -1 counts nothing.
int GetPlanCost(Ptr<const GenruData> genru, Ptr<const ThemeData> theme, Ptr<const RokehanData> rokehan,
                const Array<int>& cast);

// While planning. A list shows the cost with the entry under its cursor in place of the present choice.
void DrawCostNotice(Graphics& g, const SubForm& form, const Window& window, int cost);
// How many more things the merchant will sell, after `bought` of them.
void DrawShopNotice(Graphics& g, const SubForm& form, const Window& window, int bought);
// Whether the item can be used now; it may be null.
void DrawItemNotice(Graphics& g, const SubForm& form, const Window& window, Ptr<const ItemData> item);
// What a trophy does, or how to win it. Without an award the bar is blank.
void DrawAwardNotice(Graphics& g, const SubForm& form, const Window& window, Ptr<const AwardData> award);
// What a place in the trend ranking means; absent while the programme is still climbing.
void DrawTrendNotice(Graphics& g, const SubForm& form, const Window& window, std::optional<int> rank);
// How far a window over the studio on an upright view, between `top` and `bottom` as its origin puts them, rises so
// that the bar floating under it stands clear of the studio's info bar, which names what is on air; it rises no higher
// than the top bar allows.
int LiftOverInfoBar(const Graphics& g, const SubForm& form, int top, int bottom);

}  // namespace quendrast::windows
