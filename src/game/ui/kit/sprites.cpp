// Frames of an animation stretched, tiled or shown in part. Unlike GUtil's routines, these never mirror a sprite.
#include "game/state/app_data.h"
#include "game/ui/gutil.h"
#include "game/ui/layers.h"
#include "graphics/image.h"
#include "graphics/resource_manager.h"

namespace quendrast {
namespace {

constexpr int WHOLE = 1000;

// Any share above nothing shows at least a pixel.
int GetShare(int thousandths, int full) { return std::min(thousandths, WHOLE) * (full - 1) / WHOLE + 1; }

// The start of a later cell of a strip; the first cell, unless the later one ends before the image does.
int GetCellStart(int start, int size, int cell, int imageSize) {
    const int moved = start + cell * size;
    return moved + size < imageSize ? moved : start;
}

}  // namespace

void AppData::DrawSebScale(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, int width, int height) {
    ForEachImageSprite(*seb, frame, [&](const Sprite& sprite) {
        g.DrawScaledImage(seb->GetImages()[sprite.TexId], x + sprite.X, y + sprite.Y, OrOwn(width, sprite.W),
                          OrOwn(height, sprite.H), sprite.U, sprite.V, sprite.W, sprite.H);
    });
}

void AppData::DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                      int w1000, int h1000, int maxWidth, int maxHeight) {
    if (w1000 < 1 || h1000 < 1) return;
    ForEachImageSprite(*seb, frame, [&](const Sprite& sprite) {
        // A picture is cut where it is too large, and stretched where it is too small.
        const int w = GetShare(w1000, OrOwn(maxWidth, sprite.W));
        const int h = GetShare(h1000, OrOwn(maxHeight, sprite.H));
        g.DrawScaledImage(imgs[sprite.TexId], x + sprite.X, y + sprite.Y, w, h, sprite.U, sprite.V,
                          std::min(w, sprite.W), std::min(h, sprite.H));
    });
}

void AppData::DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Ref<Image>& img, int frame) {
    GUtil::DrawSeb(g, x, y, seb, img, frame);
}

void AppData::DrawSebU(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                       int ucnt) {
    GUtil::DrawSeb(g, x, y, seb, imgs, frame, ucnt);
}

void AppData::DrawSebU(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                       int layer, int ucnt) {
    Sprite sprite = seb->GetSprite(frame, layer);
    if (sprite.TexId < 0) return;
    const Ref<Image>& image = imgs[sprite.TexId];
    sprite.U = GetCellStart(sprite.U, sprite.W, ucnt, image->GetWidth());
    DrawSprite(g, image, x, y, sprite);
}

void AppData::DrawSebV(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                       int vcnt) {
    ForEachImageSprite(*seb, frame, [&](Sprite sprite) {
        const Ref<Image>& image = imgs[sprite.TexId];
        sprite.V = GetCellStart(sprite.V, sprite.H, vcnt, image->GetHeight());
        DrawSprite(g, image, x, y, sprite);
    });
}

void AppData::DrawSebReverse(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, const Array<Ref<Image>>& imgs) {
    GUtil::DrawSebReverse(g, x, y, seb, frame, imgs);
}

void AppData::DrawSebRepeat(Graphics& g, const Ref<ResourceManager>& res, int x, int y, int seb, int frame, int width,
                            int height) {
    TileSprite(g, *res->seb[seb], frame, x, y, width, height);
}

Rect AppData::GetBRectSeb(const Ref<Seb>& seb, int x, int y, int frame) {
    const Rect box = seb->GetBRect(frame);
    return {x + box.X, y + box.Y, box.Width, box.Height};
}

}  // namespace quendrast
