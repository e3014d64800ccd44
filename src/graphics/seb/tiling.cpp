/*
 * Fills a rectangle with one sprite of an animation, used as a tile. Each axis is cut into
 * stretches on its own by its wrap mode, and DrawRectLayer draws every row stretch against every
 * column stretch. The other methods choose a layer, a mode or a size and end up in DrawRectLayer.
 */
#include <cmath>

#include "graphics/scopes.h"
#include "graphics/seb.h"

namespace morvo {
namespace {

using WrapModes = Seb::WrapModes;

// As a width or height, asks for the tile's own size. It is tested before lengths of 0 or less are
// refused.
constexpr int OWN_LENGTH = -1;

// One piece of one axis: where it is drawn, and which part of the tile it shows.
struct Stretch {
    float start;
    float length;
    int srcStart;
    int srcLength;
};

template <class Draw>
void ForEachStretch(WrapModes mode, int tile, float length, Draw draw) {
    if (length == OWN_LENGTH) {
        length = tile;
    } else if (mode == WrapModes::Ratio) {
        // Here the length is a percentage: 150 of a 40 pixel tile is 60.
        length = tile * length / 100;
    }
    // A tile of 0 would keep the Repeat loop from advancing, and an infinite length would keep it
    // from ending.
    if (tile <= 0 || length <= 0 || !std::isfinite(length)) return;
    auto cut = [&](float rest) { return std::min<float>(tile, rest); };
    // Lifts a length that float arithmetic left just below a whole number, such as 19.9995, past
    // it before ToInt.
    auto whole = [](float size) { return ToInt(size + 0.001f); };

    switch (mode) {
        case WrapModes::Repeat:
            // A tile of 16 over 40 gives pieces at 0, 16 and 32, the last cut to 8.
            for (std::int64_t done = 0; done < length; done += tile) {
                draw(Stretch{static_cast<float>(done), cut(length - done), 0, whole(cut(length - done))});
            }
            return;
        case WrapModes::Clamp:
            draw(Stretch{0, cut(length), 0, whole(cut(length))});
            // The tile's last pixel is stretched over the rest: for 16 over 40, source pixel 15
            // covers 24.
            if (length > tile) draw(Stretch{static_cast<float>(tile), length - tile, tile - 1, 1});
            return;
        case WrapModes::Scale: return draw(Stretch{0, length, 0, tile});
        case WrapModes::Magnify:
        // Enlarges but never shrinks: a 40 pixel tile is stretched to fill 60, but over 20 it
        // shows its first 20 pixels at their own size.
        case WrapModes::Ratio: return draw(Stretch{0, length, 0, whole(cut(length))});
    }
}

}  // namespace

// A tile is neither mirrored nor blended, whatever its key says.
void Seb::DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame, int layer,
                        WrapModes horizontalWrap, WrapModes verticalWrap) {
    if (maxFrame_ == 0) return;
    const Sprite tile = GetSprite(frame, layer);
    if (tile.TexId < 0 && tile.TexId != TEXID_FRECT) return;
    const Ref<Image>& image = GetImage(GetImages(), tile.TexId);
    if (tile.TexId == TEXID_FRECT) g.SetColor(tile.Color | Graphics::BLACK);

    LocalCoordinateScope local(g, x, y);
    ForEachStretch(verticalWrap, tile.H, height, [&](const Stretch& row) {
        ForEachStretch(horizontalWrap, tile.W, width, [&](const Stretch& column) {
            const float left = x + column.start + tile.X;
            const float top = y + row.start + tile.Y;
            // A filled rectangle has no source image, so only the placement of the stretches is
            // used.
            if (tile.TexId == TEXID_FRECT) return g.FillRect(left, top, column.length, row.length);
            g.DrawScaledImage(image, left, top, column.length, row.length, tile.U + column.srcStart,
                              tile.V + row.srcStart, column.srcLength, row.srcLength);
        });
    });
}

void Seb::DrawRect(Graphics& g, float x, float y, float width, float height, int frame, WrapModes horizontalWrap,
                   WrapModes verticalWrap) {
    DrawRectLayer(g, x, y, width, height, frame, 0, horizontalWrap, verticalWrap);
}

void Seb::DrawRepeatLayer(Graphics& g, float x, float y, int width, int height, int frame, int layer) {
    DrawRectLayer(g, x, y, width, height, frame, layer, WrapModes::Repeat, WrapModes::Repeat);
}

void Seb::DrawRepeat(Graphics& g, float x, float y, int width, int height, int frame) {
    DrawRepeatLayer(g, x, y, width, height, frame, 0);
}

void Seb::DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame, int layer) {
    // A negative ratio must stop here: -10 percent of a 10 pixel tile would be -1, which means the
    // tile's own size.
    if (widthRatio <= 0 || heightRatio <= 0 || maxFrame_ == 0) return;
    const Sprite tile = GetSprite(frame, layer);
    // The tile repeats rather than stretches, unlike WrapModes::Ratio: 250 percent of 40 is 100,
    // drawn as 40, 40 and 20.
    DrawRepeatLayer(g, x, y, ToInt(tile.W * widthRatio / 100), ToInt(tile.H * heightRatio / 100), frame, layer);
}

void Seb::DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame) {
    // Each layer takes the percentage of its own tile, so layers of different sizes cover
    // different areas.
    for (int layer = 0; layer < GetLayersNum(); layer++) DrawRatioLayer(g, x, y, widthRatio, heightRatio, frame, layer);
}

}  // namespace morvo
