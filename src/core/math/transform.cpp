#include "core/math/transform.h"

#include "core/math/fast_math.h"

namespace morvo {
namespace {

void RejectInfinite(const Vector3D& v) {
    if (std::isinf(v.x_) || std::isinf(v.y_) || std::isinf(v.z_)) throw ArgumentException();
}

}  // namespace

void Transform::Set(const Array<float>& matrix) {
    std::copy_n(matrix.begin(), std::min(matrix.Size(), mtx_.Size()), mtx_.begin());
}

void Transform::Get(Array<float>& matrix) const {
    std::copy_n(mtx_.begin(), std::min(matrix.Size(), mtx_.Size()), matrix.begin());
}

void Transform::Multiply(const Elements& other) {
    Elements product{};
    for (int row = 0; row < 4; row++) {
        for (int column = 0; column < 4; column++) {
            for (int k = 0; k < 4; k++) product[row * 4 + column] += mtx_[row * 4 + k] * other[k * 4 + column];
        }
    }
    mtx_ = product;
}

void Transform::Translate(const Vector3D& offset) {
    RejectInfinite(offset);
    Multiply(Elements{1, 0, 0, offset.x_, 0, 1, 0, offset.y_, 0, 0, 1, offset.z_, 0, 0, 0, 1});
}

void Transform::Rotate(Vector3D axis, float degrees) {
    RejectInfinite(axis);
    if (std::isinf(degrees) || (axis == Vector3D() && degrees != 0)) throw ArgumentException();
    axis.Normalize();

    const auto [x, y, z] = axis;
    const float s = FastMath::Sin(degrees);
    const float c = FastMath::Cos(degrees);
    const float k = 1 - c;
    // clang-format off
    Multiply(Elements{c + x * x * k,     x * y * k - s * z, s * y + x * z * k, 0,
                      s * z + x * y * k, c + y * y * k,     y * z * k - s * x, 0,
                      x * z * k - s * y, s * x + y * z * k, c + z * z * k,     0,
                      0,                 0,                 0,                 1});
    // clang-format on
}

void Transform::Scale(const Vector3D& factors) {
    RejectInfinite(factors);
    Multiply(Elements{factors.x_, 0, 0, 0, 0, factors.y_, 0, 0, 0, 0, factors.z_, 0, 0, 0, 0, 1});
}

void Transform::Transpose() {
    for (int row = 1; row < 4; row++) {
        for (int column = 0; column < row; column++) std::swap(mtx_[row * 4 + column], mtx_[column * 4 + row]);
    }
}

void Transform::LookAt(const Vector3D& position, const Vector3D& look, Vector3D up) {
    Vector3D ahead = look - position;
    ahead.Normalize();
    up.Normalize();
    Vector3D side;
    side.Cross(ahead, up);
    up.Cross(side, ahead);
    mtx_ = {side.x_, side.y_, side.z_, 0, -up.x_, -up.y_, -up.z_, 0, ahead.x_, ahead.y_, ahead.z_, 0, 0, 0, 0, 1};
    Translate(position * -1);
}

Vector3D Transform::TransVector(const Vector3D& v) const {
    const auto row = [&](int first) {
        return mtx_[first + 3] + v.Dot({mtx_[first], mtx_[first + 1], mtx_[first + 2]});
    };
    return {row(0), row(4), row(8)};
}

void Transform::TransVector(float& x, float& y, float& z) const {
    const Vector3D moved = TransVector({x, y, z});
    x = moved.x_;
    y = moved.y_;
    z = moved.z_;
}

void Transform::TransVectorXY(float& x, float& y) const {
    float z = 0;
    TransVector(x, y, z);
}

void Transform::TransVectorXZ(float& x, float& z) const {
    float y = 0;
    TransVector(x, y, z);
}

}  // namespace morvo
