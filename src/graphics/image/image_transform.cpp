/*
 * Turns a position, scale, rotation and local offset into a matrix of six fixed-point integers,
 * two rows of three, with ONE as the unit. The setters change only the inputs; the stored matrix
 * is stale until GetTransform computes it again. GetPoint refreshes the translation and divides it
 * by ONE.
 */
#include "graphics/image_transform.h"

#include "core/math/fast_math.h"

namespace morvo {

void ImageTransform::Copy(const ImageTransform& from) {
    // The assignment brings the other object's matrix along, so the own one is kept and put back.
    const FixedArray<int, 6> own = transform;
    *this = from;
    transform = own;
}

void ImageTransform::Set(int newX, int newY, float newScaleX, float newScaleY, float angle, int newLocalX,
                         int newLocalY, int imageTransX, int imageTransY, float imageScaleX, float imageScaleY) {
    Copy({newX, newY, newScaleX, newScaleY, angle, newLocalX, newLocalY, imageTransX, imageTransY, imageScaleX,
          imageScaleY});
}

void ImageTransform::SetPosition(int newX, int newY) {
    x = newX;
    y = newY;
}

void ImageTransform::SetScale(float sx, float sy) {
    scaleX = sx;
    scaleY = sy;
}

void ImageTransform::SetLocalOffset(int newX, int newY) {
    localX = newX;
    localY = newY;
}

FixedArray<int, 6> ImageTransform::GetTransform(bool translate) {
    const float cos = FastMath::Cos(rotate);
    const float sin = FastMath::Sin(rotate);
    auto fixed = [](float value) { return ToInt(value * ONE); };
    // With `translate` set, only elements 2 and 5 are renewed; the other four keep what an earlier
    // call left.
    if (!translate) {
        transform[0] = fixed(cos * scaleX * imageScaleX_);
        transform[1] = fixed(-sin * scaleY * imageScaleY_);
        transform[3] = fixed(sin * scaleX * imageScaleX_);
        transform[4] = fixed(cos * scaleY * imageScaleY_);
    }
    const int offsetX = localX + imageTransX_;
    const int offsetY = localY + imageTransY_;
    // The image scale does not touch the offset: unrotated, x = 10, scaleX = 2 and offsetX = 3
    // give 16 * ONE.
    transform[2] = fixed(x + cos * scaleX * offsetX - sin * scaleY * offsetY);
    transform[5] = fixed(y + sin * scaleX * offsetX + cos * scaleY * offsetY);
    return transform;
}

Point ImageTransform::GetPoint() {
    GetTransform(true);
    return Point(transform[2] / ONE, transform[5] / ONE);
}

Point ImageTransform::GetPoint(int x, int y, float scaleX, float scaleY, float rotate, int localX, int localY) {
    return ImageTransform{x, y, scaleX, scaleY, rotate, localX, localY}.GetPoint();
}

}  // namespace morvo
