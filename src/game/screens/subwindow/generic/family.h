#pragma once

#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

// Messages sit a little lower over the studio screen than other windows.
inline constexpr int MESSAGE_OFFSET_Y = 19;

WindowType TalkWindow();
WindowType DialogWindow();
WindowType SaveWindow();
WindowType WaitWindow();
WindowType CutInWindow();
WindowType NewsWindow();
WindowType FanLetterWindow();
WindowType SettingsWindow();
WindowType ManualWindow();
WindowType SaveSlotMenu();
WindowType MainMenu();

}  // namespace quendrast::windows
