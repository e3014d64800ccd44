#include "platform/device_call.h"

#include "graphics/application_service.h"

namespace morvo {

float GetRenderRatio() { return ApplicationService::Get().GetResolutionScaleRatio(); }

int ToRenderPixels(int devicePixels) {
    // The small addition keeps an exact result from being truncated to the pixel below.
    return ToInt(GetRenderRatio() * static_cast<float>(devicePixels) / 100 + 0.01f);
}

}  // namespace morvo
