#pragma once

#include <span>
#include <vector>

#include "graphics/image.h"

namespace morvo {

// How a block-optimised picture is put together. Its cells are either the blocks of a grid, row by row, or the
// source rectangles of its sprites; each cell is a list of pieces of the pack's images.
struct PieceTables {
    bool IsSpriteForm() const { return blockWidth < 0; }
    std::span<const Image::Piece> GetPieces(int cell) const {
        return std::span(pieces).subspan(firstPieces[cell], firstPieces[cell + 1] - firstPieces[cell]);
    }
    // Null when there is no such image. `owner` is the image that holds the tables.
    Ref<Image> GetSource(const Image& owner, int number) const;

    int blockWidth = -1;
    int blockHeight = -1;
    int columns = 0;
    int rows = 0;
    Array<FixedArray<int, OPTSEB_END>> sprites;
    Array<Image::Piece> pieces;
    Array<int> firstPieces{0};           // for each cell, and one more for the end
    Array<std::weak_ptr<Image>> images;  // the owner is among them
    // The sources are the owner's pack's own list as it is when a piece is drawn, not the copy above: entries that
    // another archive supplies come into that list after the tables were read.
    bool packImages = false;
};

}  // namespace morvo
