/*
 * Lets a balloon into its slot only if it passes the priority check against the one still showing;
 * expired balloons are emptied first, so they no longer count.
 */
#include "game/sim/balloons.h"

#include "game/sim/support.h"

namespace quendrast {

bool Balloons::OfferBalloon(int id, int time, bool draw) {
    if (drawFukidashiTime_ >= drawFukidashiTimeMax_) drawFukidashiNo_ = -1;
    if (fukidashiTime_ >= fukidashiTimeMax_) fukidashiNo_ = -1;

    int& shown = draw ? drawFukidashiNo_ : fukidashiNo_;
    if (!AppData::CheckFukidashiPriority(id, shown)) return false;
    shown = id;
    (draw ? drawFukidashiTime_ : fukidashiTime_) = 0;
    (draw ? drawFukidashiTimeMax_ : fukidashiTimeMax_) = time;
    return true;
}

}  // namespace quendrast
