#include "graphics/image_tasks.h"
#include "shell/touch/surface_base.h"
#include "text/balloon.h"

namespace morvo {

Image::BalloonRenderTask::BalloonRenderTask(const morvo::Balloon& balloon, float x, float y,
                                            Ptr<morvo::Offscreen> offscreen)
    : Balloon(MakeRef<morvo::Balloon>(balloon)), X(x), Y(y), Offscreen(offscreen) {}

Image::TouchTask::TouchTask(SurfaceBase& surface, Ref<TouchComponent> component)
    : Surface(&surface), Component(std::move(component)) {
    for (int* value : {&Component->x, &Component->y, &Component->width, &Component->height}) {
        *value = ToInt(*value * surface.GetScaleRatio() / 100 + 0.01f);
    }
}

void BakedTasks::ReleaseTouches() {
    for (const Image::TouchTask& task : touches) task.Component->hasCount--;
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
