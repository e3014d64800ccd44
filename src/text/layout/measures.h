#pragma once

#include "core/base.h"
#include "shell/iapplication.h"

namespace morvo {

// Screen pixels for 100 logical ones.
inline float GetScreenScaleRatio() {
    const Ptr<IApplication> app = IApplication::GetCurrentApp();
    return app ? app->GetScaleRatio() : 100;
}

// Cuts off the fraction, but not where it is only a rounding error short of a whole pixel.
inline int ToWholeWidth(float pixels) { return ToInt(pixels + 0.01f); }

// Rounds up from a tenth of a pixel.
inline int ToCoveringPixels(float pixels) { return ToInt(pixels + 0.9f); }

}  // namespace morvo
