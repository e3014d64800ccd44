#pragma once

#include <algorithm>

#include "game/base.h"
#include "graphics/graphics.h"
#include "graphics/seb.h"

// Shorthands for drawing the layers of an animation one by one.
namespace quendrast {

// As a size or a source position, stands for the sprite's own.
inline constexpr int OWN_SIZE = -1;

template <class Number>
Number OrOwn(Number given, int own) {
    return given == OWN_SIZE ? own : given;
}

// Mirrors the images of a scope.
struct [[nodiscard]] FlipScope {
    FlipScope(Graphics& g, int flip) : g(g) { g.SetFlipMode(flip); }
    FlipScope(const FlipScope&) = delete;
    ~FlipScope() { g.SetFlipMode(Graphics::FLIP_NONE); }
    Graphics& g;
};

inline int GetFrameWidth(const Seb& seb, int frame) { return seb.GetBRect(frame).Width; }
inline int GetFrameHeight(const Seb& seb, int frame) { return seb.GetBRect(frame).Height; }

// Visits the sprites of a frame that show an image, from the back.
template <class Visit>
void ForEachImageSprite(const Seb& seb, int frame, Visit visit) {
    for (int layer = 0; layer < seb.GetLayersNum(); layer++) {
        if (const Sprite sprite = seb.GetSprite(frame, layer); sprite.TexId >= 0) visit(sprite);
    }
}

// Draws the sprite's source rectangle of `image` as it is.
inline void DrawSprite(Graphics& g, const Ref<Image>& image, float x, float y, const Sprite& sprite) {
    g.DrawImage(image, x + sprite.X, y + sprite.Y, sprite.U, sprite.V, sprite.W, sprite.H);
}

// Calls `visit(offset, size)` for the pieces that cover `length`; the last one is cut. A step of 0 covers nothing.
template <class Number, class Visit>
void ForEachStep(Number length, Number step, Visit visit) {
    if (step <= 0) return;
    for (Number offset = 0; offset < length; offset += step) visit(offset, std::min(step, length - offset));
}

// Covers an area with the first sprite of a frame. The tiles of the last row and column are cut.
inline void TileSprite(Graphics& g, const Seb& seb, int frame, int x, int y, int width, int height) {
    const Sprite tile = seb.GetSprite(frame, 0);
    ForEachStep(OrOwn(height, tile.H), tile.H, [&](int dy, int h) {
        ForEachStep(OrOwn(width, tile.W), tile.W, [&](int dx, int w) {
            g.DrawImage(seb.GetImages()[tile.TexId], x + dx + tile.X, y + dy + tile.Y, tile.U, tile.V, w, h);
        });
    });
}

}  // namespace quendrast
