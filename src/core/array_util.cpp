/*
 * Finds the extremes of an int array, boxes in the filled cells of a grid and draws numbers that
 * follow no seed. The index lists take two passes: one for the extreme value, one for each
 * position equal to it, so ties are all listed and an empty array gives an empty list.
 */
#include "core/array_util.h"

#include <random>

namespace morvo {
namespace {

Array<int> IndicesOf(const Array<int>& array, int value) {
    Array<int> indices;
    for (int i = 0; i < array.Size(); i++) {
        if (array[i] == value) indices.Add(i);
    }
    return indices;
}

}  // namespace

int ArrayUtil::GetHigh(const Array<int>& array) { return array.IsEmpty() ? INT32_MIN : std::ranges::max(array); }

int ArrayUtil::GetLow(const Array<int>& array) { return array.IsEmpty() ? INT32_MAX : std::ranges::min(array); }

Array<int> ArrayUtil::GetHighIndices(const Array<int>& array) { return IndicesOf(array, GetHigh(array)); }

Array<int> ArrayUtil::GetLowIndices(const Array<int>& array) { return IndicesOf(array, GetLow(array)); }

Rect ArrayUtil::GetTrimArea(int width, int height, const CheckTrimMethod& isBlank) {
    // The box starts inside out, so the first filled cell sets all four sides. Filled cells (2, 1)
    // and (4, 3) give Rect(2, 1, 3, 3).
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (isBlank(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Rect(-1, -1, 1, 1) : Rect(left, top, right - left + 1, bottom - top + 1);
}

// The limit must be above zero. Each thread has its own generator, so no lock is needed.
int ArrayUtil::DrawUnseeded(int limit) {
    thread_local std::minstd_rand generator(std::random_device{}());
    return static_cast<int>(generator() % limit);
}

}  // namespace morvo
