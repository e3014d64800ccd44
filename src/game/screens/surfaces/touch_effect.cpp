/*
 * Runs and draws the brief animations that answer a touch. AddEffect takes an idle effect from a
 * pool, resets it through Init and puts it in the running list. Frame then moves the running
 * effects and drops those past their life, while Draw picks a drawing by id_ and works out its
 * stage from the clock, not from the number of calls. Effects are placed in their surface's units,
 * which the drawing turns into screen pixels with the surface's scale and offset.
 */
#include "game/screens/surfaces/touch_effect.h"

#include "core/jsystem.h"
#include "core/log.h"
#include "core/math/graph.h"
#include "game/screens/studio/game_form.h"
#include "game/sim/people/human.h"
#include "game/state/app_data.h"
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "shell/touch/surface_base.h"

namespace quendrast {
namespace {

constexpr int LIFE_MS = 400;
constexpr int FRAME_MS = 50;
// 400 / 50 = 8, so the stages run from 0 to 8 and a table with one entry a stage needs nine.
constexpr int LAST_FRAME = LIFE_MS / FRAME_MS;
constexpr int COLOR_BOX_FLASH = Rgb(220, 255, 91);

// Falls from 160 at stage 0 to 16 at stage 8, so it stays positive for the whole life.
int GetButtonAlpha(int frame) { return 160 - 18 * frame; }

// Braking stops an effect; it does not turn it back.
void Move(float& position, float& velocity, float acceleration, float seconds) {
    position += velocity * seconds;
    const float next = velocity + acceleration * seconds;
    velocity = (next < 0) == (velocity < 0) ? next : 0;
}

Matrix SurfaceToScreen(const SurfaceBase& surface) {
    const float scale = surface.scaleRatio_ / 100;
    // The scale comes first, so the surface's offset stays in screen pixels: at a ratio of 200, x
    // = 10 lands 20 pixels right of the surface's edge.
    return Matrix::Scale(scale, scale).PostTranslate(surface.x_, surface.y_);
}

// Enlarges what `matrix` places about a point of the surface.
void SwellAbout(Matrix& matrix, const SurfaceBase& surface, int x, int y, float factor) {
    const float scale = surface.scaleRatio_ / 100;
    // PostScale acts on what is already in screen pixels, so the fixed point has to be converted
    // to them as well.
    matrix.PostScale(factor, factor, surface.x_ + ToInt(scale * x), surface.y_ + ToInt(scale * y));
}

template <class Paint>
void DrawTransformed(Graphics& g, const Matrix& matrix, int alpha, Paint paint) {
    // Takes the old matrix before SetMatrix replaces it, and puts it back even if paint throws.
    const ScopeExit restore([&g, previous = g.GetMatrix()] { g.SetMatrix(previous); });
    const ScopedValue smooth(g.linearFilter_, true);
    const AlphaScope fade(g, alpha);
    g.SetMatrix(matrix);
    paint();
}

}  // namespace

void TouchEffect::Init(SurfaceBase& surface, int id, float x, float y, const Ref<TouchComponent>& component,
                       Argument arg) {
    *this = {};
    // The reset above wipes the speed, acceleration and argument of a pooled effect's last use. A
    // caller that wants motion sets them on the effect that AddEffect returns.
    surface_ = &surface;
    id_ = id;
    key_ = component ? component->GetKey() : 0;
    x_ = x;
    y_ = y;
    time_ = lastFrameTime_ = JSystem::CurrentTimeMillis();
    arg_ = std::move(arg);
}

bool TouchEffect::Frame() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    if (now - time_ >= LIFE_MS) return true;
    // Measures the time since the last call, or since Init on the first, so the speed does not
    // depend on the frame rate: 40 ms gives 0.04.
    const float seconds = (now - std::exchange(lastFrameTime_, now)) / 1000.0f;
    Move(x_, vx_, ax_, seconds);
    Move(y_, vy_, ay_, seconds);
    return false;
}

void TouchEffect::Draw(Graphics& g) const {
    const std::int64_t age = (JSystem::CurrentTimeMillis() - time_) / FRAME_MS;
    // An effect can be drawn after its life has ended but before Frame removes it; this keeps the
    // stage within the SHAKE table.
    if (age > LAST_FRAME) return;
    const int frame = static_cast<int>(age);
    switch (id_) {
        // At 130 ms the stage is 2: growth 5, alpha 124. An argument of another kind makes
        // std::get throw, which the manager's Draw catches.
        case ID_BUTTON: return DrawSwelling(g, std::get<Picture>(arg_), x_, y_, 2.5f * frame, GetButtonAlpha(frame));
        case ID_CUT_SHORT: return DrawCutShort(g, frame);
        case ID_BUILDTAB: return DrawBuildTab(g, frame);
        case ID_HUMAN: return DrawHuman(g, frame);
        case ID_BOX: return DrawBox(g, frame);
    }
}

void TouchEffect::DrawSwelling(Graphics& g, const Picture& picture, float x, float y, float growth, int alpha) const {
    // Half the growth goes to each side, so the centre stays put: x 100, width 40 and growth 5
    // span 97.5 to 142.5. A negative growth shrinks the picture.
    const RectF box = RectF(x - growth / 2, y - growth / 2, picture.width + growth, picture.height + growth) *
                      (surface_->scaleRatio_ / 100);
    const Rect& source = picture.source;
    const AlphaScope fade(g, alpha);
    g.DrawScaledImage(picture.image, surface_->x_ + box.X, surface_->y_ + box.Y, box.Width, box.Height, source.X,
                      source.Y, source.Width, source.Height);
}

// Where a ripple swells, a press that counted for nothing shakes its head and sinks into the key.
void TouchEffect::DrawCutShort(Graphics& g, int frame) const {
    constexpr FixedArray<float, LAST_FRAME + 1> SHAKE{-3, 3, -2, 2, -1, 1, 0, 0, 0};
    DrawSwelling(g, std::get<Picture>(arg_), x_ + SHAKE[frame], y_, -1.5f * frame, 200 - 22 * frame);
}

void TouchEffect::DrawBuildTab(Graphics& g, int frame) const {
    const Seb& tabs = *AppData::GetInstance().resCom_->seb[RESCOM_BAR];
    const Sprite tab = tabs.GetSprite(1, 0);
    const Picture picture{tabs.GetImage(tab.TexId), static_cast<float>(tab.W), static_cast<float>(tab.H),
                          Rect(tab.U, tab.V, tab.W, tab.H)};
    DrawSwelling(g, picture, x_ + tab.X, y_ + tab.Y, 3.0f * frame, 180 - 20 * frame);
}

// The figure is drawn again where the studio's camera shows it, and doubles in size.
void TouchEffect::DrawHuman(Graphics& g, int frame) const {
    // The effect does not keep the person alive; if they are gone before it ends, nothing is
    // drawn.
    const auto human = std::get<std::weak_ptr<Human>>(arg_).lock();
    if (!human || !human->Visible()) return;
    const auto& parts = human->paintInfo_;
    const auto figure = std::ranges::find(parts, GOBJTYPE_HUMAN, &Human::PaintInfo::type_);
    const std::optional<Rect> bounds = human->GetBoundingRect();
    const int alpha = Graph::Easing(192, 0, LAST_FRAME, frame, -50);
    if (figure == parts.end() || !bounds || alpha < 1) return;

    AppData& game = AppData::GetInstance();
    const GameForm& studio = *game.frmGame_;
    // Position and camera are read on each draw, so the figure follows both; the effect's own x_
    // and y_ play no part.
    const int x = figure->x_ + studio.GetViewOffsetX();
    const int y = figure->y_ + studio.GetViewOffsetY();
    const float zoom = studio.scale_ / 100.0f;
    Matrix matrix = SurfaceToScreen(*surface_);
    SwellAbout(matrix, *surface_, x, y - bounds->Height / 2, Graph::Easing(1.0f, 2.0f, LAST_FRAME, frame, 50));
    // The zoom comes after the swelling, whose fixed point is given in unzoomed units.
    SwellAbout(matrix, *surface_, 0, 0, zoom);
    // Keeps the row at VIEW_Y where it is: the zoom moves it to zoom * VIEW_Y, and this adds the
    // remaining (1 - zoom) * VIEW_Y, in screen pixels.
    matrix.PostTranslate(0, surface_->scaleRatio_ / 100 * (1 - zoom) * GameForm::VIEW_Y);
    DrawTransformed(g, matrix, alpha, [&] { game.DrawHuman(g, x, y, figure->seb_, figure->frame_, *human); });
}

void TouchEffect::DrawBox(Graphics& g, int frame) const {
    const Rect& box = std::get<Rect>(arg_);
    Matrix matrix = SurfaceToScreen(*surface_);
    // Grows from 1 to 1.2 times the size at stage 8.
    SwellAbout(matrix, *surface_, box.GetCenter().X, box.GetCenter().Y, 1 + 0.025f * frame);
    DrawTransformed(g, matrix, GetButtonAlpha(frame),
                    [&] { g.FillRect(box.X, box.Y, box.Width, box.Height, COLOR_BOX_FLASH); });
}

TouchEffectManager& TouchEffectManager::GetInstance() {
    Ptr<TouchEffectManager>& instance = SingleInstance<TouchEffectManager>();
    if (!instance) instance = new TouchEffectManager;
    return *instance;
}

// Empties the slot as it deletes, so the next GetInstance makes a new manager; references taken
// earlier are no longer valid.
void TouchEffectManager::Dispose() { delete std::exchange(SingleInstance<TouchEffectManager>(), nullptr).get(); }

Ref<TouchEffect> TouchEffectManager::AddEffect(SurfaceBase& surface, int id, float x, float y,
                                               const Ref<TouchComponent>& component, TouchEffect::Argument arg) {
    const Ref<TouchEffect> effect = TakeFromPool();
    effect->Init(surface, id, x, y, component, std::move(arg));
    Add(effect);
    return effect;
}

Ref<TouchEffect> TouchEffectManager::TakeFromPool() {
    for (const Ref<TouchEffect>& effect : effectsBuffer_) {
        // Leaving the running list is all it takes to become free, so a reference kept to a
        // finished effect may later show another one. The pool grows only when all of it is
        // running.
        if (!effects.Contains(effect)) return effect;
    }
    effectsBuffer_.Add(MakeRef<TouchEffect>());
    return effectsBuffer_.LastElement();
}

void TouchEffectManager::Draw(Graphics& g) const {
    for (const Ref<TouchEffect>& effect : effects) {
        // Caught for each effect, so one that fails does not stop those after it.
        try {
            effect->Draw(g);
        } catch (const std::exception& e) {
            Log::Info(e);
            Faults::Note(e);
        }
    }
}

void TouchEffectManager::Frame() {
    // The test also moves the effect on, so motion and removal share one pass.
    effects.RemoveIf([](const Ref<TouchEffect>& e) { return e->Frame(); });
}

// Takes the kind of effect, a TouchEffect::ID_*, not the id of a touch area as RemoveComponentId
// does.
void TouchEffectManager::RemoveId(int id) {
    effects.RemoveIf([&](const Ref<TouchEffect>& e) { return e->id_ == id; });
}

void TouchEffectManager::RemoveComponentId(const SurfaceBase& s, int componentId) {
    effects.RemoveIf([&](const Ref<TouchEffect>& e) {
        // Compares only the id held in the key, so areas that share an id are cleared together;
        // RemoveComponentKey needs the whole key to match.
        return e->surface_.get() == &s && TouchComponent::GetId(e->key_) == componentId;
    });
}

void TouchEffectManager::RemoveComponentKey(const SurfaceBase& s, std::int64_t key) {
    effects.RemoveIf([&](const Ref<TouchEffect>& e) { return e->surface_.get() == &s && e->key_ == key; });
}

void TouchEffectManager::RemoveSurface(const SurfaceBase& s) {
    effects.RemoveIf([&](const Ref<TouchEffect>& e) { return e->surface_.get() == &s; });
}

}  // namespace quendrast
