#pragma once

#include <optional>

#include "platform/ads/ad_mob_plugin.h"

namespace morvo {

class Graphics;

// One full-screen advertisement. Load and Show block, so a worker calls them while the UI thread draws the overlay.
class InterstitialAd {
public:
    enum class State { None = -1, Load = 0, Loaded = 1, Show = 2, Close = 3, Error = 10 };

    static constexpr int COUNTDOWN_MILISECOND = 3000;

    InterstitialAd() { SetEnabledCountDown(true); }

    void SetAdUnitId(const String& ids);
    void SetEnabledCountDown(bool enable);
    // Whether the device took the request, even if the advertisement has not arrived.
    bool Load();
    void Show();
    State GetState() const;
    bool IsLoaded() const;
    void Dispose();

    static void DisableShowLoading();
    // The count-down or the "loading" box, when one is due.
    static void DrawLoading(Graphics& g);

private:
    void WaitForLoad() const;

    std::optional<String> adUnitId_;
    Ref<host::Interstitial> object_;
};

}  // namespace morvo
