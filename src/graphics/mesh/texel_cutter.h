#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "host/graphics_device.h"

namespace morvo {

class Image;
class Material;

// Sprites often stand in a frame of wholly transparent texels, which cost the renderer as much as those that show.
// Under most states such a texel leaves its pixel as it was (it is discarded, or blends to nothing), so a quad can be
// cut down to the texels that show, or left out when none does, and still give the same picture. Only quads that
// are square to the axes, on point-sampled pictures, are cut, and only along texel edges that lie well away from
// every pixel centre, so that each pixel left samples the texel that it did. One cutter serves one material.
class TexelCutter {
public:
    // The texels of a block that are not wholly transparent, as their first and last column and row.
    struct Shown {
        int left = 0;
        int bottom = 0;
        int right = -1;
        int top = -1;
        bool translucent = false;  // some texel is neither wholly transparent nor opaque

        bool IsEmpty() const { return right < left; }
    };

    // Where a side of a quad goes: a share of the way from the first side to the second, and the texture coordinate
    // that it samples there.
    struct Move {
        bool moves = false;
        float share = 0;
        float coordinate = 0;
    };

    // What was found for the texels between two corners of a quad.
    struct Answer {
        const host::Texture* texture = nullptr;
        int version = 0;  // of the picture's pixels
        float u0 = 0;
        float v0 = 0;
        float u1 = 0;
        float v1 = 0;
        float width = 0;  // of the texture
        float height = 0;
        bool cuts = false;
        Shown shown;
        std::array<Move, 4> moves{};  // the two column sides, then the two row sides

        bool Fits(const Image& picture, std::span<const host::Vertex, 4> corners) const;
    };

    explicit TexelCutter(const Material& material);

    // Asked before each cut, which costs a call even where it changes nothing.
    bool IsWorthCutting() const { return worthCutting_; }

    // At the start of each paint.
    void Restart() { turn_ = 0; }

    // Cuts the quad where it stands, and answers false when it would change no pixel at all. `alpha` is that of its
    // vertices.
    bool Cut(const Material& material, std::span<host::Vertex, 4> corners, float alpha);

private:
    const Answer& FindAnswer(const Image& picture, std::span<const host::Vertex, 4> corners);

    bool worthCutting_;           // a wholly transparent texel leaves its pixel as it was, and pixels are made at all
    bool leavesOutOpaque_;        // only translucent texels are drawn
    std::vector<Answer> byTurn_;  // those of the last paints, by the quad's place in its paint
    std::size_t turn_ = 0;
};

}  // namespace morvo
