/*
 * Declares the makers of the result windows, each returning its WindowType by value, for
 * ResultWindows to gather into one array.
 */
#pragma once

#include "game/screens/subwindow/window_type.h"

namespace quendrast::windows {

WindowType PairingVerdictWindow();
WindowType SetVerdictWindow();
WindowType SocialFeedWindow();
WindowType ProgressWindow();
WindowType CompletionWindow();
WindowType ReviewWindow();
WindowType BroadcastResultWindow();
WindowType BackNumberInfoWindow();
WindowType SlotOfferWindow();
WindowType RegularInfoWindow();

}  // namespace quendrast::windows
