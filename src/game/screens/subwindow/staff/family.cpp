#include "game/screens/subwindow/staff/family.h"

namespace quendrast::windows {

Array<WindowType> StaffWindows() { return {StageStaffChoiceWindow(), TalentGrowthWindow()}; }

}  // namespace quendrast::windows
