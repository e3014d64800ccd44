// MorvoPlugin: the screen's size, scale, bars and notch.

#include "host/screen.h"

#include <algorithm>

#include "graphics/application_service.h"
#include "graphics/device.h"
#include "graphics/screen_service.h"
#include "platform/ads/ad_mob_view.h"
#include "platform/device_call.h"
#include "platform/fep_panel.h"
#include "platform/morvo_plugin.h"

namespace morvo {
namespace {

using host::Plugin;
using Extent = Plugin::Extent;

// On a device at this API level or below HasStatusBar is true, so the bar's height and position
// are asked for; above it they are 0, and a Sugo build takes the full screen height as the app's
// height.
constexpr int LAST_API_LEVEL_WITH_STATUS_BAR = 25;
constexpr int LAST_ENGINE_WITHOUT_STATUS_BAR = 529;
constexpr StringView NOTCHED_MODEL = u"CPH1851";
// Compared with width times height, so the same number matches the window upright (1125 x 2436)
// and on its side (2436 x 1125).
constexpr int NOTCHED_EDITOR_PIXELS = 1125 * 2436;
constexpr MorvoPlugin::SafeArea PORTRAIT_SAFE_AREA{0, 44, 0, 34};
constexpr MorvoPlugin::SafeArea LANDSCAPE_SAFE_AREA{44, 0, 44, 21};

// The scale is worked out once a frame for each request.
struct ScaleRequest {
    int width, height, appWidth, appHeight, frame;
    bool operator==(const ScaleRequest&) const = default;
};

struct Scale {
    ScaleRequest request;
    float ratio;
    float base;  // the logical size that would have given 100 percent
};

// Filled by the first GetAppSize outside the editor, turned by UpdateAppSize, measured anew by
// ResetAppSize and emptied by ResetResolution. The editor measures on each call instead of reading
// it.
Cached<Extent> appSize;
Cached<Scale> lastScale;

host::Screen& GetScreen() { return host::Get().GetScreen(); }

Extent ReadScreenSize() {
    return OnUiThread([] { return Extent{GetScreen().GetWidth(), GetScreen().GetHeight()}; });
}

// A square counts as landscape here.
bool IsPortrait(Extent size) { return size.width < size.height; }

bool Fits(Extent area, Extent screen) { return area.width <= screen.width && area.height <= screen.height; }

// While a text panel's keyboard covers part of the screen, the game keeps the size from before it opened. Where no
// keyboard takes room, a change of size while the panel is open is the player's, and the game follows it.
bool IsKeyboardShrinking() { return FepPanel::GetCurrent() && host::Get().GetPlugin().IsScreenShrunkByKeyboard(); }

Extent GetSizeWithoutKeyboard() {
    return OnUiThread([] {
        static std::optional<Extent> last;
        // The static is touched on the UI thread alone, so it needs no lock. The first call has
        // nothing to fall back on and reads the screen even if the keyboard is open. Later, with
        // 1080 x 1920 remembered and the keyboard cutting the screen to 1080 x 1200, the answer
        // stays 1080 x 1920.
        if (!last || !IsKeyboardShrinking()) last = ReadScreenSize();
        return *last;
    });
}

Extent MeasureAppSize() {
    const Extent screen = ReadScreenSize();
    const auto area = AskDevice(std::optional<Extent>(), &Plugin::GetAppSize);
    if (!area) return screen;
    // Such a build takes the plugin's width but the screen's own height.
    const bool fillsHeight =
        Config::BUILD_TYPE == Config::BUILDTYPE_SUGO && MorvoPlugin::GetSDK() > LAST_API_LEVEL_WITH_STATUS_BAR;
    return {ToRenderPixels(area->width), fillsHeight ? screen.height : ToRenderPixels(area->height)};
}

// The editor's window is resized without notice.
Extent GetAppSize() { return Config::ENGINE_EDITOR ? MeasureAppSize() : appSize.Get(MeasureAppSize); }

bool HasStatusBar() { return Config::IsDeviceBuild() && MorvoPlugin::GetSDK() <= LAST_API_LEVEL_WITH_STATUS_BAR; }

// Multiplies before it divides, and divides as float, so fractions survive: 1770 of 1920 gives
// 92.1875.
float Percent(int part, float whole) { return static_cast<float>(part * 100) / whole; }

float MeasureScale(const ScaleRequest& request) {
    const int length = Config::LANDSCAPE_GAME ? request.height : request.width;
    const auto last = lastScale.Peek();
    // With the keyboard open the app area no longer tells the scale, so the length is measured
    // against the stored base: base 720 and length 360 give 50. Nothing is stored on this path,
    // which keeps the base from before the keyboard for the next call.
    if (IsKeyboardShrinking() && last && last->base > 0) return Percent(length, last->base);

    const int bannerHeight = Config::IsDeviceBuild() && Config::ADMOB_ENABLE ? AdMobView::GetAdHeight() : 0;
    // The tighter direction wins. For a request of 1080 x 1920, an app area of the same size and a
    // banner of 150, the width gives 100 and the height 1770 / 1920, so the ratio is 92.1875. In a
    // portrait game the base is then 1080 * 100 / 92.1875, about 1171.5.
    const float ratio = std::min(Percent(request.appWidth, static_cast<float>(request.width)),
                                 Percent(request.appHeight - bannerHeight, static_cast<float>(request.height)));
    lastScale.Set(Scale{request, ratio, Percent(length, ratio)});
    return ratio;
}

}  // namespace

int MorvoPlugin::GetWidth() { return GetSizeWithoutKeyboard().width; }

int MorvoPlugin::GetHeight() { return GetSizeWithoutKeyboard().height; }

int MorvoPlugin::GetAppWidth() { return GetAppSize().width; }

int MorvoPlugin::GetAppHeight() { return GetAppSize().height; }

float MorvoPlugin::GetScaleRatio(int width, int height) {
    const Extent area = GetAppSize();
    // The frame number is part of the request, so a repeated call within a frame is answered from
    // lastScale, and the next frame measures again even if no size has changed.
    const ScaleRequest request{width, height, area.width, area.height, ApplicationService::Get().GetTotalFrames()};
    if (const auto last = lastScale.Peek(); last && last->request == request) return last->ratio;
    return OnUiThread([&] { return MeasureScale(request); });
}

void MorvoPlugin::UpdateAppSize() {
    // An area that fits the screen as it stands has turned with it already: a game may stand upright in the middle of
    // a square screen.
    const auto size = appSize.Peek();
    const Extent screen = ReadScreenSize();
    // With 1080 x 1920 cached and the screen now 1920 x 1080, the height of 1920 no longer fits
    // and the sides are swapped. On a 2000 x 2000 screen the same area fits and stays. An empty
    // cache is left for GetAppSize to fill.
    if (size && IsPortrait(*size) != IsPortrait(screen) && !Fits(*size, screen)) {
        appSize.Set(Extent{size->height, size->width});
    }
}

void MorvoPlugin::ResetAppSize() { appSize.Set(MeasureAppSize()); }

// Unlike ResetAppSize this does not measure at once, but leaves that to the next reader.
void MorvoPlugin::ResetResolution() { appSize.Set(std::nullopt); }

int MorvoPlugin::GetSystemBarHeight() {
    // Asked for once and kept while the process runs.
    static Cached<int> height;
    return height.Get([] { return ToRenderPixels(AskDevice(0, &Plugin::GetSystemBarHeight)); });
}

int MorvoPlugin::GetStatusBarHeight() {
    if (!HasStatusBar() || GetEngineVarsion() <= LAST_ENGINE_WITHOUT_STATUS_BAR) return 0;
    // Asked for on each call, unlike the position, and a negative answer becomes 0.
    return std::max(0, ToRenderPixels(CallPlugin(&Plugin::GetStatusBarHeight)));
}

int MorvoPlugin::GetStatusBarPosition() {
    static Cached<int> position;
    return HasStatusBar() ? position.Get([] { return CallPlugin(&Plugin::GetStatusBarPosition); }) : 0;
}

void MorvoPlugin::Fullscreen(bool enable) {
    if (Config::FULLSCREEN) return;  // such a build never leaves full screen
    // The screen and the device's side are switched in one step on the UI thread.
    OnUiThread([&] {
        GetScreen().SetFullscreen(enable);
        TellDevice(&Plugin::Fullscreen, enable);
    });
}

bool MorvoPlugin::IsFullscreen() {
    return OnUiThread([] { return GetScreen().IsFullscreen(); });
}

Size MorvoPlugin::GetSteamScreenSize() {
    const auto [width, height] = ReadScreenSize();
    // Keeps the picture between 4:3 and 5:2. A limited 3440 x 1080 screen is cut to 2700 x 1080;
    // 1280 x 1080 is narrower than 1440, so its height drops to 960; 1920 x 1080 passes unchanged.
    const int widest = height * 250 / 100;
    if (width > widest && ApplicationService::Get().IsScreenLimited()) return Size(widest, height);
    return width < height * 100 / 75 ? Size(width, width * 75 / 100) : Size(width, height);
}

bool MorvoPlugin::IsBezelless() {
    // A device is recognised by its model name, the editor by the size of its window, and there
    // not while the screen is being captured.
    if (!Config::ENGINE_EDITOR) return GetModel() == NOTCHED_MODEL;
    const Extent screen = ReadScreenSize();
    const bool capturing = ScreenService::Get().IsCapturingScreen();
    return screen.width * screen.height == NOTCHED_EDITOR_PIXELS && !capturing;
}

Alignment MorvoPlugin::GetSensorHousing() {
    if (!IsBezelless()) return Alignment::None;
    const Extent screen = ReadScreenSize();
    // Upright or square, the notch is at the top. On its side the screen may be turned either way,
    // so the editor uses its own setting and a device is asked.
    if (screen.width <= screen.height) return Alignment::Top;
    if (Config::ENGINE_EDITOR) return sensorHousingAlignment_;
    return CallPlugin(&Plugin::IsTopEdgeOnTheLeft) ? Alignment::Left : Alignment::Right;
}

std::optional<MorvoPlugin::SafeArea> MorvoPlugin::GetSafeArea(bool /*asymmetrical*/) {
    // No value means that there is no notch to avoid, which callers must tell apart from an area
    // of zeros.
    if (!IsBezelless()) return std::nullopt;
    return IsPortrait(ReadScreenSize()) ? PORTRAIT_SAFE_AREA : LANDSCAPE_SAFE_AREA;
}

}  // namespace morvo
