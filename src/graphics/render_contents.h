#pragma once

#include <functional>

#include "core/base.h"
#include "core/geometry/rect.h"

namespace morvo {

class Graphics;
class Seb;

// Something to draw into a rectangle: a frame of an animation, a callback or both, under a blend mode.
struct RenderContents {
    using RenderMethodDelegate = std::function<void(Graphics& g, const RectF& rc)>;

    RenderContents(const Ref<morvo::Seb>& seb, int frame = 0, int blendMode = 0, int blendColor = 0);
    RenderContents(RenderMethodDelegate method, const Rect& rect, int blendMode = 0, int blendColor = 0);
    RenderContents(const Ref<morvo::Seb>& seb, int frame, RenderMethodDelegate method, int blendMode = 0,
                   int blendColor = 0);

    void Draw(Graphics& g, float x, float y) const;
    String ToString() const;

    Ref<morvo::Seb> Seb;
    int Frame = 0;
    int BlendMode = 0;
    int BlendColor = 0;
    Rect Rectangle;
    RenderMethodDelegate RenderMethod;
};

}  // namespace morvo
