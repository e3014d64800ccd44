#pragma once

#include "platform/ads/ad_mob_plugin.h"

namespace morvo {

// The one banner advertisement, and the room that the layout leaves for it. UI thread only.
class AdMobView {
public:
    explicit AdMobView(Ref<host::BannerAd> banner);

    void Start();
    bool IsStart() const;
    bool IsLoad() const;
    void Dispose();

    // In pixels of the rendering resolution.
    static int GetAdHeight();
    // Removes the banner, which the canvas then makes again at the new position.
    static void SetAdmobPosition(int position);
    // One id of "@ja ID @en ID", by the current language. A text without "@" is the id itself.
    static String SelectAdUnitId(const String& ids);
};

}  // namespace morvo
