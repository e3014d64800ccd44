#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

Array<WindowType> ResultWindows() { return {}; }

}  // namespace quendrast::windows
