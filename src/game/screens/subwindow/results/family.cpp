/*
 * Gathers the result windows into one array by calling the maker of each, so a new window has to
 * be added here too.
 */
#include "game/screens/subwindow/results/family.h"

namespace quendrast::windows {

Array<WindowType> ResultWindows() {
    return {
        PairingVerdictWindow(), SetVerdictWindow(),      SocialFeedWindow(),     ProgressWindow(),  CompletionWindow(),
        ReviewWindow(),         BroadcastResultWindow(), BackNumberInfoWindow(), SlotOfferWindow(), RegularInfoWindow(),
    };
}

}  // namespace quendrast::windows
