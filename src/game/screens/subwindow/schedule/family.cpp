/*
 * Gathers the windows of this group into one array, calling each maker function afresh every time
 * the array is asked for.
 */
#include "game/screens/subwindow/schedule/family.h"

namespace quendrast::windows {

Array<WindowType> ScheduleWindows() {
    return {
        TimetableWindow(),         SlotPickerWindow(),     SlotAnnouncementWindow(), BackNumberListWindow(),
        SlotCandidateListWindow(), ReorganisationWindow(), PolicyWindow(),           NotableTalentsWindow(),
        RatingsWinWindow(),        TrendWindow(),
    };
}

}  // namespace quendrast::windows
