// Rings around the opaque pixels of a picture, composed on two canvases.
#include <functional>

#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "graphics/image.h"
#include "graphics/scopes.h"
#include "graphics/seb.h"

namespace quendrast {
namespace {

// Draws the picture with the corner of its box at (x, y).
using Shape = std::function<void(Graphics& g, int x, int y)>;

// The format has no alpha, so DrawRing keys out black to make the finished ring see-through.
Ref<Image> MakeCanvas(const Rect& area) { return Image::CreateImage(area.Width, area.Height, Image::Format::RGB24); }

// Fills the whole canvas and not just the part in use, because AppData keeps its pair between
// calls and an earlier, larger outline may still be on it.
Ref<Graphics> BeginCanvas(const Ref<Image>& canvas, int color) {
    Ref<Graphics> g = canvas->GetGraphics();
    g->FillRect(0, 0, canvas->GetWidth(), canvas->GetHeight(), color);
    return g;
}

// The shape in black on white, spread by `spread` in every direction.
void PaintMask(const Ref<Image>& mask, const Shape& shape, int spread) {
    const Ref<Graphics> g = BeginCanvas(mask, Graphics::WHITE);
    g->SetRenderMode(Graphics::OP_REPL, 0, 0);
    for (int row = 0; row < 3; row++) {
        for (int column = 0; column < 3; column++) {
            // The eight copies stand at 0, `spread` and 2 * `spread` on each axis. The middle one
            // is left out because DrawRing blackens the shape at that very place anyway.
            if (row != 1 || column != 1) shape(*g, column * spread, row * spread);
        }
    }
    g->FlushToImage();
}

// `area` includes the ring. Black is the transparent colour, so a black ring does not show.
void DrawRing(Graphics& g, const Rect& area, const Ref<Image>& mask, const Ref<Image>& ring, const Shape& shape,
              int lineWidth, int color) {
    PaintMask(mask, shape, lineWidth);
    const Ref<Graphics> canvas = BeginCanvas(ring, color);
    // Subtracting the mask turns the ring's colour black wherever the mask is white and leaves it
    // where the mask is black. A channel of 200 becomes 0 under 255 and stays 200 under 0.
    canvas->SetRenderMode(Graphics::OP_SUB, 255, 255);
    canvas->DrawImage(mask, 0, 0, 0, 0, area.Width, area.Height);
    canvas->SetRenderMode(Graphics::OP_REPL, 0, 0);
    // Blackens the middle, so that only the rim keeps the colour and the ring does not cover the
    // picture it surrounds.
    shape(*canvas, lineWidth, lineWidth);
    canvas->FlushToImage();

    ring->SetTransparentColor(Graphics::BLACK);
    ring->SetTransparentEnabled(true);
    // Copies only the area's size, since the canvas may be larger.
    g.DrawImage(ring, area.X, area.Y, 0, 0, area.Width, area.Height);
}

}  // namespace

void AppData::DrawOutline(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& images, int frame,
                          int lineWidth, int color) {
    DrawOutline(g, x, y, Array<OutlinedSprite>{{seb, images, frame, {}}}, lineWidth, color);
}

void AppData::DrawOutline(Graphics& g, int x, int y, const Array<OutlinedSprite>& sprites, int lineWidth, int color) {
    if (sprites.IsEmpty()) return;
    Rect box = Rect::Null;
    for (const OutlinedSprite& sprite : sprites) {
        // The box is taken without a frame number, so it does not depend on the frame that is
        // drawn.
        const Rect own = sprite.seb->GetBRect();
        box = CompositeRect(box, {own.X + sprite.offset.X, own.Y + sprite.offset.Y, own.Width, own.Height});
    }
    const Rect area = GUtil::ExpandRect({x + box.X, y + box.Y, box.Width, box.Height}, lineWidth);
    // The two canvases are always replaced together, so testing the first is enough for both.
    if (!imgOutline1_ || imgOutline1_->GetWidth() < area.Width || imgOutline1_->GetHeight() < area.Height) {
        imgOutline1_ = MakeCanvas(area);
        imgOutline2_ = MakeCanvas(area);
    }
    const auto shape = [&](Graphics& canvas, int left, int top) {
        for (const OutlinedSprite& sprite : sprites) {
            // Shape promises the corner of the box at (left, top), but a sprite is placed by its
            // own origin. With box.X at -8 the origin goes to left + 8.
            sprite.seb->DrawFrame(canvas, left + sprite.offset.X - box.X, top + sprite.offset.Y - box.Y, sprite.images,
                                  sprite.frame);
        }
    };
    DrawRing(g, area, imgOutline1_, imgOutline2_, shape, lineWidth, color);
}

void AppData::DrawOutline(Graphics& g, int x, int y, const Ref<Image>& img, int u, int v, int w, int h, int lineWidth,
                          int color) {
    const Rect area = GUtil::ExpandRect({x, y, w, h}, lineWidth);
    const auto shape = [&](Graphics& canvas, int left, int top) { canvas.DrawImage(img, left, top, u, v, w, h); };
    DrawRing(g, area, MakeCanvas(area), MakeCanvas(area), shape, lineWidth, color);
}

}  // namespace quendrast
