/*
 * Does box arithmetic on screen pixels: BoxOf turns a clip's corner and size into four edges,
 * which the tests and Intersect compare directly.
 */
#pragma once

#include <algorithm>

#include "host/graphics_device.h"

namespace quendrast::playtest {

// A box of screen pixels, edges left and top in, right and bottom out.
struct ScreenBox {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool Holds(float x, float y) const { return x >= left && y >= top && x < right && y < bottom; }
    // Boxes that just touch don't meet: 0 to 10 and 10 to 20 share no pixel.
    bool Meets(const ScreenBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Contains(const ScreenBox& other) const {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

inline ScreenBox BoxOf(const morvo::host::ClipRect& clip) {
    return {static_cast<float>(clip.left), static_cast<float>(clip.top), static_cast<float>(clip.left + clip.width),
            static_cast<float>(clip.top + clip.height)};
}

// Boxes that lie apart give crossed edges, which IsEmpty detects: 0 to 10 and 20 to 30 give left
// 20, right 10.
inline ScreenBox Intersect(const ScreenBox& a, const ScreenBox& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

}  // namespace quendrast::playtest
