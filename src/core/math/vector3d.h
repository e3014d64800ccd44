#pragma once

#include <cmath>

#include "core/base.h"
#include "core/io/big_endian.h"

namespace morvo {

class Vector3D {
public:
    float x_ = 0, y_ = 0, z_ = 0;

    constexpr Vector3D() = default;
    constexpr Vector3D(float x, float y, float z) : x_(x), y_(y), z_(z) {}

    constexpr float GetX() const { return x_; }
    constexpr float GetY() const { return y_; }
    constexpr float GetZ() const { return z_; }
    constexpr void SetX(float x) { x_ = x; }
    constexpr void SetY(float y) { y_ = y; }
    constexpr void SetZ(float z) { z_ = z; }
    constexpr void Set(const Vector3D& v) { *this = v; }
    constexpr void Set(float x, float y, float z) { Set({x, y, z}); }
    constexpr void Add(const Vector3D& v) { Set(*this + v); }
    constexpr void Add(float x, float y, float z) { Add({x, y, z}); }

    // Becomes u x v.
    constexpr void Cross(const Vector3D& u, const Vector3D& v) {
        Set(u.y_ * v.z_ - u.z_ * v.y_, u.z_ * v.x_ - u.x_ * v.z_, u.x_ * v.y_ - u.y_ * v.x_);
    }
    constexpr void Cross(const Vector3D& v) { Cross(*this, v); }
    static constexpr float Dot(const Vector3D& u, const Vector3D& v) { return u.x_ * v.x_ + u.y_ * v.y_ + u.z_ * v.z_; }
    constexpr float Dot(const Vector3D& v) const { return Dot(*this, v); }

    void Normalize() {
        if (*this == Vector3D()) throw ArithmeticException();
        const float length = std::sqrt(Dot(*this));
        if (length != 0) Set(*this / length);
    }

    constexpr Vector3D operator+(const Vector3D& v) const { return {x_ + v.x_, y_ + v.y_, z_ + v.z_}; }
    constexpr Vector3D operator-(const Vector3D& v) const { return {x_ - v.x_, y_ - v.y_, z_ - v.z_}; }
    constexpr Vector3D operator*(float n) const { return {x_ * n, y_ * n, z_ * n}; }
    constexpr Vector3D operator/(float n) const { return {x_ / n, y_ / n, z_ / n}; }
    constexpr bool operator==(const Vector3D&) const = default;

    void Serialize(OutputStream& stream) const {
        for (const float component : {x_, y_, z_}) WriteBigEndian(stream, component);
    }
    void Deserialize(InputStream& stream) {
        for (float* component : {&x_, &y_, &z_}) *component = ReadBigEndian<float>(stream);
    }
};

}  // namespace morvo
