#pragma once

#include "core/geometry/rect.h"

namespace morvo {

// A part of the screen with logical coordinates of its own, as the views that the device lays over the game see it.
class ScreenRegion {
public:
    virtual ~ScreenRegion() = default;

    // Where it stands, in screen pixels.
    virtual Rect GetScreenRect() const = 0;
    // Screen pixels for 100 of its logical ones.
    virtual float GetScaleRatio() const = 0;
};

}  // namespace morvo
