/*
 * Tells whether a regular programme is the one now being remade, and draws a broadcast policy as
 * an icon with an arrow.
 */
#include "game/screens/subwindow/kits/regulars.h"

#include "game/screens/subwindow/kits.h"
#include "game/screens/subwindow/kits/figures.h"

namespace quendrast::windows {

bool IsBeingRemade(const Bangumi& programme) {
    // Compares addresses, so an equal copy would not match.
    return Game().bangumi_ && Game().bangumi_->regularBangumiSaihen_.get() == &programme;
}

void DrawPolicyIcon(Graphics& g, int policy, int x, int middle, float scale) {
    constexpr int ARROW_UP = 11;
    constexpr int ARROW_DOWN = 20;
    constexpr FixedArray ICONS{RESCOM_ICON_SHITYOURITSU, RESCOM_ICON_MONEY, RESCOM_DATA, RESCOM_ICON_FAN};
    if (policy == Bangumi::REGULAR_HOUSOU_HOUSHIN0) return;
    // Policy 0 has returned above, so policy 1 takes ICONS[0] and policy 4 the last entry.
    DrawScaled(g, ComSprite(ICONS[policy - 1]), x, middle, 0, LEFT_MIDDLE, scale);
    const int arrow = policy == Bangumi::REGULAR_HOUSOU_HOUSHIN2 ? ARROW_DOWN : ARROW_UP;
    DrawIcon(g, RESCOM_PARAM_UP_DOWN, x + 18, middle + 4, arrow, RIGHT_MIDDLE);
}

}  // namespace quendrast::windows
