// The screen's measures, vibration, text input and the advertising banner.

#include "core/math/numbers.h"
#include "graphics/engine_util.h"
#include "platform/ads/ad_mob_plugin.h"
#include "platform/ads/ad_mob_view.h"
#include "platform/morvo_plugin.h"
#include "shell/canvas.h"
#include "shell/forms_access.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"

namespace morvo {
namespace {

constexpr int SHORT_VIBRATION_MS = 100;

bool WasBannerMadeForAnotherScreen() {
    if (Config::APPLI_TYPE != Config::APPLITYPE_ANDROID || !EngineUtil::CheckEngineVersion(u"2018.1.0")) return false;
    // A missing height counts as empty, and the banner is then taken to fit.
    const String height = MorvoPlugin::GetParam(u"ADMOB_SCREEN_HEIGHT").value_or(u"");
    return !height.empty() && JInteger::ParseInt(height) != HostScreen().GetHeight();
}

}  // namespace

int Canvas::GetWidth() const { return MorvoPlugin::GetWidth(); }

int Canvas::GetHeight() const {
    // The ratio is the height as a percentage of the width: 16 by 9 is stored as 56.25, and a
    // width of 1920 gives 1080. The small addition keeps a float product just below a whole number
    // from losing a pixel.
    return aspectRatio_ ? ToInt(*aspectRatio_ * GetWidth() / 100 + 0.01f) : MorvoPlugin::GetHeight();
}

void Canvas::SetAspectRatio(int width, int height) { aspectRatio_ = static_cast<float>(height) * 100 / width; }

int Canvas::GetStatusBarHeight() const { return MorvoPlugin::GetStatusBarHeight(); }

int Canvas::GetStatusBarPosition() const { return MorvoPlugin::GetStatusBarPosition(); }

bool Canvas::IsFullscreen() const { return MorvoPlugin::IsFullscreen(); }

void Canvas::Fullscreen(bool enable) {
    // A request made during a capture is dropped, not kept for later.
    if (!IsCapturingScreen()) MorvoPlugin::Fullscreen(enable);
}

void Canvas::Vibrator(bool flag) {
    // False does nothing; it does not stop a vibration that is running.
    if (flag) Vibrator(SHORT_VIBRATION_MS);
}

void Canvas::Vibrator(std::int64_t ms) { Vibrator(Array<std::int64_t>{0, ms}); }

void Canvas::Vibrator(const Array<std::int64_t>& pattern) { MorvoPlugin::Vibrator(pattern); }

String Canvas::ImeOnBlock(const String& text, int displayMode, int inputMode) {
    return MorvoPlugin::ImeOnBlock(text, displayMode, inputMode);
}

bool Canvas::UpdateAdMobView() {
    // The run flag keeps a second change from starting while one is still on its way to the UI
    // thread.
    if (updateAdMobViewRun_ || !IApplication::GetReadyAd() || Config::ENGINE_EDITOR) return false;
    // The removal is waited for, so that admobView_ is empty when the next line looks and a new
    // banner gets made.
    if (Config::ADMOB_ENABLE && admobView_ && WasBannerMadeForAnotherScreen()) ChangeAdMobView(false, true);
    if (Config::ADMOB_ENABLE == (admobView_ != nullptr)) return false;
    ChangeAdMobView(Config::ADMOB_ENABLE, false);
    return true;
}

void Canvas::ChangeAdMobView(bool create, bool wait) {
    updateAdMobViewRun_ = true;
    const auto change = [this, create] {
        // The flag is cleared on every way out, exceptions included; otherwise no later update
        // would get past its first check.
        ScopeExit done([&] { updateAdMobViewRun_ = false; });
        if (!create) return RemoveAdMobView();
        const String unitId = AdMobView::SelectAdUnitId(Config::AD_UNIT_ID);
        // When no banner comes back, admobView_ stays empty and a later UpdateAdMobView tries
        // again.
        if (auto banner = AdMobPlugin::CreateAdMobView(Config::AD_SIZE, unitId, Config::AD_LOCATION)) {
            admobView_ = MakeRef<AdMobView>(std::move(banner));
        }
    };
    IApplication::RunOnUiThread(change, wait);
}

void Canvas::RemoveAdMobView() {
    // The member is emptied before Dispose runs, so nothing called from there finds a
    // half-disposed view.
    if (admobView_) std::exchange(admobView_, nullptr)->Dispose();
}

}  // namespace morvo
