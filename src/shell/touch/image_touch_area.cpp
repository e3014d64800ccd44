/*
 * Scales a touch area to pixels once, then puts a shifted copy on its surface when the image is
 * shown, unless the surface already has it.
 */
#include "shell/touch/image_touch_area.h"

#include "shell/touch/surface_base.h"
#include "shell/touch/touch_component.h"

namespace morvo {

ImageTouchArea::ImageTouchArea(SurfaceBase& surface, Ref<TouchComponent> component)
    : surface_(&surface), component_(std::move(component)) {
    for (int* value : {&component_->x, &component_->y, &component_->width, &component_->height}) {
        *value = ToInt(*value * surface.GetScaleRatio() / 100 + 0.01f);
    }
}

void ImageTouchArea::RegisterAt(float dstX, float dstY, float srcX, float srcY) {
    if (surface_->ExistTouchComponent(*component_)) return;
    const Ref<TouchComponent> area = component_->Clone();
    // An area at 30 in the image, shown from 10 on at 100, lands at 100 + 30 - 10 = 120. The clone
    // leaves the original position for later calls.
    area->x = ToInt(dstX + area->x - srcX);
    area->y = ToInt(dstY + area->y - srcY);
    area->hasCount = 0;
    surface_->AddTouchComponent(area);
}

void ImageTouchArea::Release() { component_->hasCount--; }

}  // namespace morvo
