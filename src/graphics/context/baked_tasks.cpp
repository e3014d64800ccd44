// Replays on the screen what was queued on an off-screen image.

#include "graphics/context/internals.h"
#include "graphics/image_tasks.h"
#include "graphics/offscreen.h"
#include "shell/touch/surface_base.h"
#include "text/balloon.h"

namespace morvo {
namespace {

// A layer's transform counts y upward, and a balloon downward.
Matrix GetBalloonTransform(Ptr<Offscreen> layer) {
    if (!layer) return {};
    const auto& m = layer->dynamicTransform_.m;
    return Matrix().SetValues({m[0][0], m[1][0], 0, m[0][1], m[1][1], 0, m[0][3], -m[1][3], 1});
}

}  // namespace

void Graphics::MaskBalloon(int x, int y, int width, int height) {
    if (!render_ || !render_->tasks_) return;
    for (const auto& task : render_->tasks_->balloons) task.Balloon->AddMask(x, y, width, height);
}

void Graphics::RegisterTouchTasks(const Image& image, const Box& dst, const Box& src) {
    for (const auto& task : image.tasks_->touches) {
        if (task.Surface->ExistTouchComponent(*task.Component)) continue;
        const Ref<TouchComponent> area = task.Component->Clone();
        area->x = ToInt(dst.x + area->x - src.x);
        area->y = ToInt(dst.y + area->y - src.y);
        area->hasCount = 0;
        task.Surface->AddTouchComponent(area);
    }
}

void Graphics::DrawImageTasks(const Image& image, const Box& dst, const Box& src) {
    const Ref<BakedTasks> tasks = image.tasks_;
    const bool drawsBalloons = image.IsRenderBalloon && !tasks->balloons.empty();
    if (tasks->texts.empty() && !drawsBalloons) return;

    ClipRectScope clip(*this, dst.x, dst.y, dst.width, dst.height);
    // The texts were already fitted to their language when they were queued.
    Font::PushLocalizeSetting(false);
    ScopeExit localize(Font::PopLocalizeSetting);
    const float scale = std::min(dst.width / src.width, dst.height / src.height);
    auto mapX = [&](float x) { return dst.x + scale * (x - src.x); };
    auto mapY = [&](float y) { return dst.y + scale * (y - src.y); };

    for (const auto& task : tasks->texts) {
        Font font = task.Font;
        font.SetSize(ToInt(scale * font.usedSize_ + 0.01f), false);
        FontScope sized(*this, font);
        DrawString(task.Text, mapX(task.X), mapY(task.Y), task.Anchor, task.Color);
    }
    if (!drawsBalloons) return;
    for (const auto& task : tasks->balloons) {
        ScopedValue scaled(task.Balloon->scale2_, task.Balloon->scale2_ * scale);
        task.Balloon->Draw(*this, mapX(task.X), mapY(task.Y), GetBalloonTransform(task.Offscreen));
    }
}

}  // namespace morvo
