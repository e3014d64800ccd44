/*
 * Bundles an animation frame, a drawing callback or both with a blend mode, to be drawn as one.
 * The constructors fix the rectangle, and Draw moves it to the given position for the callback.
 */
#include "graphics/render_contents.h"

#include "graphics/scopes.h"
#include "graphics/seb.h"

namespace morvo {

RenderContents::RenderContents(const Ref<morvo::Seb>& seb, int frame, int blendMode, int blendColor)
    : RenderContents(seb, frame, nullptr, blendMode, blendColor) {}

RenderContents::RenderContents(RenderMethodDelegate method, const Rect& rect, int blendMode, int blendColor)
    : BlendMode(blendMode), BlendColor(blendColor), Rectangle(rect), RenderMethod(std::move(method)) {}

RenderContents::RenderContents(const Ref<morvo::Seb>& seb, int frame, RenderMethodDelegate method, int blendMode,
                               int blendColor)
    : RenderContents(std::move(method), seb->GetBRect(frame), blendMode, blendColor) {
    Seb = seb;
    Frame = frame;
}

void RenderContents::Draw(Graphics& g, float x, float y) const {
    // Covers both the animation and the callback, which draws second and so on top.
    BlendModeScope blend(g, BlendMode, BlendColor, BlendMode != Graphics::BLEND_NONE);
    if (Seb) Seb->Draw(g, x, y, Frame);
    if (!RenderMethod) return;
    LocalCoordinateScope local(g, x, y);
    RenderMethod(g, RectF(x + Rectangle.X, y + Rectangle.Y, Rectangle.Width, Rectangle.Height));
}

String RenderContents::ToString() const { return Seb ? Seb->GetName() : u"RenderContents"; }

}  // namespace morvo
