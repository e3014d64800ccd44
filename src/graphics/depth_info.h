#pragma once

#include "core/base.h"
#include "core/geometry/rect.h"
#include "graphics/sprite.h"

namespace morvo {

class Seb;

// A run of layers of one frame that sorts against other objects at a depth of its own.
struct DepthInfo {
    static constexpr int DLINE_X1 = 0;
    static constexpr int DLINE_Y1 = 1;
    static constexpr int DLINE_X2 = 2;
    static constexpr int DLINE_Y2 = 3;
    static constexpr int DLINE_SIZE = 4;

    explicit DepthInfo(const Seb& seb) : seb_(&seb) {}

    void CreateDepthLines(const Sprite& sp, int lineScale);
    void SetBoundingRect(int left, int top, int width, int height) { bound = Rect(left, top, width, height); }
    // The box of the group's visible sprites when the animation is drawn at this position.
    Rect GetBoundingRect(int atX, int atY) const;
    int GetLast() const { return start + length - 1; }

    Ptr<const Seb> seb_;
    int depth = 0;  // in units of `scale`
    int x = 0;      // the reference point of a depth point
    int y = 0;
    int scale = 1;
    int start = 0;  // the first layer
    int length = 0;
    bool isDefaultDepth = false;
    Rect bound{0, 0, 0, 0};
    Array<int> depthLines;
};

}  // namespace morvo
