#pragma once

#include "core/base.h"

namespace morvo {

// Reports page views to a web-analytics collector. Hits wait in a queue that survives restarts, and one thread sends
// them in order. While the setting "analytics.collector" is empty, nothing leaves the machine.
class AnalyticsTracker {
public:
    // Restores the queue, or on the very first start queues the install hit. Until then the tracker ignores all calls.
    static void Setup();
    // Back to before Setup: the hits in memory are forgotten, the stored ones stay. No hit may be on its way.
    static void Finish();
    // Queues a view of the page made of these segments, under the package name if `packageName` is set.
    static void TrackPageView(bool packageName, const String& propertyId, const Array<String>& segments);
    static void DispatchPageView();

    // The properties that language packs and the game itself report to.
    static String GetLanguagePackPropertyId();
    static String GetGamePropertyId();

    // Percent-encodes all but the unreserved characters of a URI.
    static String Encode(StringView text);
    static String GetApplicationName();
    static String MakeClientId();
};

}  // namespace morvo
