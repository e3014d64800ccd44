#pragma once

#include "game/sim/support.h"

namespace quendrast::sim {

// The rectangle of cells that a model covers. It is anchored at its bottom-right cell.
struct Footprint {
    // The frame -1 stands for the model's default frame.
    Footprint(const ChipModel& model, int frame, int xi, int yi)
        : left(xi - model.GetWidthNum(frame) + 1), top(yi - model.GetHeightNum(frame) + 1), right(xi), bottom(yi) {}

    // Calls visit(xi, yi) for each cell.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int yi = bottom; yi >= top; yi--) {
            for (int xi = right; xi >= left; xi--) visit(xi, yi);
        }
    }

    template <class Test>
    bool Any(Test test) const {
        bool found = false;
        ForEach([&](int xi, int yi) { found = found || test(xi, yi); });
        return found;
    }

    // Puts a ground entry of this footprint at `index` of a cell's stack.
    void LayGround(MapChip& cell, int modelId, int frame, int index) const {
        const bool anchor = cell.xi_ == right && cell.yi_ == bottom;
        cell.InsertUnderStack(modelId, frame, anchor ? -1 : right, anchor ? -1 : bottom, index);
    }

    int left;
    int top;
    int right;
    int bottom;
};

// Calls visit(cell) for each cell that a map has, row by row.
template <class Visit>
void ForEachCell(const Map& map, Visit visit) {
    for (const auto& row : map.mapchips_) {
        for (const Ref<MapChip>& cell : row) {
            if (cell) visit(cell);
        }
    }
}

}  // namespace quendrast::sim
