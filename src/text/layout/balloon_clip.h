#pragma once

#include "graphics/rectangle.h"

namespace morvo {

// Works out the one rectangle in which a balloon may be drawn. A balloon that a rectangle cannot keep out of a masked
// area is hidden altogether.
class BalloonClip {
public:
    explicit BalloonClip(const RectangleF& balloon);

    void Limit(const RectangleF& clip);
    void Avoid(const RectangleF& mask);

    bool IsHidden() const { return hidden_; }
    const RectangleF& GetRegion() const { return region_; }

private:
    void CutBack(const RectangleF& mask);

    RectangleF balloon_;
    RectangleF region_;
    bool hidden_ = false;
};

}  // namespace morvo
