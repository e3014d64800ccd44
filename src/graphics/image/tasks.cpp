/*
 * Collects the texts, balloons and touch areas of an image in one BakedTasks, made when first
 * asked for.
 */
#include "graphics/image_tasks.h"

namespace morvo {

void BakedTasks::ReleaseTouches() {
    // Release comes before clear, which only drops the references.
    for (const Image::TouchTask& task : touches) task.Area->Release();
    touches.clear();
}

BakedTasks& Image::GetTasks() {
    if (!tasks_) tasks_ = MakeRef<BakedTasks>();
    return *tasks_;
}

void Image::AddTextRenderTask(TextRenderTask task) { GetTasks().texts.push_back(std::move(task)); }

void Image::AddBalloonRenderTask(BalloonRenderTask task) { GetTasks().balloons.push_back(std::move(task)); }

void Image::AddTouchTask(TouchTask task) { GetTasks().touches.push_back(std::move(task)); }

}  // namespace morvo
