// The view itself: its pictures, the form stack on it, and what lies over the forms.

#include "core/config.h"
#include "core/jsystem.h"
#include "game/screens/surfaces/game_pad.h"
#include "game/screens/surfaces/game_view.h"
#include "game/screens/surfaces/surface_scope.h"
#include "game/screens/surfaces/touch_effect.h"
#include "game/ui/form_manager.h"
#include "shell/iapplication.h"

namespace quendrast {
namespace {

constexpr float PICTURE_SCALE = 0.75f;

// The pictures are looked up by their TEX_* number, so the rows must keep the order of those
// constants.
TextureSheet MakeSheet() {
    return TextureSheet({{u"buttoneffect.png", 128}, {u"notes.png", 63}},
                        {
                            {0, -5, -8, 0, 57, 15, 20},     // TEX_LEFT_ARW
                            {0, -4, -8, 15, 57, 15, 20},    // TEX_RIGHT_ARW
                            {0, -9, -12, 31, 57, 20, 26},   // TEX_LEFT_ARW_L
                            {0, -6, -12, 52, 57, 20, 26},   // TEX_RIGHT_ARW_L
                            {0, -11, -11, 1, 85, 22, 21},   // TEX_MINUS
                            {0, -11, -11, 24, 85, 22, 21},  // TEX_PLUS
                            {0, -14, -14, 47, 85, 28, 28},  // TEX_MINUS_L
                            {0, -14, -14, 76, 85, 28, 28},  // TEX_PLUS_L
                            {0, 0, 0, 70, 1, 7, 26},        // TEX_MARKER_LEFT
                            {0, 0, 0, 78, 1, 8, 26},        // TEX_MARKER_CENTER
                            {0, 0, 0, 87, 1, 7, 26},        // TEX_MARKER_RIGHT
                            {0, -2, -13, 73, 57, 9, 23},    // TEX_TRACK_BAR
                            {1, 0, 0, 0, 0, 63, 22},        // TEX_NOTES
                        });
}

void DrawLastTouch(Graphics& g, const SurfaceBase& view) {
    // Touch positions are in the view's units and the scale is a percentage: with the view at 40
    // and scale 150, a touch at 100 is drawn at 190.
    const float x = view.x_ + view.scaleRatio_ * view.lastTouchX / 100;
    const float y = view.y_ + view.scaleRatio_ * view.lastTouchY / 100;
    g.SetColor(Graphics::RED);
    g.DrawLine(view.x_, y, view.x_ + view.width_, y);
    g.DrawLine(x, view.y_, x, view.y_ + view.height_);
}

void DrawReading(Graphics& g, const String& text, int x, int y, int width) {
    {
        // The scope closes before the text is drawn, so that the blending applies to the backdrop
        // alone.
        const RenderModeScope half(g, Graphics::OP_ADD, 128, 128);
        g.FillRect(x, y, width, 14, Graphics::BLACK);
    }
    g.DrawString(text, x + 1, y + 1, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
}

void DrawFrameRate(Graphics& g, const SurfaceBase& view) {
    DrawReading(g, Concat(FormManager::GetInstance().GetFps()), view.x_, view.y_, 14);
    const String memory = Concat(JRuntime::GetRuntime().FreeMemory());
    // Starts one pixel after the first box, which is 14 wide. The extra 2 leave a pixel on either
    // side of the text.
    DrawReading(g, memory, view.x_ + 15, view.y_, g.StringWidth(memory) + 2);
}

}  // namespace

// This sets up the layout of the sheet; the pictures themselves come with Load.
GameView::GameView() : images_(MakeSheet()) { SetScrollComponent(ID_SCROLLBG, {ID_VSCROLLBAR, ID_VSCROLLBAR2}); }

GameView::~GameView() = default;

GameView& GameView::GetInstance() {
    Ptr<GameView>& instance = SingleInstance<GameView>();
    if (!instance) instance = new GameView;
    return *instance;
}

// The slot is emptied before the view is deleted, so it never holds a dead pointer. A later
// GetInstance builds a new view, whose pictures have to be loaded again.
void GameView::Dispose() { delete std::exchange(SingleInstance<GameView>(), nullptr).get(); }

void GameView::Load(JarInflater& jar) { GetInstance().images_.Load(jar); }

void GameView::Draw(Graphics& g) {
    FormManager& forms = FormManager::GetInstance();
    {
        // The scope covers just the forms. The readings below are drawn after it has closed, and
        // so add the view's own position themselves.
        const SurfaceScope surface(g, *this, scaleRatio_, font_);
        forms.Draw(g);
    }
    const GamePad& pad = GamePad::GetInstance();
    if (forms.IsPause() || pad.hide_) return;
    if (pad.visibleTouchRange_) DrawLastTouch(g, *this);
    if (Config::SHOW_FPS) DrawFrameRate(g, *this);
}

int GameView::GetSideSoftWidth() const {
    const GamePad& pad = GamePad::GetInstance();
    // Goes from the pad's units to pixels and on to the view's units; the percentages cancel out.
    // A side of 60 at pad scale 150 and view scale 100 gives 90.
    return pad.IsOverlapStyle() ? ToInt(pad.GetSideSize() * pad.scaleRatio_ / scaleRatio_ + 0.01f) : 0;
}

RectF GameView::GetImageRect(int imgId) const {
    const TextureSheet::Texture& texture = images_[imgId];
    // Position and size both shrink: TEX_MINUS, at -11, -11 and 22 by 21, becomes -8.25, -8.25 and
    // 16.5 by 15.75. The position is an offset from the point where the picture is asked for.
    return Rect(texture.x, texture.y, texture.w, texture.h) * PICTURE_SCALE;
}

void GameView::DrawImage(Graphics& g, float x, float y, int imgId) const {
    const RectF shape = GetImageRect(imgId);
    DrawScaledImage(g, x, y, shape.Width, shape.Height, imgId);
}

void GameView::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) const {
    const RectF shape = GetImageRect(imgId);
    // The given size replaces the picture's own, but the offset does not stretch with it.
    images_.Draw(g, imgId, {x + shape.X, y + shape.Y, w, h});
}

Ref<TouchEffect> GameView::AddEffect(int id, int x, int y, int imgId, const Ref<TouchComponent>& c) {
    TouchEffectManager& effects = TouchEffectManager::GetInstance();
    if (imgId == -1) return effects.AddEffect(*this, id, x, y, c);
    const RectF shape = GetImageRect(imgId);
    const TouchEffect::Picture picture{images_.GetImage(images_[imgId].img), shape.Width, shape.Height,
                                       images_.GetSource(imgId)};
    return effects.AddEffect(*this, id, x + shape.X, y + shape.Y, c, picture);
}

void GameView::AddHumanEffect(const Ref<Human>& human) {
    // Passes a weak reference, so the call hands over no ownership of the person.
    TouchEffectManager::GetInstance().AddEffect(*this, TouchEffect::ID_HUMAN, 0, 0, nullptr, std::weak_ptr(human));
}

// The scale is kept with the box because it may differ by the time the frame is drawn.
void GameView::AddDelayPaintBuffer(const Graphics& g, const Rect& box) { delayPaintBuffer_.Add({box, g.GetScale()}); }

// In the view's own drawing area, where the boxes were taken.
void GameView::DrawDelayed(Graphics& g) {
    if (delayPaintBuffer_.IsEmpty()) return;
    const OriginScope absolute(g, 0, 0, false);
    // The scale is captured here, before the loop changes it for each frame.
    const ScopeExit restore([&g, scale = g.GetScale()] { g.Scale(scale); });
    // The buffer is emptied as it is read, so after DrawMarkersNow a later call draws just the
    // frames added since.
    for (const DelayedPaint& paint : std::exchange(delayPaintBuffer_, {})) {
        g.Scale(paint.scale);
        DrawMarker(g, paint.box);
    }
}

// The frame sends a fading copy of itself outward. It stands inside anything large. Around a row, it keeps to the
// row's own height, pulsing only sideways: rows of a list stand edge to edge, and a frame reaching above or below
// would run through the text and the marks of the next.
void GameView::DrawMarker(Graphics& g, Rect box) {
    constexpr FixedArray ALPHAS{255, 224, 192, 160, 128, 96};
    constexpr int FRAME_REACH = 3;  // how far the frame's pieces stand outside the box they are drawn around
    const bool large = box.Width >= 31 && box.Height >= 31;
    // A box of 100 by 40 shrinks to 92 by 34. With the reach of 3 added back, the resting frame
    // ends level with the original top and bottom.
    if (large) box = {box.X + 4, box.Y + 3, box.Width - 8, box.Height - 6};
    // The six steps take 18 draws around a large box and 12 around a row. At count 7 a large box
    // is at step 2, alpha 192, and a row at step 3, alpha 160.
    const int phase = markComponentFrame_ / (large ? 3 : 2) % ALPHAS.Size();
    // Counts markers drawn, not screen frames, so two markers in one frame move it on twice. The
    // remainder brings it back to 0 before it can overflow.
    markComponentFrame_ = (markComponentFrame_ + 1) % std::numeric_limits<int>::max();

    const AlphaScope fade(g, ALPHAS[phase]);
    const auto drawFrame = [&](int spread) {
        const int reach = large ? FRAME_REACH + spread : 0;
        const int top = box.Y - reach;
        const int height = box.Height + 2 * reach;
        // The three pieces meet exactly, as an overlap would show under the fade. For a box at 0
        // that is 92 wide, spread 2 puts them at -5 to 0, 0 to 92 and 92 to 97.
        DrawScaledImage(g, box.X - 3 - spread, top, 5, height, TEX_MARKER_LEFT);
        DrawScaledImage(g, box.X + 2 - spread, top, box.Width - 4 + 2 * spread, height, TEX_MARKER_CENTER);
        DrawScaledImage(g, box.GetRight() - 2 + spread, top, 5, height, TEX_MARKER_RIGHT);
    };
    drawFrame(0);
    // At step 0 the copy would lie right on the frame and be blended twice, so it is left out.
    if (phase > 0) drawFrame(phase);
}

}  // namespace quendrast
