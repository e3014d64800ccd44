/*
 * Declares the functions that each build the WindowType of one window for making a programme;
 * MakingWindows collects what they return.
 */
#pragma once

#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

WindowType PlanWindow();
WindowType GenruListWindow();
WindowType ThemeListWindow();
WindowType HostListWindow();
WindowType VtrListWindow();
WindowType WorkWindow();
WindowType SetChoiceWindow();
WindowType SetListWindow();
WindowType SetOfferWindow();
WindowType SetDetailWindow();
WindowType CastingWindow();
WindowType CastRevealWindow();

}  // namespace quendrast::windows
