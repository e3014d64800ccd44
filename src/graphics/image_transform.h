#pragma once

#include "core/base.h"
#include "core/geometry/point.h"

namespace morvo {

// Where a scaled and turned image lies, as a 2 by 3 matrix in 20.12 fixed point.
struct ImageTransform {
    static constexpr int ONE = 4096;

    void Init() { Set(0, 0, 1, 1, 0); }
    void Copy(const ImageTransform& from);
    void Set(int newX, int newY, float newScaleX, float newScaleY, float angle, int newLocalX = 0, int newLocalY = 0,
             int imageTransX = 0, int imageTransY = 0, float imageScaleX = 1, float imageScaleY = 1);
    void SetPosition(int newX, int newY);
    void SetScale(float scale) { SetScale(scale, scale); }
    void SetScale(float sx, float sy);
    void SetRotate(float angle) { rotate = angle; }
    void SetLocalOffset(int newX, int newY);

    // With `translate`, only the two offsets are worked out again.
    FixedArray<int, 6> GetTransform(bool translate = false);
    // Where the local origin lands.
    Point GetPoint();
    static Point GetPoint(int x, int y, float scaleX, float scaleY, float rotate, int localX, int localY);

    int x = 0;
    int y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotate = 0;  // degrees
    int localX = 0;    // inside the image, so scaled and turned with it
    int localY = 0;
    int imageTransX_ = 0;
    int imageTransY_ = 0;
    float imageScaleX_ = 1;  // of the content alone
    float imageScaleY_ = 1;
    FixedArray<int, 6> transform{};
};

}  // namespace morvo
