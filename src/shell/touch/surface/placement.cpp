// Where a surface lies on the screen, its coordinates, and its scale while it draws.

#include "core/base/type_name.h"
#include "graphics/graphics.h"
#include "platform/morvo_plugin.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "shell/touch/surface_base.h"

namespace morvo {
namespace {

// GetTouchOffset scales touchOffset_ by the density of the screen over this one. With the ratio of
// the application at 100, the default of -18 stays -18 at 320 dpi and becomes -27 at 480.
constexpr float TOUCH_OFFSET_DPI = 320;
// A device gives its insets in points of three pixels, and those at the sides hold a margin beside the notch.
constexpr int PIXELS_PER_POINT = 3;
constexpr int NOTCH_MARGIN = 14;

}  // namespace

String SurfaceBase::GetTypeName() const { return TypeNameOf(*this); }

void SurfaceBase::SetLocation(int x, int y) {
    x_ = x;
    y_ = y;
}

void SurfaceBase::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

int SurfaceBase::GetGameWidth() { return ToLogical(width_); }

int SurfaceBase::GetGameHeight() { return ToLogical(height_); }

int SurfaceBase::ToLogical(int pixels) const {
    // The 0.01 lifts a quotient that float division leaves a hair below a whole number.
    const int logical = ToInt(static_cast<float>(pixels * 100) / scaleRatio_ + 0.01f);
    if (!graphics_ || graphics_->GetScale() == scaleRatio_) return logical;
    // While drawing under another scale, the size is converted again to that of the context. 960
    // pixels at 200 percent are 480 logical; if the context stands at 100, the divisor is 50 and
    // the result 960.
    return ToInt(static_cast<float>(logical * 100) / (graphics_->GetScale() * 100 / scaleRatio_));
}

int SurfaceBase::GetTouchOffset() const {
    int offset = 0;
    if (const Ptr<IApplication> app = IApplication::GetCurrentApp(); app && app->TouchOffset) {
        offset = ToInt(HostScreen().GetDpi() * touchOffset_ / TOUCH_OFFSET_DPI * app->GetResolutionScaleRatio() / 100);
    }
    const Canvas& canvas = Canvas::GetInstance();
    // A status bar at the top counts even when the application asks for no touch offset. An offset
    // of -18 with a bar of 24 gives -42, which moves a touch up.
    const bool statusBarOnTop = !canvas.IsFullscreen() && canvas.GetStatusBarPosition() == 0;
    return statusBarOnTop ? offset - canvas.GetStatusBarHeight() : offset;
}

Point SurfaceBase::ToLocal(float x, float y) const {
    return Point(ToInt((double{x} - x_) / GetScaleFactor()), ToInt((double{y} - y_) / GetScaleFactor()), 0);
}

Point SurfaceBase::ScreenTouchToLocal(float x, float y) const { return ToLocal(x, y + GetTouchOffset()); }

// Takes away the offset that ScreenTouchToLocal adds, so the two must change together.
Point SurfaceBase::LocalTouchToScreen(float x, float y) const {
    return Point(ToInt(x * GetScaleFactor() + x_), ToInt(y * GetScaleFactor() + y_ - GetTouchOffset()), 0);
}

bool SurfaceBase::IsBezelless() const {
    if (!MorvoPlugin::IsBezelless()) return false;
    const Canvas& canvas = Canvas::GetInstance();
    // On a screen taller than it is wide, only a surface that reaches the bottom edge counts.
    return canvas.GetWidth2() >= canvas.GetHeight2() || y_ + height_ >= canvas.GetHeight2();
}

Alignment SurfaceBase::GetSensorHousing() const {
    return IsBezelless() ? MorvoPlugin::GetSensorHousing() : Alignment::None;
}

Padding SurfaceBase::GetBezellessSafeArea() const {
    Padding safe(0);
    const auto insets = IsBezelless() ? MorvoPlugin::GetSafeArea() : std::nullopt;
    if (!insets) return safe;

    const auto inset = [&](int edge, int margin) {
        // Clamping at zero keeps an inset smaller than its margin from giving a negative padding.
        // At the notch, 44 points less 14 are 30, so 90 pixels, or 45 logical at 200 percent.
        return ToInt(static_cast<float>(std::max((*insets)[edge] - margin, 0) * PIXELS_PER_POINT * 100) / scaleRatio_);
    };
    const Alignment notch = GetSensorHousing();
    if (notch == Alignment::Left) safe.Left = inset(MorvoPlugin::SAFEAREA_LEFT, NOTCH_MARGIN);
    if (notch == Alignment::Right) safe.Right = inset(MorvoPlugin::SAFEAREA_RIGHT, NOTCH_MARGIN);
    if (HostScreen().GetWidth() > HostScreen().GetHeight()) safe.Bottom = inset(MorvoPlugin::SAFEAREA_BOTTOM, 0);
    return safe;
}

Point SurfaceBase::GetMouseCursor() const {
    const Point mouse = IApplication::GetMouseCursor();
    if (mouse.IsEmpty()) return mouse;
    return Point(ToInt((mouse.X - x_) * 100 / scaleRatio_), ToInt((mouse.Y - y_) * 100 / scaleRatio_), 0);
}

Point SurfaceBase::GetMouseCursor(int viewX, int viewY, int cursorX, int cursorY, int camX, int camY, int zoom) const {
    if (HostInput().GetMouse().left) return Point::Null;
    const Point mouse = GetMouseCursor();
    if (mouse.IsEmpty()) return Point(cursorX, cursorY, 0);
    // With the view at 20, the mouse at 120, the camera at 500 and a zoom of 50, the result is 500
    // + 10000 / 50 = 700.
    return Point(camX + DivOrZero((mouse.X - viewX) * 100, zoom), camY + DivOrZero((mouse.Y - viewY) * 100, zoom), 0);
}

void SurfaceBase::OnDraw(Graphics& g) {
    const ScopedValue drawing(graphics_, &g);
    windowScales_.Clear();
    // Entries that Draw leaves without an EndWindow must not reach the next draw, where EndWindow
    // would use their context.
    ScopeExit forgetWindows([&] { windowScales_.Clear(); });
    Draw(g);
}

void SurfaceBase::BeginWindow(Graphics& g) {
    const auto viewport = IApplication::GetInstance().GetViewport();
    BeginWindow(g, viewport[0], viewport[1]);
}

void SurfaceBase::BeginWindow(Graphics& g, int viewWidth, int viewHeight) {
    const int fit =
        std::min({100, DivOrZero(GetGameWidth() * 100, viewWidth), DivOrZero(GetGameHeight() * 100, viewHeight)});
    // A view that already fits records nothing and leaves the scale alone. A view of 960 on a
    // surface 480 wide gives 50, so a ratio of 200 becomes 100.
    if (fit == 100) return;
    windowScales_.Add({&g, g.GetScale()});
    g.Scale(scaleRatio_ * fit / 100);
}

void SurfaceBase::EndWindow() {
    if (!IsWindowMode()) return;
    // Copied before the entry is removed, since the scale goes back to the context that
    // BeginWindow was given.
    const WindowScale window = windowScales_.LastElement();
    windowScales_.RemoveElementAt(windowScales_.Size() - 1);
    window.graphics->Scale(window.previous);
}

bool SurfaceBase::IsWindowMode() const { return !windowScales_.IsEmpty(); }

}  // namespace morvo
