#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

Array<WindowType> StaffWindows() { return {}; }

}  // namespace quendrast::windows
