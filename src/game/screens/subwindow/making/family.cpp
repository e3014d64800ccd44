#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

Array<WindowType> MakingWindows() { return {}; }

}  // namespace quendrast::windows
