#include "platform/device_call.h"

namespace morvo {

float GetRenderRatio() {
    const Ptr<IApplication> app = IApplication::GetCurrentApp();
    return app ? app->GetResolutionScaleRatio() : 100;
}

int ToRenderPixels(int devicePixels) {
    // The small addition keeps an exact result from being truncated to the pixel below.
    return ToInt(GetRenderRatio() * static_cast<float>(devicePixels) / 100 + 0.01f);
}

}  // namespace morvo
