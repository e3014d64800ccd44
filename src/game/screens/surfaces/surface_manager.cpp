/*
 * Arranges the game's view, the touch pad and the banner on the screen and draws them with what
 * surrounds them. Setup comes first, because it fills the shared pointers view_, gpad_ and gban_
 * that the layout and drawing code dereferences; Dispose clears them. AdjustSurfaceLayout derives
 * the pad's mode from the room a square view leaves, places the three surfaces, and keeps layout_
 * and showSafeArea_ for drawing. Draw then paints the safe area, the surfaces, the sides and the
 * touch effects, in that order.
 */
#include "game/screens/surfaces/surface_manager.h"

#include "core/config.h"
#include "core/jthread.h"
#include "core/math/graph.h"
#include "game/online/morvo_service.h"
#include "game/screens/surfaces/game_banner.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/touch_effect.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"
#include "graphics/graphics.h"
#include "graphics/morvolib.h"
#include "platform/ads/ad_mob_view.h"
#include "platform/morvo_plugin.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "storage/jar_inflater.h"
#include "storage/storage.h"

namespace quendrast {
namespace {

constexpr int VIEW_UNITS = 240;
constexpr int PAD_UNITS = 320;
constexpr int SIZE_PLAIN_WIDE = 65;
constexpr int AD_SIZE_ANY_ORIENTATION = 4;
constexpr int PIXELS_PER_POINT = 3;
constexpr int FULLSCREEN_SETTLE_MS = 100;

// scaleRatio_ is a percentage: at 300, 240 units are 720 pixels. The added 0.01 makes up for a
// float product that lands just under a whole number.
int ToPixels(const SurfaceBase& surface, int units) { return ToInt(surface.scaleRatio_ * units / 100 + 0.01f); }

// Without their pictures the surfaces still work.
void LoadPictures() {
    try {
        const auto data = Storage::Read(Storage::MEDIA_RESOURCE, false, u"system.dat");
        if (!data) return;
        JarInflater archive(*data);
        // If this load throws, the pad's is skipped as well.
        GameView::Load(archive);
        GamePad::Load(archive);
    } catch (const std::exception& e) {
        Faults::Note(e);
    }
}

// `room` is what a square view leaves, in pixels.
int ChooseMode(const GamePad& pad, int room) {
    if (room < ToPixels(pad, GamePad::SIZE_PLAIN_MIN)) return GamePad::MODE_OVERLAP;
    const Ref<Property>& settings = AppData::GetInstance().sysSave_;
    const bool wantsFullPad = settings && settings->ints[SYSSAVEI_PADMODE] == GamePad::MODE_FULL;
    // The full pad has to be both asked for and able to fit; otherwise, or without settings, the
    // plain one is used.
    return wantsFullPad && room >= ToPixels(pad, GamePad::SIZE_FULL) ? GamePad::MODE_FULL : GamePad::MODE_PLAIN;
}

// The small pad gets lower as the screen's width goes from 55 to 65 per cent of its height.
int GetStripHeight(const GamePad& pad, int room, int width, int height) {
    if (pad.IsOverlapStyle()) return 0;
    if (pad.GetMode() == GamePad::MODE_FULL) return ToPixels(pad, GamePad::SIZE_FULL);
    // A screen 600 wide and 1000 high is at 60 per cent, which is step 5 of the 10 between the two
    // heights.
    const int plain = Graph::Easing(ToPixels(pad, GamePad::SIZE_PLAIN), ToPixels(pad, SIZE_PLAIN_WIDE), 10,
                                    DivOrZero(width * 100, height) - 55, 0);
    // The strip may not push the view up under the status bar, so it gets at most the room left
    // below that.
    return std::min(room - Canvas::GetInstance().GetStatusBarHeight(), plain);
}

void FollowWithFullscreen(const GamePad& pad) {
    Canvas& canvas = Canvas::GetInstance();
    if (pad.IsOverlapStyle() == canvas.IsFullscreen()) return;
    canvas.Fullscreen(pad.IsOverlapStyle());
    // The pad has no height until Place has run for it, so only a change during the first layout
    // waits.
    const bool firstLayout = pad.height_ == 0;
    if (firstLayout) JThread::Sleep(FULLSCREEN_SETTLE_MS);
}

void Place(SurfaceBase& surface, const Rect& box) {
    // Compared before SetSize, which would make both sizes equal. A surface that only moves keeps
    // its effects.
    const bool resized = box.Width != surface.width_ || box.Height != surface.height_;
    if (resized) TouchEffectManager::GetInstance().RemoveSurface(surface);
    surface.SetLocation(box.X, box.Y);
    surface.SetSize(box.Width, box.Height);
}

}  // namespace

void SurfaceManager::Setup() {
    // A second call changes nothing.
    if (instance_) return;
    instance_ = new SurfaceManager;
    SurfaceManager& manager = *instance_;
    Canvas::GetInstance().SetSurfaceManager(instance_);
    Canvas::GetInstance().SetSoftPressKeeper(&GamePad::KeepForTheStudio);
    LoadPictures();
    view_ = &GameView::GetInstance();
    gpad_ = &GamePad::GetInstance();
    gban_ = &GameBanner::GetInstance();
    manager.surfaceList_ = {view_, gpad_, gban_};
}

void SurfaceManager::Dispose() {
    if (!instance_) return;
    // The canvas may hold another manager by now, and that one has to stay attached.
    if (Canvas::GetInstance().GetSurfaceManager() == Ptr<SurfaceManagerBase>(instance_)) {
        Canvas::GetInstance().SetSurfaceManager(nullptr);
        Canvas::GetInstance().SetSoftPressKeeper({});
    }
    // instance_ is already null while the destructor runs.
    delete std::exchange(instance_, nullptr).get();
    view_ = nullptr;
    gpad_ = nullptr;
    gban_ = nullptr;
    TouchEffectManager::Dispose();
    GameView::Dispose();
    GamePad::Dispose();
    GameBanner::Dispose();
}

void SurfaceManager::AdjustSurfaceLayout() {
    if (FormManager::GetInstance().GetFormsNum() == 0) return;
    UpdateAdMobView();
    const IApplication& app = IApplication::GetInstance();

    const bool showsBanner =
        Config::ADMOB_ENABLE && (app.GetWidth() < app.GetHeight() || Config::AD_SIZE == AD_SIZE_ANY_ORIENTATION);
    const int reserve = showsBanner ? AdMobView::GetAdHeight() : GetSafeAreaBottom();
    showSafeArea_ = !showsBanner && reserve > 0;
    layout_ = FindLayoutArea();
    // What stands above the banner or the safe area; the view and the pad share it.
    const Rect column(layout_.X, layout_.Y, layout_.Width, layout_.Height - reserve);

    view_->SetScaleRatio(app.GetScaleRatio(false));
    // The pad counts 320 units across where the view counts 240. From a ratio of 300 it gets 225,
    // and 320 units are then 720 pixels, as 240 are for the view.
    gpad_->SetScaleRatio(app.GetScaleRatio(true) * VIEW_UNITS / PAD_UNITS);
    const int side = ToPixels(*view_, VIEW_UNITS);
    const int room = app.GetHeight() - reserve - side;
    // The mode has to be settled before the strip's height and the view's place, which both depend
    // on it.
    gpad_->SetMode(ChooseMode(*gpad_, room));
    FollowWithFullscreen(*gpad_);

    PlaceView(side, column, column.Height - GetStripHeight(*gpad_, room, column.Width, column.Height));
    // The pad covers the whole column, with the view inside it, and not just its strip.
    Place(*gpad_, column);
    Place(*gban_,
          showsBanner ? Rect(0, column.Y + column.Height, app.GetWidth(), reserve) : Rect(0, app.GetHeight(), 0, 0));
}

// Where the device leaves the game less than the whole screen, the game stands in its middle.
Rect SurfaceManager::FindLayoutArea() {
    const Canvas& canvas = Canvas::GetInstance();
    const IApplication& app = IApplication::GetInstance();
    const int width = std::min(app.GetWidth(), canvas.GetWidth2());
    const int height = std::min(app.GetHeight(), canvas.GetHeight2());
    // Half of what is left over goes to each side: a game 1000 wide on a canvas of 1200 starts at
    // 100.
    return {(canvas.GetWidth2() - width) / 2, (canvas.GetHeight2() - height) / 2, width, height};
}

// The view stands on the pad's strip, whose top is `bottom` below the column's.
void SurfaceManager::PlaceView(int side, const Rect& column, int bottom) const {
    // An overlapping pad has no strip, so the view takes the column's full width and height.
    if (gpad_->IsOverlapStyle()) return Place(*view_, {column.X, column.Y, column.Width, bottom});
    const int viewport = ToPixels(*view_, IApplication::GetInstance().GetViewport()[1]);
    const int height = layoutMode_ && viewport > 0 ? std::min(viewport, bottom) : bottom;
    // A view lower than the space keeps its lower edge on the strip: with bottom 800 and height
    // 600 it starts 200 down the column.
    Place(*view_, {column.X + (column.Width - side) / 2, column.Y + bottom - height, side, height});
}

void SurfaceManager::UpdateAdMobView() {
    MorvoService::GetInstance();
    Canvas::GetInstance().UpdateAdMobView();
}

int SurfaceManager::GetSafeAreaBottom() {
    if (gpad_->IsOverlapStyle()) return 0;
    const auto insets = MorvoPlugin::GetSafeArea();
    // The plugin reports points, so an inset of 34 becomes 102 pixels. Without insets nothing is
    // reserved.
    return insets ? (*insets)[MorvoPlugin::SAFEAREA_BOTTOM] * PIXELS_PER_POINT : 0;
}

void SurfaceManager::Draw(Graphics& g) {
    if (const int inset = showSafeArea_ ? GetSafeAreaBottom() : 0; inset > 0) {
        const Ref<Image>& filler = Morvolib::GetImg(Morvolib::SAFEAREA_BG);
        g.DrawScaledImage(filler, gpad_->x_, gpad_->y_ + gpad_->height_, gpad_->width_, inset, 0, 0, filler->GetWidth(),
                          std::min(inset, filler->GetHeight()));
    }
    SurfaceManagerBase::Draw(g);
    DrawBesideLayout(g);
    TouchEffectManager::GetInstance().Draw(g);
    // Effects advance once for each Draw, after they have been drawn, so a new one shows its first
    // state.
    TouchEffectManager::GetInstance().Frame();
}

// The pad's front fills the screen beside the game, from top to bottom. It meets no surface, and comes after them:
// what reads the frame takes the pad's first picture for the start of the pad's drawing.
void SurfaceManager::DrawBesideLayout(Graphics& g) const {
    const Canvas& canvas = Canvas::GetInstance();
    const int right = layout_.X + layout_.Width;
    if (layout_.X > 0) gpad_->DrawBackdrop(g, {0, 0, layout_.X, canvas.GetHeight2()});
    if (right < canvas.GetWidth2()) gpad_->DrawBackdrop(g, {right, 0, canvas.GetWidth2() - right, canvas.GetHeight2()});
}

void SurfaceManager::DrawComponents(Graphics& g) {
    // Touch areas are shown only with the setting on and while the pad or the view is being
    // touched.
    if (gpad_->visibleTouchRange_ && (gpad_->IsTouch() || view_->IsTouch())) SurfaceManagerBase::DrawComponents(g);
}

}  // namespace quendrast
