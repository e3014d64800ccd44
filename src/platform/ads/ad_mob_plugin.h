#pragma once

#include "core/base.h"

namespace morvo {

namespace host {
class BannerAd;
class Interstitial;
}  // namespace host

// The device's banner and interstitial advertisements. A null handle means that the device made none.
class AdMobPlugin {
public:
    static inline int AdSize = 0;  // of the last banner asked for

    static void SetWeakOmit(bool flag) { weakOmit_ = flag; }
    static void ResetAdMobView() {}

    static Ref<host::BannerAd> CreateAdMobView(int adSize, const String& adUnitId, int location);
    // The device has one banner at most.
    static void RemoveAdMobView();
    static void Start(const Ref<host::BannerAd>& banner);
    static bool IsStart(const Ref<host::BannerAd>& banner);
    static bool IsLoad(const Ref<host::BannerAd>& banner);

    static Ref<host::Interstitial> LoadInterstitialAd(const String& adUnitId);
    static int GetInterstitialAdState(const Ref<host::Interstitial>& ad);
    static void ShowInterstitialAd(const Ref<host::Interstitial>& ad);

private:
    static inline bool weakOmit_ = false;
};

}  // namespace morvo
