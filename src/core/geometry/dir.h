#pragma once

#include "core/geometry/location.h"

namespace morvo {

// A side of the screen.
enum class Alignment { None, Left, Top, Right, Bottom };

// The four directions of a map. The grid's y grows downward.
struct Dir {
    static constexpr int UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3, END = 4;

    using Offsets = FixedArray<FixedArray<int, 2>, END>;
    static constexpr Offsets CELL_OFFSET{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    static constexpr Offsets VECTOR = CELL_OFFSET;
    static constexpr Offsets ISOMETRIC_OFFSET{{{2, -1}, {2, 1}, {-2, 1}, {-2, -1}}};

    static constexpr Location GetCellOffset(int dir) { return {CELL_OFFSET[dir][0], CELL_OFFSET[dir][1]}; }
    static constexpr Point GetIsometricOffset(int dir) { return {ISOMETRIC_OFFSET[dir][0], ISOMETRIC_OFFSET[dir][1]}; }

    // The direction from the first cell to the second, or -1 when they are not in one row or column.
    static constexpr int GetDirect(int xi1, int yi1, int xi2, int yi2, bool adjacentOnly = false) {
        const auto step = [=](int from, int to) { return adjacentOnly ? to - from : (to > from) - (to < from); };
        return CELL_OFFSET.IndexOf({step(xi1, xi2), step(yi1, yi2)});
    }
    static constexpr int GetDirect(const Location& from, const Location& to, bool adjacentOnly = false) {
        return GetDirect(from.Xi, from.Yi, to.Xi, to.Yi, adjacentOnly);
    }
};

}  // namespace morvo
