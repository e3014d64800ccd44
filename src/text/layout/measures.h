#pragma once

#include "core/base.h"
#include "graphics/application_service.h"

namespace morvo {

// Screen pixels for 100 logical ones.
inline float GetScreenScaleRatio() { return ApplicationService::Get().GetScaleRatio(); }

// Cuts off the fraction, but not where it is only a rounding error short of a whole pixel.
inline int ToWholeWidth(float pixels) { return ToInt(pixels + 0.01f); }

// Rounds up from a tenth of a pixel.
inline int ToCoveringPixels(float pixels) { return ToInt(pixels + 0.9f); }

}  // namespace morvo
