#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

Array<WindowType> CompanyWindows() { return {}; }

}  // namespace quendrast::windows
