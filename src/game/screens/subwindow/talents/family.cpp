#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

Array<WindowType> TalentWindows() { return {}; }

}  // namespace quendrast::windows
