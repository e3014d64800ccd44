#pragma once

// What an opener of the station overview fills in.

#include "game/base.h"

namespace quendrast::windows {

// Its page_.
enum OverviewPage { OVERVIEW_SUMMARY, OVERVIEW_FANS, OVERVIEW_ACCOUNTS, OVERVIEW_PAGES };
// Its arg1_, for a look that does not offer to rename the station.
inline constexpr int OVERVIEW_READ_ONLY = 1;

}  // namespace quendrast::windows
