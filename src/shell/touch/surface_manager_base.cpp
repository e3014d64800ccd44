/*
 * Runs a list of surfaces as one screen: it shifts and draws them, and hands the pointer to their
 * touch areas. The areas of all surfaces are merged into one order, so a touch meets the front
 * area first, whichever surface owns it. In an input pass each surface begins, the merged areas
 * are tried until one stops the touch, and then the surfaces end the pass. FindTakenAreas puts the
 * same question for a given point without sending events. The band at the bottom depends on insets
 * that UpdateAutoSafeArea has stored beforehand.
 */
#include "shell/touch/surface_manager_base.h"

#include "core/profiler.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "platform/morvo_plugin.h"
#include "platform/time_util.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "shell/input/joystick.h"
#include "shell/touch/measuring_tool.h"
#include "shell/touch/notch_simulator.h"
#include "shell/touch/touch_option.h"

namespace morvo {
namespace {

using Place = SurfaceBase::PointerPlace;
using Reach = SurfaceBase::Reach;

constexpr int PIXELS_PER_POINT = 3;
constexpr int AREA_TINT_ALPHA = 32;

// Empty until UpdateAutoSafeArea finds insets, and again once it runs while no band is wanted;
// GetAutoSafeArea then answers 0.
std::optional<MorvoPlugin::SafeArea> safeArea;

// A controller button clicks the area that it is bound to, once for each registration.
bool ClickByButton(const Ref<TouchComponent>& area) {
    const Ref<TouchOption>& option = area->option;
    if (!option || option->button.IsEmpty() || !option->onTouchEvent) return false;
    if (!Joystick::CheckKeyPulse(static_cast<Joystick::Buttons>(option->button[0]))) return false;
    // The callback is taken out of the option before it runs, so it cannot run a second time even
    // if it leads back here.
    std::exchange(option->onTouchEvent, nullptr)(TouchEvent(TouchEvent::TYPE_CLICK, area));
    return true;
}

// Tries the areas in the order of the hit test until `tryArea` says that the touch stops. Where areas overlap, a
// picture under the pointer wins over every area that reaches there by its margin alone. `recordOf` gives the pointer
// as the surface of an area sees it.
template <class RecordOf, class TryArea>
void TryAreas(const Array<Ref<TouchComponent>>& areas, RecordOf recordOf, TryArea tryArea) {
    const auto placeOn = [&](const Ref<TouchComponent>& area) {
        return area->surface_->GetPointerPlace(*area, recordOf(*area->surface_));
    };
    // All areas are looked at before the first is tried, because a front area reached by its
    // margin has to give way to a picture further back.
    const bool onPicture =
        std::ranges::any_of(areas, [&](const auto& area) { return placeOn(area) == Place::Picture; });
    for (const Ref<TouchComponent>& area : areas) {
        const bool passedOver = onPicture && placeOn(area) == Place::Margin;
        // Areas that are passed over still go to tryArea, since a controller button may click them
        // wherever the pointer is.
        if (tryArea(area, passedOver)) break;
    }
}

// The areas that the pointer takes, in the order of the hit test; none when a mouse press falls on a finger's margin.
template <class RecordOf>
std::optional<Array<Ref<TouchComponent>>> FindTaken(const Array<Ref<TouchComponent>>& areas, RecordOf recordOf) {
    Array<Ref<TouchComponent>> taken;
    bool stopped = false;
    TryAreas(areas, recordOf, [&](const Ref<TouchComponent>& area, bool passedOver) {
        if (passedOver) return false;
        const Reach reach = area->surface_->GetReach(*area, recordOf(*area->surface_));
        if (reach == Reach::Takes) taken.Add(area);
        if (reach == Reach::Stops) stopped = true;
        // An area that lets touches through is taken and the walk goes on; another area that is
        // reached ends it.
        return reach != Reach::Misses && !area->Check(TouchOption::FLAG_THROUGH);
    });
    // A stopped press discards even the areas taken before it. An empty array means something
    // else: nothing was hit.
    if (stopped) return std::nullopt;
    return taken;
}

void DrawSafeAreaBand(Graphics& g) {
    const int height = SurfaceManagerBase::GetAutoSafeArea(MorvoPlugin::SAFEAREA_BOTTOM);
    // The stored insets can be older than the last turn of the screen, so whether the band is
    // wanted is asked again here.
    if (height <= 0 || !SurfaceManagerBase::IsDrawAutoSafeArea()) return;
    const Ref<Image>& band = Morvolib::GetImg(Morvolib::SAFEAREA_BG);
    g.DrawScaledImage(band, 0, HostScreen().GetHeight() - height, HostScreen().GetWidth(), height, 0, 0,
                      band->GetWidth(), band->GetHeight());
}

void DrawSkippedTime(Graphics& g, SurfaceBase& surface) {
    const int x = surface.GetGameWidth() / 2;
    const int y = surface.GetGameHeight() / 2;
    const std::int64_t skipped = TimeUtil::GetTimeMillis() - Canvas::GetInstance().GetTimeSkipBeginTime();
    g.DrawRect2(x - 41, y - 8, 82, 16, Graphics::RED);
    g.FillRect(x - 40, y - 7, 80, 14, Graphics::GetColorOfRGB(0, 0, 0, 128));
    // Anchored on the right, 5 units inside the filled box, so a longer time grows to the left.
    g.DrawString(TimeUtil::GetTimeDigital(skipped, true, true), x + 35, y,
                 Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_RIGHT, Graphics::WHITE);
}

}  // namespace

SurfaceManagerBase::SurfaceManagerBase()
    : measuringTool_(std::make_unique<MeasuringTool>()), notchSimulator_(std::make_unique<NotchSimulator>()) {}

// Defined here, where MeasuringTool and NotchSimulator are complete types, as unique_ptr needs in
// order to delete them.
SurfaceManagerBase::~SurfaceManagerBase() = default;

// ---- Layout

void SurfaceManagerBase::DoAdjustSurfaceLayout() {
    AdjustSurfaceLayout();
    if (Config::APPLI_TYPE != Config::APPLITYPE_STEAM) return;
    // A desktop build stands in the middle of its window.
    const IApplication& app = IApplication::GetInstance();
    const int dx = HostScreen().GetWidth() / 2 - app.GetWidth() / 2;
    const int dy = HostScreen().GetHeight() / 2 - app.GetHeight() / 2;
    // The shift is added to the present location, so AdjustSurfaceLayout has to set locations
    // afresh each time or the shifts would pile up. A screen of 1920 and an application of 1280
    // give 960 - 640 = 320.
    for (const Ptr<SurfaceBase> surface : surfaceList_) surface->SetLocation(surface->x_ + dx, surface->y_ + dy);
}

Ptr<SurfaceBase> SurfaceManagerBase::GetFirstSurface() const { return surfaceList_.FirstElement(); }

Rect SurfaceManagerBase::GetBoundingRect() const {
    if (surfaceList_.IsEmpty()) return Rect(0, 0, 0, 0);
    // Starts from a real corner, as starting from zero would stretch the rectangle to the origin.
    // The loop visits the first surface again and so counts its size.
    int left = surfaceList_[0]->x_;
    int top = surfaceList_[0]->y_;
    int right = left;
    int bottom = top;
    for (const Ptr<SurfaceBase> surface : surfaceList_) {
        left = std::min(left, surface->x_);
        top = std::min(top, surface->y_);
        right = std::max(right, surface->x_ + surface->width_);
        bottom = std::max(bottom, surface->y_ + surface->height_);
    }
    return Rect(left, top, right - left, bottom - top);
}

bool SurfaceManagerBase::IsDrawAutoSafeArea() {
    // A square screen counts as portrait here.
    const bool landscape = HostScreen().GetWidth() > HostScreen().GetHeight();
    switch (Config::SAFEAREA_TYPE_BOTTOM) {
        case Config::SAFEAREA_B_NONE: return false;
        case Config::SAFEAREA_B_PORTRAIT: return !landscape;
        case Config::SAFEAREA_B_LANDSCAPE: return landscape;
        default: return true;
    }
}

void SurfaceManagerBase::UpdateAutoSafeArea() {
    // Kept as a snapshot, so it has to be refreshed when the screen turns or the insets change.
    safeArea = IsDrawAutoSafeArea() ? MorvoPlugin::GetSafeArea() : std::nullopt;
}

int SurfaceManagerBase::GetAutoSafeArea(int index) {
    // The index wraps around at SAFEAREA_MAX. An inset of 34 points gives 102 pixels.
    return safeArea ? PIXELS_PER_POINT * (*safeArea)[index % MorvoPlugin::SAFEAREA_MAX] : 0;
}

// ---- Drawing

void SurfaceManagerBase::ClearTouchComponent() {
    ForEachFromLast([](SurfaceBase& surface) { surface.ClearTouchComponent(); });
}

void SurfaceManagerBase::BeginTouchRegist(Graphics& g) {
    ForEachFromLast([&](SurfaceBase& surface) { surface.BeginTouchRegist(g); });
}

void SurfaceManagerBase::EndTouchRegist(Graphics& g) {
    ForEachFromLast([&](SurfaceBase& surface) { surface.EndTouchRegist(g); });
}

void SurfaceManagerBase::SetAutoGLRender(bool use, bool clipEnable) {
    autoGLRender_ = use;
    autoGLRenderClipEnable_ = clipEnable;
}

void SurfaceManagerBase::Draw(Graphics& g) {
    for (const Ptr<SurfaceBase> surface : surfaceList_) {
        // The name is made only while profiling, which spares that work on an ordinary frame.
        const auto sample = Profiler::BeginSample(Profiler::IsEnabled() ? surface->GetTypeName() : String());
        // Render state left by one surface must not carry over into the next.
        g.ResetRender();
        // Declared outside the condition so that the scope lasts until OnDraw is done; it closes
        // before the next surface starts.
        std::optional<GLRenderScope> block;
        if (autoGLRender_) block.emplace(g, autoGLRenderClipEnable_);
        const ScopedValue current(currentSurface_, surface);
        surface->OnDraw(g);
    }
    // Drawn after the surfaces, so that none of them covers the band or the overlays.
    DrawSafeAreaBand(g);
    NotchSimulator::Draw(g);
    DrawEditorOverlays(g);
}

void SurfaceManagerBase::DrawEditorOverlays(Graphics& g) {
    const Ptr<SurfaceBase> surface = GetFirstSurface();
    // Measuring needs a debug build and paint mode, while the display of skipped time depends on
    // neither.
    const bool measuring = Config::DEBUG && !measuringTool_->IsEmpty() && IApplication::IsPaintModeEnable();
    const bool skipping = Canvas::GetInstance().IsTimeSkip();
    if (!surface || !(measuring || skipping)) return;

    g.SetRenderRect(surface->x_, surface->y_, surface->width_, surface->height_);
    g.Scale(surface->scaleRatio_);
    // Brings back the full scale and the whole screen however the function is left, since the same
    // context is used afterwards.
    ScopeExit restore([&] {
        g.Scale(100);
        g.ClearRenderRect();
    });
    if (measuring) measuringTool_->Draw(g, *surface);
    if (skipping) DrawSkippedTime(g, *surface);
}

void SurfaceManagerBase::DrawComponents(Graphics& g) {
    for (const Ptr<SurfaceBase> surface : surfaceList_) {
        for (int i = surface->GetComponentLength() - 1; i >= 0; i--) {
            const TouchComponent& area = *surface->GetComponent(i);
            // Areas are logical and the context here works in screen pixels. An area at 10 on a
            // surface that lies at 50 with 200 percent is drawn at 70.
            const auto box = Rect(Rect(area.x, area.y, area.width, area.height) * (surface->scaleRatio_ / 100));
            const int x = surface->x_ + box.X;
            const int y = surface->y_ + box.Y;
            g.SetRenderMode(Graphics::OP_ADD, AREA_TINT_ALPHA);
            g.FillRect(x, y, box.Width, box.Height, Graphics::AQUA);
            g.SetRenderMode();
            g.DrawRect(x, y, box.Width - 1, box.Height - 1, Graphics::RED);
        }
    }
}

// ---- Input

// Priority comes first, then the later surface, then the later registration.
Array<Ref<TouchComponent>> SurfaceManagerBase::CollectAreas() const {
    Array<Ref<TouchComponent>> areas;
    for (const Ptr<SurfaceBase> surface : surfaceList_) {
        for (const Ref<TouchComponent>& area : surface->components_) areas.Add(area);
    }
    // The sort has to leave equal priorities in the order of collection, because the reversal
    // turns that order into the later one first: A, B comes out as B, A.
    SortByPriority(areas);
    std::ranges::reverse(areas);
    return areas;
}

void SurfaceManagerBase::DoEvents() {
    // Each step finishes on all surfaces before the next one starts, so no area is tested while
    // another surface has yet to begin its pass.
    for (const Ptr<SurfaceBase> surface : surfaceList_) surface->DoBegin();
    for (const Ptr<SurfaceBase> surface : surfaceList_) surface->ProcessTouchDown();
    // A separate array, so surfaces may change their own lists during the pass without disturbing
    // the walk.
    const Array<Ref<TouchComponent>> areas = CollectAreas();
    const auto lastOf = [](const SurfaceBase& surface) -> const auto& { return surface.GetLast(); };
    // A mouse press that an area's finger margin stops does nothing, not even on the areas that let it through.
    const bool stopped = !FindTaken(areas, lastOf).has_value();
    TryAreas(areas, lastOf, [&](const Ref<TouchComponent>& area, bool passedOver) {
        // The button is tried only when the pointer did not stop at this area. Either one ends the
        // walk, so a button click also keeps the pointer from the areas behind.
        return (!passedOver && !stopped && area->surface_->DoEvent(area)) || ClickByButton(area);
    });
    ForEachFromLast([](SurfaceBase& surface) { surface.DoEnd(); });

    notchSimulator_->Update();
    if (const Ptr<SurfaceBase> surface = GetFirstSurface()) measuringTool_->Update(*surface);
}

Array<Ref<TouchComponent>> SurfaceManagerBase::FindTakenAreas(float x, float y, bool mouse) const {
    // Takes the raw screen position: the record adds the touch offset for a finger and none for a
    // mouse. Callers get an empty array both for a miss and for a stopped press.
    const MotionEvent down(MotionEvent::ACTION_DOWN, {MotionEvent::Pointer{.x = x, .y = y}}, mouse);
    return FindTaken(CollectAreas(),
                     [&](const SurfaceBase& surface) { return SurfaceBase::MotionEventRecord(surface, down); })
        .value_or(Array<Ref<TouchComponent>>());
}

bool SurfaceManagerBase::CheckTouchRightComponent(float x, float y) const {
    // Order, pictures and areas in front play no part, so a right-click area counts even when
    // another one covers it.
    return std::ranges::any_of(CollectAreas(), [&](const Ref<TouchComponent>& area) {
        return area->option && (area->option->flag & TouchOption::FLAG_RIGHT_CLICK) &&
               area->surface_->CheckTouchComponent(*area, x, y);
    });
}

// The handlers return nothing, so a surface cannot keep a key from the others.
void SurfaceManagerBase::OnKeyDown(int key) {
    ForEachFromLast([&](SurfaceBase& surface) { surface.OnKeyDown(key); });
}

void SurfaceManagerBase::OnSoftPressCutShort(int key) {
    ForEachFromLast([&](SurfaceBase& surface) { surface.OnSoftPressCutShort(key); });
}

void SurfaceManagerBase::OnKeyDown(int keyCode, const KeyEvent& evt) {
    ForEachFromLast([&](SurfaceBase& surface) { surface.OnKeyDown(keyCode, evt); });
}

void SurfaceManagerBase::OnKeyUp(int keyCode, const KeyEvent& evt) {
    ForEachFromLast([&](SurfaceBase& surface) { surface.OnKeyUp(keyCode, evt); });
}

}  // namespace morvo
