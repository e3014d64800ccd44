#pragma once

#include "game/base.h"

namespace quendrast {

// Counts views of the game's screens through the framework's tracker. A page is named by the parts of its path.
struct GameAnalyticsTracker {
    // Under the property id of the setting "analytics.game_property".
    static void TrackPageView(bool packageName, const Array<String>& parts);
    static void TrackPageViewId(bool packageName, const String& propertyId, const Array<String>& parts);
    // The tracker sends on its own thread, so there is never anything to flush.
    static void DispatchPageView() {}
};

}  // namespace quendrast
