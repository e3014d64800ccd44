/*
 * Draws the sprites of a frame, either with the images of the animation's pack or with images that
 * the caller hands in. The overloads narrow down to DrawFrame, which goes through the layers, and
 * from there to the Draw that puts a single sprite on the context. That one applies the offset
 * shared through offsetX_ and offsetY_, which DrawAnchor sets for the length of its call.
 * Overloads without a frame number use currentFrame_ and register the animation through
 * PushThisFrameRender.
 */
#include "graphics/resource_manager.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"

namespace morvo {
namespace {

// A darkened context weakens the blend in its place.
void PushBlend(Graphics& g, const Sprite& sp) {
    int ratio = Graphics::GetColorElements(sp.Color).A;
    // An alpha of 200 under a source ratio of 128 gives 100; BLEND_ALPHA then keeps 155 of what
    // lies below, the other blends all 255.
    if (g.renderOperator_ == Graphics::OP_REPL) ratio = std::min(ratio * g.renderSrcRatio_ / 255, 255);
    g.PushRenderMode(sp.Blend == Sprite::BLEND_SUB ? Graphics::OP_SUB : Graphics::OP_ADD, ratio,
                     sp.Blend == Sprite::BLEND_ALPHA ? 255 - ratio : 255);
}

}  // namespace

// One sprite

void Seb::Draw(Graphics& g, float x, float y, const Images& img, const CustomImageMap* customImages, const Sprite& sp) {
    if (!sp.IsVisible()) return;
    // Under a local matrix the sprite must turn about the animation's position, not its own.
    std::optional<MatrixScope> placement;
    if (g.CheckLocalMatrix()) {
        placement.emplace(g, Matrix::Translate(sp.X + offsetX_, sp.Y + offsetY_));
    } else {
        x += sp.X + offsetX_;
        y += sp.Y + offsetY_;
    }
    const bool blends = sp.Blend >= Sprite::BLEND_ALPHA && sp.Blend <= Sprite::BLEND_SUB;
    if (blends) PushBlend(g, sp);
    const int flip = sp.IsShape() ? 0 : sp.ReverseU * Graphics::FLIP_HORIZONTAL + sp.ReverseV * Graphics::FLIP_VERTICAL;
    if (flip) g.SetFlipMode(flip);
    // Shapes leave by an early return, so the flip and the blend are undone on scope exit,
    // whichever way the sprite is drawn.
    ScopeExit restore([&] {
        if (flip) g.SetFlipMode(Graphics::FLIP_NONE);
        if (blends) g.PopRenderMode();
    });

    if (sp.IsShape()) return DrawShape(g, x, y, sp);
    // A custom image replaces the pack's under the same TexId, but is still cut with the sprite's
    // own U, V, W and H.
    const bool custom = customImages && customImages->contains(sp.TexId);
    g.DrawImage(custom ? customImages->at(sp.TexId) : GetImage(img, sp.TexId), x, y, sp.U, sp.V, sp.W, sp.H);
}

void Seb::Draw(Graphics& g, float x, float y, const Images& img, const Sprite& sp) { Draw(g, x, y, img, nullptr, sp); }

void Seb::DrawShape(Graphics& g, float x, float y, const Sprite& sp) const {
    g.SetColor(sp.Color | Graphics::BLACK);
    switch (sp.TexId) {
        case TEXID_FRECT: return g.FillRect(x, y, sp.W, sp.H);
        case TEXID_RECT: return g.DrawRect(x, y, sp.W, sp.H);
        // W and H are the way from the start to the end here, so a negative one runs left or up.
        case TEXID_LINE: return g.DrawLine(x, y, x + sp.W, y + sp.H);
    }
}

// One frame

void Seb::DrawFrame(Graphics& g, float x, float y, const Images& img, const CustomImageMap* customImages, int frame,
                    int lineNo) {
    if (maxFrame_ == 0) return;
    if (lineNo != ALL_LAYERS) return Draw(g, x, y, img, customImages, GetSprite(frame, lineNo));
    // Layers are drawn in ascending order, so at equal depth the later ones cover the earlier.
    for (int layer = 0, layers = GetLayersNum(); layer < layers; layer++) {
        Draw(g, x, y, img, customImages, GetSprite(frame, layer));
    }
}

void Seb::DrawFrame(Graphics& g, float x, float y, const Images& img, int frame, int lineNo) {
    DrawFrame(g, x, y, img, nullptr, frame, lineNo);
}

// Keeps the mirror marker.
int Seb::WrapFrame(int frame) const { return frame / FLIP_FRAME * FLIP_FRAME + Mod(frame % FLIP_FRAME, maxFrame_); }

void Seb::Draw(Graphics& g, float x, float y, int frame, int layer) {
    // WrapFrame divides by the number of frames, hence the test. With 8 frames, 10013 becomes
    // 10005, still mirrored. The images come from resource_, so a pack must be set.
    if (maxFrame_ > 0) DrawFrame(g, x, y, resource_->img, &resource_->CustomImages, WrapFrame(frame), layer);
}

void Seb::Draw(Graphics& g, float x, float y) {
    if (maxFrame_ > 0) Draw(g, x, y, resource_->img, &resource_->CustomImages, ALL_LAYERS);
}

void Seb::Draw(Graphics& g, float x, float y, const Images& img, int lineNo) { Draw(g, x, y, img, nullptr, lineNo); }

void Seb::Draw(Graphics& g, float x, float y, const Images& img, const CustomImageMap* customImages, int lineNo) {
    PushThisFrameRender();
    // currentFrame_ goes on without being wrapped, unlike a frame number passed to the overload
    // above.
    DrawFrame(g, x, y, img, customImages, currentFrame_, lineNo);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int anchor) {
    PushThisFrameRender();
    DrawAnchor(g, x, y, currentFrame_, anchor);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int frame, int anchor) {
    DrawAnchor(g, x, y, frame, ALL_LAYERS, anchor);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int frame, int layer, int anchor) {
    if (maxFrame_ == 0) return;
    // Uses the same wrapped frame that Draw will show, so that anchor and picture belong together.
    const PointF offset = GetAnchorPosition(0, 0, WrapFrame(frame), anchor);
    SetOffset(offset.X, offset.Y);
    // The offset ends at 0, 0, not at what SetOffset had given before the call.
    ScopeExit clear([&] { ClearOffset(); });
    Draw(g, x, y, frame, layer);
}

}  // namespace morvo
