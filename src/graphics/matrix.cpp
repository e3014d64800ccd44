/*
 * Builds and combines 3 by 3 matrices, stored row by row, for points taken as row vectors, so
 * offsets sit in elements 6 and 7. Post operations act after what the matrix already does, Pre
 * operations before it. The public ones check their numbers before changing anything, then work in
 * place and return the matrix for chaining.
 */
#include "graphics/matrix.h"

#include <cmath>

#include "core/base.h"
#include "core/math/fast_math.h"

namespace morvo {
namespace {

// Only NaN is refused; infinities pass.
void RequireNumbers(float a, float b = 0) {
    if (std::isnan(a) || std::isnan(b)) throw ArgumentException(u"A transform needs numbers");
}

Matrix Rotation(float angle) {
    const float sin = FastMath::Sin(angle);
    const float cos = FastMath::Cos(angle);
    return Matrix().SetValues({cos, sin, 0, -sin, cos, 0, 0, 0, 1});
}

}  // namespace

Matrix& Matrix::SetValues(const Values& values) {
    mtx_ = values;
    return *this;
}

Matrix& Matrix::SetConcat(const Matrix& a, const Matrix& b) {
    const float* left = a.mtx_.data();
    const float* right = b.mtx_.data();
    auto at = [&](int row, int column) {
        return left[row * 3] * right[column] + left[row * 3 + 1] * right[3 + column] +
               left[row * 3 + 2] * right[6 + column];
    };
    // All nine products are ready before mtx_ is written, so `a` or `b` may be this matrix.
    return SetValues({at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2), at(2, 0), at(2, 1), at(2, 2)});
}

// A pivot is taken as it comes, so these do not check it.

template <class Act>
Matrix& Matrix::PostAbout(float px, float py, Act act) {
    // Scaling by 2 about px = 10 takes x = 12 to 2, 4 and then 14, while 10 stays put.
    const bool moves = px != 0 || py != 0;
    if (moves) Shift(-px, -py);
    act();
    if (moves) Shift(px, py);
    return *this;
}

template <class Act>
Matrix& Matrix::PreAbout(float px, float py, Act act) {
    // The shifts come in the opposite order to PostAbout, because the last Pre step is the first
    // that a point meets.
    const bool moves = px != 0 || py != 0;
    if (moves) PreShift(px, py);
    act();
    if (moves) PreShift(-px, -py);
    return *this;
}

Matrix& Matrix::Shift(float x, float y) {
    for (int row = 0; row < 9; row += 3) {
        mtx_[row] += mtx_[row + 2] * x;
        mtx_[row + 1] += mtx_[row + 2] * y;
    }
    return *this;
}

Matrix& Matrix::PreShift(float x, float y) {
    // The shift passes through the existing matrix: after a scale by 2, x = 5 adds 10 to element
    // 6, where Shift would add 5.
    for (int column = 0; column < 3; column++) mtx_[6 + column] += mtx_[column] * x + mtx_[3 + column] * y;
    return *this;
}

// A turn or a scale about a pivot moves the pivot to the origin, acts there and moves it back, each step on its own:
// one combined matrix would round differently.

Matrix& Matrix::PostRotate(float angle, float px, float py) {
    RequireNumbers(angle);
    return PostAbout(px, py, [&] { PostConcat(Rotation(angle)); });
}

Matrix& Matrix::PreRotate(float angle, float px, float py) {
    RequireNumbers(angle);
    return PreAbout(px, py, [&] { PreConcat(Rotation(angle)); });
}

Matrix& Matrix::PostScale(float x, float y, float px, float py) {
    RequireNumbers(x, y);
    return PostAbout(px, py, [&] {
        // Scaling columns scales the offsets too: by 2, an offset of 5 becomes 10. PreScale works
        // on the upper two rows and leaves it at 5.
        for (int row = 0; row < 9; row += 3) {
            mtx_[row] *= x;
            mtx_[row + 1] *= y;
        }
    });
}

Matrix& Matrix::PreScale(float x, float y, float px, float py) {
    RequireNumbers(x, y);
    return PreAbout(px, py, [&] {
        for (int column = 0; column < 3; column++) {
            mtx_[column] *= x;
            mtx_[3 + column] *= y;
        }
    });
}

Matrix& Matrix::PostTranslate(float x, float y) {
    RequireNumbers(x, y);
    return Shift(x, y);
}

Matrix& Matrix::PreTranslate(float x, float y) {
    RequireNumbers(x, y);
    return PreShift(x, y);
}

void Matrix::MapPoints(std::span<const float> src, std::span<float> dst) const {
    if (src.size() % 2 != 0 || dst.size() < src.size()) throw ArgumentException(u"Points come in pairs");
    for (std::size_t i = 0; i < src.size(); i += 2) {
        // Each pair is copied and then mapped inside dst, so src and dst may be the same span. A
        // dst that starts later within src would overwrite points not yet read.
        dst[i] = src[i];
        dst[i + 1] = src[i + 1];
        MapPoints(dst[i], dst[i + 1]);
    }
}

}  // namespace morvo
