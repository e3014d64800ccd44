/*
 * Gathers the windows for making a programme into one array, calling each function that family.h
 * declares once.
 */
#include "game/screens/subwindow/making/family.h"

namespace quendrast::windows {

Array<WindowType> MakingWindows() {
    return {
        PlanWindow(),      GenruListWindow(), ThemeListWindow(), HostListWindow(),  VtrListWindow(), WorkWindow(),
        SetChoiceWindow(), SetListWindow(),   SetOfferWindow(),  SetDetailWindow(), CastingWindow(), CastRevealWindow(),
    };
}

}  // namespace quendrast::windows
