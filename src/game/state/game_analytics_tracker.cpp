/*
 * Joins the parts of a page name into one path and reports it, by default under the game's own
 * property id.
 */
#include "game/state/game_analytics_tracker.h"

#include "platform/services/analytics_tracker.h"

namespace quendrast {

void GameAnalyticsTracker::TrackPageView(bool packageName, const Array<String>& parts) {
    TrackPageViewId(packageName, AnalyticsTracker::GetGamePropertyId(), parts);
}

void GameAnalyticsTracker::TrackPageViewId(bool packageName, const String& propertyId, const Array<String>& parts) {
    String path;
    // Parts "a" and "b" give "a/b"; no parts give an empty path.
    for (int i = 0; i < parts.Size(); i++) path += (i > 0 ? u"/" : u"") + parts[i];
    AnalyticsTracker::TrackPageView(packageName, propertyId, {path});
}

}  // namespace quendrast
