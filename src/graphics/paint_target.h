#pragma once

#include "core/base.h"

namespace morvo {

class Graphics;

// What a context is painted through: it opens the context for a paint, in the state that every paint starts from,
// and closes it after. This plain one paints the context that it is given; the canvas, through which the
// application paints, also opens the screen's own context and gives each paint its default font.
class PaintTarget {
public:
    PaintTarget() = default;
    PaintTarget(const PaintTarget&) = delete;
    PaintTarget& operator=(const PaintTarget&) = delete;

    // Null where the paint cannot open.
    Ptr<Graphics> BeginPaint(Ptr<Graphics> g, int meshId);
    void EndPaint(Graphics& g, int meshId);
    // The same for drawing again into a static layer that is kept between frames.
    Ptr<Graphics> BeginAlterStaticRender(Ptr<Graphics> g, int meshId);
    void EndAlterStaticRender(Graphics& g, int meshId);

protected:
    ~PaintTarget() = default;

    // The context to paint: the one given, which may be null.
    virtual Ptr<Graphics> OpenContext(Ptr<Graphics> g) { return g; }
    // Puts an opened context in the state that a paint starts from.
    virtual void ResetContext(Graphics& g);
    virtual void CloseContext(Graphics& g);

private:
    void PrepareContext(Graphics& g, int meshId);
};

}  // namespace morvo
