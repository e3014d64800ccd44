/*
 * Collects the window types of the staff screens in one array by calling the function that makes
 * each, so a new staff window has to be added here to be part of it.
 */
#include "game/screens/subwindow/staff/family.h"

namespace quendrast::windows {

Array<WindowType> StaffWindows() {
    return {
        StaffInfoWindow(),        HiringWindow(),           DismissalWindow(),    StaffTableWindow(),
        RecruitListWindow(),      StageStaffChoiceWindow(), ScoutChoiceWindow(),  ItemUserChoiceWindow(),
        TalentGrowthWindow(),     TraineeChoiceWindow(),    TrainingMenuWindow(), TrainingWindow(),
        TrainingProgressWindow(), LevelUpChoiceWindow(),    LevelUpWindow(),      JobChoiceWindow(),
        ChallengeWindow(),        TechnologyWindow(),
    };
}

}  // namespace quendrast::windows
