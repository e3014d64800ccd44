#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/geometry/rect.h"
#include "graphics/sprite.h"

namespace morvo {

class InputStream;

// The decoded keys and boxes of an animation, which its copies share. Every key of every bank stays in memory, so a
// key takes 8 bytes, and the few that do not fit refer to a wide entry.
class SebData {
public:
    SebData() = default;
    explicit SebData(InputStream& stream);

    int GetFrameCount() const { return frameCount_; }
    int GetLayerCount() const { return layerHeads_.Size() - 1; }
    Sprite GetKey(int index, bool mirrorX, bool mirrorY) const;
    // Between two keys the position is interpolated, and everything else is the earlier key's.
    Sprite GetSprite(int frame, int layer, bool mirrorX, bool mirrorY) const;
    // The texture of that sprite, which mirrors do not change.
    int GetTexId(int frame, int layer) const;
    Rect GetBox(int frame) const;
    const Rect& GetWholeBox() const { return wholeBox_; }
    // Empty when the file gives none.
    const Array<Rect>& GetPixelBoxes() const { return pixelBoxes_; }

private:
    struct Key {
        std::int8_t texId;  // WIDE: `x` is the number of the wide entry
        std::int8_t x, y;
        std::uint8_t u, v, w, h;
        std::uint8_t flags;
    };
    struct WideKey {
        std::int16_t texId, x, y, u, v, w, h;
        int color;
    };
    struct Box {
        std::int8_t x;  // WIDE: `y` is the number of the wide box
        std::int8_t y, width, height;
    };

    int FindKey(int frame, int layer) const;
    void AddKey(const Sprite& sprite);
    void AddBox(const Rect& box);
    void MeasureFrames();
    void ReadChunk(InputStream& stream);

    int frameCount_ = 0;
    Array<int> layerHeads_{0};  // the first key of each layer, and one more for the end
    Array<std::int16_t> keyFrames_;
    Array<Key> keys_;
    Array<WideKey> wideKeys_;
    Array<Box> boxes_;
    Array<Rect> wideBoxes_;
    Rect wholeBox_;
    Array<Rect> pixelBoxes_;
};

// Grows to hold the boxes that are added; with none it is all 0.
class BoxUnion {
public:
    void Add(int x, int y, int width, int height);
    void Add(const Rect& box) { Add(box.X, box.Y, box.Width, box.Height); }
    bool IsEmpty() const { return empty_; }
    Rect GetBox() const { return {left_, top_, right_ - left_, bottom_ - top_}; }

private:
    bool empty_ = true;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

// Where a span starts once it is mirrored about 0. An odd length keeps its extra pixel on the far side, which the
// placement of all mirrored art relies on.
constexpr int MirrorStart(int start, int length) { return -start - length / 2 * 2; }

}  // namespace morvo
