// Frames of an animation tiled, stretched, shown in part or taken from another image.
#include <algorithm>

#include "game/screens/surfaces/game_view.h"
#include "game/ui/gutil.h"
#include "game/ui/layers.h"
#include "graphics/scopes.h"

namespace quendrast {
namespace {

// Draws animation frames in ways other than one plain copy. Tiling repeats a frame or a layer
// under a clip, stretching gives layers a target size, and the rest change a copy of each sprite
// before it is drawn, to show a part, another cell of the image or a mirrored layout. Sizes passed
// as `OWN_SIZE` are replaced through `OrOwn` by those of the tile or sprite, so this happens where
// that sprite is known. `KeepOnScreen` draws nothing and only limits an x position.
constexpr int WHOLE = 1000;

// Of the two mirrorings, only one can apply here.
int GetSingleFlip(const Sprite& sprite) {
    // Tested first, so a sprite with both flags is flipped vertically only.
    if (sprite.ReverseV) return Graphics::FLIP_VERTICAL;
    return sprite.ReverseU ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE;
}

int GetHorizontalFlip(const Sprite& sprite) {
    return sprite.ReverseU ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE;
}

// Calls `draw(x, y)` for each tile, column by column. What sticks out of the area is cut off.
template <class Draw>
void Tile(Graphics& g, RectF area, int tileWidth, int tileHeight, Draw draw) {
    // The own size must be filled in before the clip is set and the steps are counted, as both use
    // it.
    area.Width = OrOwn(area.Width, tileWidth);
    area.Height = OrOwn(area.Height, tileHeight);
    // Tiles keep their full size: an area 50 wide with tiles of 20 has them at 0, 20 and 40, and
    // the clip cuts the last one at 50.
    const ImageClipScope clip(g, area.X, area.Y, area.Width, area.Height);
    ForEachStep<float>(area.Width, tileWidth, [&](float dx, float) {
        ForEachStep<float>(area.Height, tileHeight, [&](float dy, float) { draw(area.X + dx, area.Y + dy); });
    });
}

// Has each layer use its own source rectangle, as `Stretch` replaces the four values one by one
// from the sprite.
constexpr Rect OWN_SOURCE(OWN_SIZE, OWN_SIZE, OWN_SIZE, OWN_SIZE);

void Stretch(Graphics& g, const Seb& seb, const Sprite& sprite, const RectF& to, const Rect& from, int flip) {
    // A layer without an image has a negative index and must be left out before the image is
    // looked up.
    if (sprite.TexId < 0) return;
    const FlipScope flipped(g, flip);
    // Only the size is stretched, not the offset: a sprite 20 wide at offset 5, drawn to a width
    // of 60, still starts at `to.X + 5`. A given size applies to every layer alike.
    g.DrawScaledImage(seb.GetImages()[sprite.TexId], to.X + sprite.X, to.Y + sprite.Y, OrOwn(to.Width, sprite.W),
                      OrOwn(to.Height, sprite.H), OrOwn(from.X, sprite.U), OrOwn(from.Y, sprite.V),
                      OrOwn(from.Width, sprite.W), OrOwn(from.Height, sprite.H));
}

// `share` is in thousandths of `full`. Returns the rightmost x drawn.
int Reveal(Graphics& g, Point at, const Seb& seb, const Seb::Images& imgs, int frame, Point share, Point full,
           bool mirror) {
    // If nothing is drawn, the result is the starting x.
    int right = at.X;
    if (share.X < 1 || share.Y < 1) return right;
    ForEachImageSprite(seb, frame, [&](Sprite sprite) {
        // The share is capped at the whole and multiplied before dividing: 250 of 80 pixels is 250
        // * 80 / 1000 = 20. The result is rounded down, so a small share can give 0.
        sprite.W = std::min(share.X, WHOLE) * OrOwn(full.X, sprite.W) / WHOLE;
        sprite.H = std::min(share.Y, WHOLE) * OrOwn(full.Y, sprite.H) / WHOLE;
        const FlipScope flipped(g, mirror ? GetHorizontalFlip(sprite) : Graphics::FLIP_NONE);
        DrawSprite(g, imgs[sprite.TexId], at.X, at.Y, sprite);
        // The end is measured with the reduced width, so it moves along as the share grows.
        right = std::max(right, at.X + sprite.X + sprite.W);
    });
    return right;
}

void DrawCell(Graphics& g, int x, int y, const Seb& seb, const Seb::Images& imgs, int frame, int column, int row) {
    ForEachImageSprite(seb, frame, [&](Sprite sprite) {
        // Cells lie side by side at the size of the sprite: with U = 0 and W = 16, column 3 starts
        // at 48. The step is each layer's own size.
        sprite.U += column * sprite.W;
        sprite.V += row * sprite.H;
        DrawSprite(g, imgs[sprite.TexId], x, y, sprite);
    });
}

}  // namespace

// ---- Tiling ----

void GUtil::DrawSebRepeat(Graphics& g, float x, float y, const Ref<Seb>& seb, int frame, float width, float height) {
    const Rect box = seb->GetBRect(frame);
    Tile(g, {x, y, width, height}, box.Width, box.Height,
         [&](float a, float b) { seb->DrawFrame(g, a, b, seb->GetImages(), frame); });
}

void GUtil::DrawSebRepeat(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, int line, int width, int height) {
    const Sprite tile = seb->GetSprite(frame, line);
    Tile(g, Rect(x, y, width, height), tile.W, tile.H,
         [&](float a, float b) { seb->DrawFrame(g, a, b, seb->GetImages(), frame, line); });
}

void GUtil::DrawSebRepeat2(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, int width, int height,
                           int imgId) {
    const Rect box = seb->GetBRect(frame);
    Tile(g, Rect(x, y, width, height), box.Width, box.Height, [&](float a, float b) {
        ForEachImageSprite(*seb, frame, [&](const Sprite& sprite) {
            const FlipScope flipped(g, GetSingleFlip(sprite));
            // The image `imgId` stands in for the one each sprite names, for all layers.
            DrawSprite(g, seb->GetImages()[imgId], a, b, sprite);
        });
    });
}

// ---- Stretching ----

void GUtil::DrawSebScale(Graphics& g, float x, float y, const Ref<Seb>& seb, int frame, float width, float height) {
    ForEachImageSprite(*seb, frame, [&](const Sprite& sprite) {
        Stretch(g, *seb, sprite, {x, y, width, height}, OWN_SOURCE, GetSingleFlip(sprite));
    });
}

void GUtil::DrawSebScale(Graphics& g, float x, float y, const Ref<Seb>& seb, int frame, int lay, int width,
                         int height) {
    const Sprite sprite = seb->GetSprite(frame, lay);
    // Parentheses, because `width` and `height` are ints and braces don't allow that narrowing to
    // float.
    Stretch(g, *seb, sprite, RectF(x, y, width, height), OWN_SOURCE, GetSingleFlip(sprite));
}

void GUtil::DrawSebScale(Graphics& g, float x, float y, int width, int height, const Ref<Seb>& seb, int frame, int sx,
                         int sy, int swidth, int sheight) {
    // Goes over all layer numbers, including layers without an image, which `Stretch` leaves out.
    for (int line = 0; line < seb->GetLayersNum(); line++) {
        DrawSebScale(g, x, y, width, height, seb, frame, line, sx, sy, swidth, sheight);
    }
}

void GUtil::DrawSebScale(Graphics& g, float x, float y, float width, float height, const Ref<Seb>& seb, int frame,
                         int line, int sx, int sy, int swidth, int sheight) {
    const Sprite sprite = seb->GetSprite(frame, line);
    // `ReverseV` has no effect when a source rectangle is given.
    Stretch(g, *seb, sprite, {x, y, width, height}, {sx, sy, swidth, sheight}, GetHorizontalFlip(sprite));
}

// ---- Parts, cells and substitutes ----

int GUtil::DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame, int w1000,
                   int h1000, int maxWidth, int maxHeight) {
    return Reveal(g, {x, y}, *seb, imgs, frame, {w1000, h1000}, {maxWidth, maxHeight}, true);
}

int GUtil::DrawSeb2(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame, int w1000,
                    int h1000, int maxWidth, int maxHeight) {
    // Differs from the matching `DrawSeb` only in that the sprites' horizontal mirroring is not
    // applied.
    return Reveal(g, {x, y}, *seb, imgs, frame, {w1000, h1000}, {maxWidth, maxHeight}, false);
}

void GUtil::DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                    int ucnt) {
    DrawCell(g, x, y, *seb, imgs, frame, ucnt, 0);
}

void GUtil::DrawSebV(Graphics& g, int x, int y, const Ref<Seb>& seb, const Array<Ref<Image>>& imgs, int frame,
                     int vcnt) {
    DrawCell(g, x, y, *seb, imgs, frame, 0, vcnt);
}

void GUtil::DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Ref<Image>& img, int frame) {
    ForEachImageSprite(*seb, frame, [&](const Sprite& sprite) { DrawSprite(g, img, x, y, sprite); });
}

void GUtil::DrawSebReverse(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, const Array<Ref<Image>>& imgs) {
    ForEachImageSprite(*seb, frame, [&](Sprite sprite) {
        // Mirrors the layer's place about `x`: with X = 4 and W = 10 it covers 4 to 14, and then
        // -14 to -4.
        sprite.X = -sprite.X - sprite.W;
        DrawSprite(g, imgs[sprite.TexId], x, y, sprite);
    });
}

float GUtil::KeepOnScreen(const Graphics& g, const Seb& seb, float x) {
    const Rect box = seb.GetBRect();
    // The x at which the box touches the left edge of the screen; `right` is the same for the
    // other edge. With origin 0, a box from -10 to 30 and a width of 200, x is kept from 10 to
    // 170.
    const float left = -g.GetOriginFX() - box.X;
    const float right = GameView::GetInstance().GetGameWidth() - g.GetOriginFX() - box.GetRight();
    // A box wider than the screen can't fit and leaves x unchanged. `std::clamp` must not be
    // called with its limits swapped.
    return left > right ? x : std::clamp(x, left, right);
}

}  // namespace quendrast
