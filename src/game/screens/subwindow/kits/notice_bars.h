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

// How a window with a floating bar stands over the studio, its pictures between `top` and `bottom` (where the bar
// begins) as the origin `originY` puts them. On an upright view it rises until the bar stands clear of what the info
// bar draws, but not over the research points under the top bar. Where it cannot rise so far, or where the bar runs
// along the bottom of a view that is not upright, it stands on the info bar, which makes way.
struct StandingOverStudio {
    int lift = 0;
    bool coversInfoBar = false;
};
StandingOverStudio FitOverInfoBar(const SubForm& form, int originY, int top, int bottom);

}  // namespace quendrast::windows
