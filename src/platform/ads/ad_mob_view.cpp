/*
 * Keeps the banner handle in one variable of this file, so every AdMobView object acts on the same
 * banner and the static height query needs no object. Constructing a view replaces the handle, and
 * Dispose removes the banner from the device and clears it.
 */
#include "platform/ads/ad_mob_view.h"

#include "core/io/utf8_bytes.h"
#include "graphics/canvas_service.h"
#include "platform/device_call.h"
#include "platform/display_metrics.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"

namespace morvo {
namespace {

constexpr int AD_SIZE_ADAPTIVE = 4;
constexpr float STANDARD_HEIGHT = 50;  // at density 1
constexpr StringView BLANKS = u" \t\r\n";

Ref<host::BannerAd> currentBanner;

int GetDeviceHeight() {
    if (Config::AD_SIZE == AD_SIZE_ADAPTIVE) return currentBanner ? currentBanner->GetAdHeight() : 0;
    // Worked out once, on the first call: density 1.5 gives 75. Unlike the adaptive size, it does
    // not depend on a banner being present.
    static const int standard = ToInt(DisplayMetrics::GetDensity() * STANDARD_HEIGHT);
    return standard;
}

}  // namespace

AdMobView::AdMobView(Ref<host::BannerAd> banner) { currentBanner = std::move(banner); }

void AdMobView::Start() { AdMobPlugin::Start(currentBanner); }

bool AdMobView::IsStart() const { return AdMobPlugin::IsStart(currentBanner); }

bool AdMobView::IsLoad() const { return AdMobPlugin::IsLoad(currentBanner); }

void AdMobView::Dispose() {
    AdMobPlugin::RemoveAdMobView();
    currentBanner = nullptr;
}

int AdMobView::GetAdHeight() { return ToRenderPixels(GetDeviceHeight()); }

void AdMobView::SetAdmobPosition(int position) {
    // Stored before the removal, so that the new position is in place when the banner is made
    // again.
    MorvoPlugin::PutPreference(u"ADMOB_POSITION", ToUtf8Bytes(Concat(position)));
    CanvasService::Get().RemoveBanner();
}

String AdMobView::SelectAdUnitId(const String& ids) {
    if (ids.find(u'@') == String::npos) return ids;
    const StringView tag = Language::Japanese() ? u"@ja" : u"@en";
    // For "@ja A1 @en B2" in English, the tag is found at 7 and the id starts at 11, giving "B2".
    for (auto at = ids.find(tag); at != String::npos; at = ids.find(tag, at + 1)) {
        const auto start = ids.find_first_not_of(BLANKS, at + tag.size());
        // Passes over a tag with nothing behind it, one that runs straight into other characters
        // as in "@japan", and one followed directly by the next tag.
        if (start == String::npos || start == at + tag.size() || ids[start] == u'@') continue;
        // With no blank or "@" behind the id the search yields npos, and substr then stops at the
        // end of the text.
        return ids.substr(start, ids.find_first_of(Concat(BLANKS, u"@"), start) - start);
    }
    return {};
}

}  // namespace morvo
