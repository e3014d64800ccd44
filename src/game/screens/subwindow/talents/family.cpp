/*
 * Builds the array of the talent windows by calling each maker that the header declares, so a new
 * window must be entered here as well.
 */
#include "game/screens/subwindow/talents/family.h"

namespace quendrast::windows {

Array<WindowType> TalentWindows() {
    return {
        CatalogueWindow(), TalentCardWindow(),   RequestListWindow(), RequestLetterWindow(), RequestResultWindow(),
        NewTalentWindow(), NewSponsorWindow(),   NewLocationWindow(), SponsorBonusWindow(),  NewAgencyWindow(),
        NewRivalsWindow(), LocationListWindow(), ScoutingWindow(),    AgencyWindow(),        IntimacyWindow(),
    };
}

}  // namespace quendrast::windows
