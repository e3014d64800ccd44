// Replays on the screen what was queued on an off-screen image.

#include "graphics/context/internals.h"
#include "graphics/image_tasks.h"
#include "graphics/offscreen.h"
#include "graphics/text_service.h"

namespace morvo {
namespace {

// A layer's transform counts y upward, and a balloon downward.
Matrix GetBalloonTransform(Ptr<Offscreen> layer) {
    if (!layer) return {};
    const auto& m = layer->dynamicTransform_.m;
    // Translations go in the last row, and the vertical one changes sign: a layer moved 10 up,
    // with m[1][3] = 10, gives a balloon -10.
    return Matrix().SetValues({m[0][0], m[1][0], 0, m[0][1], m[1][1], 0, m[0][3], -m[1][3], 1});
}

}  // namespace

void Graphics::MaskBalloon(int x, int y, int width, int height) {
    // A context without a target image, or a target on which nothing was queued, has no balloons
    // to mask.
    if (!render_ || !render_->tasks_) return;
    const TextService& text = TextService::Get();
    for (const auto& task : render_->tasks_->balloons) text.MaskBalloon(*task.Balloon, x, y, width, height);
}

// Needs an image with tasks, which _drawBitmap checks. It passes on positions alone, so the sizes
// of dst and src play no part.
void Graphics::RegisterTouchTasks(const Image& image, const Box& dst, const Box& src) {
    for (const auto& task : image.tasks_->touches) task.Area->RegisterAt(dst.x, dst.y, src.x, src.y);
}

void Graphics::DrawImageTasks(const Image& image, const Box& dst, const Box& src) {
    const Ref<BakedTasks> tasks = image.tasks_;
    const bool drawsBalloons = image.IsRenderBalloon && !tasks->balloons.empty();
    if (tasks->texts.empty() && !drawsBalloons) return;

    ClipRectScope clip(*this, dst.x, dst.y, dst.width, dst.height);
    text_->BeginQueuedTexts();
    // Runs on the early return below as well, so the queue is closed whether or not balloons
    // follow.
    ScopeExit localize([this] { text_->EndQueuedTexts(); });
    // The smaller ratio keeps the proportions: 200 x 100 drawn into 100 x 100 gives min(0.5, 1) =
    // 0.5, so a text 40 right of src.x lands 20 right of dst.x.
    const float scale = std::min(dst.width / src.width, dst.height / src.height);
    auto mapX = [&](float x) { return dst.x + scale * (x - src.x); };
    auto mapY = [&](float y) { return dst.y + scale * (y - src.y); };

    for (const auto& task : tasks->texts) {
        ScopeExit sized([this] { PopFont(); });
        text_->PushQueuedFont(*task.Font, scale, scale_);
        DrawString(task.Text, mapX(task.X), mapY(task.Y), task.Anchor, task.Color);
    }
    if (!drawsBalloons) return;
    const TextService& text = TextService::Get();
    for (const auto& task : tasks->balloons) {
        text.DrawBalloon(*this, *task.Balloon, mapX(task.X), mapY(task.Y), scale, GetBalloonTransform(task.Offscreen));
    }
}

}  // namespace morvo
