#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

Array<WindowType> ScheduleWindows() { return {}; }

}  // namespace quendrast::windows
