#pragma once

#include "core/base.h"

namespace morvo {

// The curves that animations follow.
struct Graph {
    // The value at `frame` of `length` on the way from v0 to v1. An `edging` of 0 is a straight line; a positive one
    // starts fast and slows down (100 arrives at rest); a negative one starts slowly.
    static int Easing(int v0, int v1, int length, int frame, int edging);
    static std::int64_t Easing(std::int64_t v0, std::int64_t v1, int length, int frame, int edging);
    static float Easing(float v0, float v1, int length, int frame, int edging);

    // The point at t, from 0 to 4096, of a quadratic Bezier curve.
    static FixedArray<int, 2> Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t);
    static FixedArray<float, 2> BezierF(float x1, float y1, float x2, float y2, float x3, float y3, float t);

    // Steps from v1 toward v2 that shrink evenly, and stop one step short of it.
    static int Lerp(int v1, int v2, int length, int frame);
};

}  // namespace morvo
