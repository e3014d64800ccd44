#include "graphics/matrix.h"

#include <cmath>

#include "core/base.h"
#include "core/math/fast_math.h"

namespace morvo {
namespace {

void RequireNumbers(float a, float b = 0) {
    if (std::isnan(a) || std::isnan(b)) throw ArgumentException(u"A transform needs numbers");
}

// A pivot is taken as it comes, so this does not check.
Matrix Shift(float x, float y) { return Matrix().SetValues({1, 0, 0, 0, 1, 0, x, y, 1}); }

Matrix About(const Matrix& transform, float px, float py) {
    if (px == 0 && py == 0) return transform;
    return Shift(-px, -py).PostConcat(transform).PostConcat(Shift(px, py));
}

Matrix Rotation(float angle, float px, float py) {
    RequireNumbers(angle);
    const float sin = FastMath::Sin(angle);
    const float cos = FastMath::Cos(angle);
    return About(Matrix().SetValues({cos, sin, 0, -sin, cos, 0, 0, 0, 1}), px, py);
}

Matrix Scaling(float x, float y, float px, float py) {
    RequireNumbers(x, y);
    return Matrix().SetValues({x, 0, 0, 0, y, 0, px - px * x, py - py * y, 1});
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
    return SetValues({at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2), at(2, 0), at(2, 1), at(2, 2)});
}

Matrix& Matrix::PostRotate(float angle, float px, float py) { return PostConcat(Rotation(angle, px, py)); }

Matrix& Matrix::PreRotate(float angle, float px, float py) { return PreConcat(Rotation(angle, px, py)); }

Matrix& Matrix::PostScale(float x, float y, float px, float py) { return PostConcat(Scaling(x, y, px, py)); }

Matrix& Matrix::PreScale(float x, float y, float px, float py) { return PreConcat(Scaling(x, y, px, py)); }

Matrix& Matrix::PostTranslate(float x, float y) {
    RequireNumbers(x, y);
    for (int row = 0; row < 9; row += 3) {
        mtx_[row] += mtx_[row + 2] * x;
        mtx_[row + 1] += mtx_[row + 2] * y;
    }
    return *this;
}

Matrix& Matrix::PreTranslate(float x, float y) {
    RequireNumbers(x, y);
    for (int column = 0; column < 3; column++) mtx_[6 + column] += mtx_[column] * x + mtx_[3 + column] * y;
    return *this;
}

void Matrix::MapPoints(std::span<const float> src, std::span<float> dst) const {
    if (src.size() % 2 != 0 || dst.size() < src.size()) throw ArgumentException(u"Points come in pairs");
    for (std::size_t i = 0; i < src.size(); i += 2) {
        dst[i] = src[i];
        dst[i + 1] = src[i + 1];
        MapPoints(dst[i], dst[i + 1]);
    }
}

}  // namespace morvo
