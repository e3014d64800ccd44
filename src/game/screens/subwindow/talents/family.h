/*
 * Declares the makers of the talent windows, each of which returns the description of one window,
 * so that TalentWindows can gather them from the files that define them.
 */
#pragma once

#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

WindowType CatalogueWindow();
WindowType TalentCardWindow();
WindowType RequestListWindow();
WindowType RequestLetterWindow();
WindowType RequestResultWindow();
WindowType NewTalentWindow();
WindowType NewSponsorWindow();
WindowType NewLocationWindow();
WindowType SponsorBonusWindow();
WindowType NewAgencyWindow();
WindowType NewRivalsWindow();
WindowType LocationListWindow();
WindowType ScoutingWindow();
WindowType AgencyWindow();
WindowType IntimacyWindow();

}  // namespace quendrast::windows
