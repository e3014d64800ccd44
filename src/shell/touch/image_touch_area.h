#pragma once

#include "core/base.h"
#include "graphics/image_tasks.h"

namespace morvo {

class SurfaceBase;
class TouchComponent;

// A surface's touch area that was drawn into an image, registered on the surface again wherever the image is shown.
class ImageTouchArea final : public BakedTouchArea {
public:
    // Scales the area, in place, from the surface's units to pixels.
    ImageTouchArea(SurfaceBase& surface, Ref<TouchComponent> component);

    void RegisterAt(float dstX, float dstY, float srcX, float srcY) override;
    void Release() override;

private:
    Ptr<SurfaceBase> surface_;
    Ref<TouchComponent> component_;
};

}  // namespace morvo
