// The screen's size, scale, resolution and orientation.

#include <cmath>

#include "platform/display_metrics.h"
#include "platform/morvo_plugin.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "shell/touch/surface_manager_base.h"

namespace morvo {
namespace {

using host::Orientation;

constexpr int LOGICAL_SIDE = 240;
// Paint passes that the host gets to settle after a change of resolution.
constexpr int SETTLING_PASSES = 10;

// By the framework's orientation numbers, which count quarter turns.
constexpr FixedArray ORIENTATIONS{Orientation::Portrait, Orientation::LandscapeRight, Orientation::PortraitUpsideDown,
                                  Orientation::LandscapeLeft};
constexpr int QUARTER_TURN = 90;

// Empty until SetMouseCursor is first called; GetMouseCursor then gives Point::Null.
std::optional<Point> mouseCursor;

bool IsDesktopBuild() { return Config::APPLI_TYPE == Config::APPLITYPE_STEAM; }

}  // namespace

int IApplication::GetWidth() const { return MorvoPlugin::GetAppWidth(); }

int IApplication::GetHeight() const { return MorvoPlugin::GetAppHeight(); }

int IApplication::GetWidth2() const { return ToFullResolution(GetWidth()); }

int IApplication::GetHeight2() const { return ToFullResolution(GetHeight()); }

// Undoes the resolution scale: 360 pixels at a ratio of 50 give 720. The 0.01 lifts a float result
// such as 719.999 past the whole number that it stands for.
int IApplication::ToFullResolution(int pixels) const { return ToInt(pixels * 100 / resolutionScaleRatio_ + 0.01f); }

float IApplication::GetScaleRatio(bool forceAuto) const {
    // NaN means that no scale is fixed. It needs isnan, since NaN equals nothing, not even itself.
    if (forceAuto || std::isnan(fixedScaleRatio_)) return MorvoPlugin::GetScaleRatio(LOGICAL_SIDE, LOGICAL_SIDE);
    // The fixed scale is meant for the full resolution, so it shrinks with it: 200 at a resolution
    // ratio of 50 gives 100.
    return fixedScaleRatio_ * resolutionScaleRatio_ / 100;
}

void IApplication::SetScreenLimit(bool enable) {
    screenLimit_ = enable;
    if (const Ptr<SurfaceManagerBase> surfaces = Canvas::GetInstance().GetSurfaceManager()) {
        surfaces->DoAdjustSurfaceLayout();
    }
}

void IApplication::SetResolutionScaleRatio(float ratio) {
    RunOnUiThread([&] {
        ratio = std::min(ratio, resolutionScaleMax_.value_or(ratio));
        // A change still under way counts as the current ratio, so asking for the same one again
        // does not restart it.
        if (ratio == (changeResolution_ ? changeResolution_->ratio : resolutionScaleRatio_)) return;

        const auto scaled = [&](int pixels) {
            // Goes back to the full size and from there to the new one: 540 pixels at a ratio of
            // 50 are 1080 in full, and 810 at a ratio of 75.
            return ToInt(pixels * 100 / resolutionScaleRatio_ * ratio / 100 + 0.01f);
        };
        changeResolution_ = {scaled(HostScreen().GetWidth()), scaled(HostScreen().GetHeight()), ratio};
        HostScreen().SetResolution(changeResolution_->width, changeResolution_->height);
        // Completes the change at once if the screen already reports the new size. Otherwise the
        // request stays pending, and IsResolutionSettled tries again in each paint pass.
        UpdateResolution();
    });
}

float IApplication::GetHalfResolutionScaleRatio() const {
    const int shortSide = std::min(GetWidth2(), GetHeight2());
    // Half of the short side, as a percentage of LOGICAL_SIDE, is rounded up to a whole multiple.
    // A short side of 1080 gives 225, so 3 times 240, or 720 pixels, and a ratio of about 66.7.
    // The cap of 100 matters for small screens: 200 pixels would give 120.
    const int halfInPercent = shortSide * 100 / (2 * LOGICAL_SIDE);
    const int multiple = (halfInPercent + 99) / 100;
    return std::min(100.0f, static_cast<float>(LOGICAL_SIDE * multiple * 100) / shortSide);
}

void IApplication::UpdateResolution() {
    MorvoPlugin::UpdateAppSize();
    if (!changeResolution_) return;
    if (HostScreen().GetWidth() != changeResolution_->width || HostScreen().GetHeight() != changeResolution_->height)
        return;
    // The ratio changes only once the screen has the requested size, so that sizes converted with
    // it match the screen. Until then the old ratio stays in force.
    resolutionScaleRatio_ = std::exchange(changeResolution_, std::nullopt)->ratio;
    resolutionChangedWait_ = SETTLING_PASSES;
    HostResize();
}

// Called once a paint pass.
bool IApplication::IsResolutionSettled() {
    UpdateResolution();
    // After a change, SETTLING_PASSES passes return false and Paint skips them. A change still
    // pending also holds painting back, even with the count at 0.
    if (resolutionChangedWait_ == 0) return !changeResolution_;
    resolutionChangedWait_--;
    return false;
}

void IApplication::HostResize() {
    DisplayMetrics::Update();
    MorvoPlugin::ResetResolution();
    // The player resizing the window is no system bar going away, and must not shift the touches.
    lastScreenHeight_ = HostScreen().GetHeight();
}

int IApplication::GetOrientation() const {
    if (IsDesktopBuild()) return ORIENTATION_LANDSCAPE_RIGHT;
    // An orientation that is not in the table counts as portrait.
    return std::max(ORIENTATIONS.IndexOf(HostScreen().GetOrientation()), ORIENTATION_PORTRAIT);
}

void IApplication::SetOrientation(int orientation) {
    // Takes quarter turns or degrees: 3 and 270 both become 3, LandscapeLeft. Whatever falls
    // outside the table, such as 45 or 360, turns on automatic rotation.
    const int turns = orientation % QUARTER_TURN == 0 ? orientation / QUARTER_TURN : orientation;
    HostScreen().SetOrientation(ORIENTATIONS.HasIndex(turns) ? ORIENTATIONS[turns] : Orientation::AutoRotation);
}

bool IApplication::IsAutoOrientation() const { return HostScreen().IsAutoRotationAllowed(); }

void IApplication::ResetOrientation() { HostScreen().SetOrientation(defaultOrientation_); }

bool IApplication::IsSide() const {
    const int orientation = GetOrientation();
    // The editor counts as sideways whatever its orientation.
    return Config::ENGINE_EDITOR || orientation == ORIENTATION_LANDSCAPE_RIGHT ||
           orientation == ORIENTATION_LANDSCAPE_LEFT;
}

Point IApplication::GetMouseCursor() {
    const bool inUse = IsDesktopBuild() && Canvas::GetInstance().GetCurrentInputDevice() == Canvas::InputDevices::Mouse;
    return inUse && mouseCursor ? *mouseCursor : Point::Null;
}

void IApplication::SetMouseCursor(Point p) { mouseCursor = p; }

}  // namespace morvo
