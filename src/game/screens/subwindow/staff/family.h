/*
 * Declares the functions that each build the WindowType of one staff window, grouped by the folder
 * that holds them, together with StaffWindows' sources; family.cpp calls them all to fill its
 * array.
 */
#pragma once

#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

WindowType StaffInfoWindow();
WindowType HiringWindow();
WindowType DismissalWindow();
WindowType StaffTableWindow();
WindowType RecruitListWindow();
WindowType StageStaffChoiceWindow();
WindowType ScoutChoiceWindow();
WindowType ItemUserChoiceWindow();
WindowType TalentGrowthWindow();

// growth/
WindowType TraineeChoiceWindow();
WindowType TrainingMenuWindow();
WindowType TrainingWindow();
WindowType TrainingProgressWindow();
WindowType LevelUpChoiceWindow();
WindowType LevelUpWindow();
WindowType JobChoiceWindow();

// desk/
WindowType ChallengeWindow();
WindowType TechnologyWindow();

}  // namespace quendrast::windows
