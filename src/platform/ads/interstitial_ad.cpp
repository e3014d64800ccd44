/*
 * Takes an advertisement from request to close by polling its state on the calling thread, while
 * DrawLoading paints from the atomics below. The order is SetAdUnitId, Load, Show; Show waits for
 * loading again, runs the count-down, then blocks while the advertisement is up and finally drops
 * the handle. The overlay flags belong to the file and not to an object, so all instances share
 * them, and constructing one switches the count-down on for all.
 */
#include "platform/ads/interstitial_ad.h"

#include <algorithm>
#include <atomic>

#include "core/jsystem.h"
#include "core/jthread.h"
#include "graphics/application_service.h"
#include "graphics/canvas_service.h"
#include "graphics/graphics.h"
#include "graphics/scopes.h"
#include "graphics/screen_region.h"
#include "host/host.h"
#include "host/screen.h"
#include "platform/ads/ad_mob_view.h"
#include "text/font.h"
#include "text/language.h"

namespace morvo {
namespace {

constexpr int POLL_MILLIS = 10;
constexpr int LOAD_TIMEOUT_MILLIS = 20'000;
constexpr int DOT_MILLIS = 200;
constexpr int BOX_COLOR = Graphics::GetColorOfRGB(0, 0, 0, 128);
constexpr int TEXT_COLOR = Graphics::GetColorOfRGB(255, 255, 255);

// Written by the worker that waits, read by the paint pass.
std::atomic<bool> showLoading = false;
std::atomic<bool> showCountDown = false;
std::atomic<bool> countDownEnabled = false;
std::atomic<std::int64_t> countDownBegin = 0;

// The scale is a percentage: at 150, 1080 screen pixels become 720 units. Needed because
// DrawLoading has already scaled the graphics by the same ratio.
float ToLogical(int screenPixels, float scale) { return static_cast<float>(screenPixels) * 100 / scale; }

// In the lower right corner of the game's surface.
void DrawCountDown(Graphics& g, float scale) {
    constexpr float HEIGHT = 17;
    const FontScope font(g, 9);
    const std::int64_t millisLeft =
        countDownBegin + InterstitialAd::COUNTDOWN_MILISECOND - JSystem::CurrentTimeMillis();
    // The added second makes a started second count in full: 2,999 ms left reads 3 and 999 ms
    // reads 1. The lower bound keeps a late paint from showing a negative number.
    const String text = Language::LT(u"広告まで <0>秒", std::max<std::int64_t>(0, (millisLeft + 1000) / 1000));

    const host::Screen& screen = host::Get().GetScreen();
    const Ptr<ScreenRegion> surface = CanvasService::Get().GetFirstSurface();
    const int bottom = surface ? surface->GetScreenRect().GetBottom() : screen.GetHeight();
    const float width = static_cast<float>(g.StringWidth(text) + 20);
    // The box reaches 10 units past the right edge of the screen. For a text 80 wide the box is
    // 100 wide and starts 90 before the edge, so the text has 5 units free on either side.
    const float x = ToLogical(screen.GetWidth(), scale) - width + 10;
    const float y = ToLogical(bottom, scale) - HEIGHT - 5;
    g.FillRect(x, y, width, HEIGHT, BOX_COLOR);
    g.SetColor(TEXT_COLOR);
    g.DrawRect2(x, y, width, HEIGHT);
    g.DrawString(text, x + 5, y + 4);
}

// In the middle of the screen, sized for three dots so that it holds still.
void DrawLoadingBox(Graphics& g, float scale) {
    const FontScope font(g, 10);
    const String text = Language::LT(u"広告読み込み中");
    const int width = g.StringWidth(text + u"...");
    const int height = g.GetFont().GetHeight();

    const host::Screen& screen = host::Get().GetScreen();
    const float x = ToLogical(screen.GetWidth(), scale) / 2 - width / 2;
    const float y = ToLogical(screen.GetHeight(), scale) / 2 - height / 2;
    g.FillRect(x - 12, y - 2, width + 24, height + 4, BOX_COLOR);
    g.SetColor(TEXT_COLOR);
    g.DrawRect2(x - 13, y - 3, width + 26, height + 6);
    // The dots run from none to three and start over every 800 ms; at 450 ms there are two.
    g.DrawString(text + String(JSystem::CurrentTimeMillis() / DOT_MILLIS % 4, u'.'), x, y);
}

}  // namespace

void InterstitialAd::SetAdUnitId(const String& ids) { adUnitId_ = AdMobView::SelectAdUnitId(ids); }

void InterstitialAd::SetEnabledCountDown(bool enable) { countDownEnabled = enable; }

bool InterstitialAd::Load() {
    if (!adUnitId_) throw ArgumentException(u"広告IDが未設定");
    object_ = AdMobPlugin::LoadInterstitialAd(*adUnitId_);
    // Returns at once for a null handle, whose state is None. Neither a timeout nor the Error
    // state clears the handle, so IsLoaded is what tells whether the advertisement is there.
    WaitForLoad();
    return object_ != nullptr;
}

void InterstitialAd::Show() {
    WaitForLoad();
    if (!object_) return;
    // Drops the handle on every way out from here, exceptions included, so another Show needs a
    // new Load first.
    const ScopeExit dispose([&] { Dispose(); });
    if (countDownEnabled) {
        // Set before the flag is raised, so that the paint pass does not count from an earlier
        // start.
        countDownBegin = JSystem::CurrentTimeMillis();
        showCountDown = true;
        while (JSystem::CurrentTimeMillis() - countDownBegin < COUNTDOWN_MILISECOND) JThread::Sleep(POLL_MILLIS);
        showCountDown = false;
    }
    AdMobPlugin::ShowInterstitialAd(object_);
    while (GetState() == State::Show) JThread::Sleep(POLL_MILLIS);
}

InterstitialAd::State InterstitialAd::GetState() const {
    // The device's state numbers are cast unchanged, so the values of State must match them.
    return object_ ? static_cast<State>(AdMobPlugin::GetInterstitialAdState(object_)) : State::None;
}

bool InterstitialAd::IsLoaded() const {
    const State state = GetState();
    // An advertisement on screen still counts as loaded; a closed or failed one does not.
    return state == State::Loaded || state == State::Show;
}

void InterstitialAd::Dispose() {
    showLoading = false;
    showCountDown = false;
    object_ = nullptr;
}

void InterstitialAd::DisableShowLoading() { showLoading = false; }

void InterstitialAd::DrawLoading(Graphics& g) {
    // The count-down takes precedence when both overlays are due.
    const bool counting = countDownEnabled && showCountDown;
    if (!counting && !showLoading) return;
    try {
        const float scale = ApplicationService::Get().RunningScaleRatio();
        g.Scale(scale);
        counting ? DrawCountDown(g, scale) : DrawLoadingBox(g, scale);
    } catch (const std::exception& error) {
        // A failure to draw the overlay is noted here and does not reach the rest of the paint
        // pass.
        Faults::Note(error);
    }
}

void InterstitialAd::WaitForLoad() const {
    // Set up before the flag is raised, so the box disappears however the wait ends.
    const ScopeExit hide(DisableShowLoading);
    // An advertisement that is already loaded shows no box.
    showLoading = GetState() == State::Load;
    const std::int64_t deadline = JSystem::CurrentTimeMillis() + LOAD_TIMEOUT_MILLIS;
    while (GetState() == State::Load && JSystem::CurrentTimeMillis() < deadline) JThread::Sleep(POLL_MILLIS);
}

}  // namespace morvo
