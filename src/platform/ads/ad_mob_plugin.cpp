/*
 * Passes advertisement requests on to the device's plugin. Those that return something hand
 * AskDevice a fallback answer as well: a null handle, false or -1. Once a banner or interstitial
 * exists, the calls go to that handle, and the plugin argument of the lambda is left unused.
 */
#include "platform/ads/ad_mob_plugin.h"

#include "core/log.h"
#include "host/screen.h"
#include "platform/device_call.h"
#include "platform/morvo_plugin.h"

namespace morvo {

using host::Plugin;

Ref<host::BannerAd> AdMobPlugin::CreateAdMobView(int adSize, const String& adUnitId, int location) {
    if (Config::PRINT) Log::Info(Concat(u"AdMobPlugin CreateAdMobView(", adUnitId, u")"));
    // Set before the device is asked, so it holds the requested size even when no banner comes
    // back.
    AdSize = adSize;
    return AskDevice(Ref<host::BannerAd>(), [&](Plugin& plugin) {
        // The canvas reads this back, to notice that the banner was made for another height.
        MorvoPlugin::SetParam(u"ADMOB_SCREEN_HEIGHT", Concat(host::Get().GetScreen().GetHeight()));
        return plugin.CreateBanner(adSize, adUnitId, Config::FULLSCREEN, location);
    });
}

void AdMobPlugin::RemoveAdMobView() { TellDevice(&Plugin::RemoveBanner); }

void AdMobPlugin::Start(const Ref<host::BannerAd>& banner) {
    TellDevice([&](Plugin&) { banner->Start(); });
}

bool AdMobPlugin::IsStart(const Ref<host::BannerAd>& banner) {
    return AskDevice(false, [&](Plugin&) { return banner->IsStart(); });
}

bool AdMobPlugin::IsLoad(const Ref<host::BannerAd>& banner) {
    return AskDevice(false, [&](Plugin&) { return banner->IsLoad(); });
}

Ref<host::Interstitial> AdMobPlugin::LoadInterstitialAd(const String& adUnitId) {
    try {
        // A standard exception ends up as the same null handle as a device without advertisements,
        // so callers have one case to test.
        return AskDevice(Ref<host::Interstitial>(), &Plugin::StartInterstitial, adUnitId);
    } catch (const std::exception&) {
        return nullptr;  // the game goes on without the advertisement
    }
}

int AdMobPlugin::GetInterstitialAdState(const Ref<host::Interstitial>& ad) {
    // The fallback -1 has the value of InterstitialAd::State::None, to which GetState casts it, so
    // the two must stay equal.
    return AskDevice(-1, [&](Plugin&) { return ad->GetState(); });
}

void AdMobPlugin::ShowInterstitialAd(const Ref<host::Interstitial>& ad) {
    TellDevice([&](Plugin&) { ad->Show(); });
}

}  // namespace morvo
