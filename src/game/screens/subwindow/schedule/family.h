/*
 * Declares one maker function for each window of the group, each returning by value the WindowType
 * that ScheduleWindows puts in its array.
 */
#pragma once

#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

WindowType TimetableWindow();
WindowType SlotPickerWindow();
WindowType SlotAnnouncementWindow();
WindowType BackNumberListWindow();
WindowType SlotCandidateListWindow();
WindowType ReorganisationWindow();
WindowType PolicyWindow();
WindowType NotableTalentsWindow();
WindowType RatingsWinWindow();
WindowType TrendWindow();

}  // namespace quendrast::windows
