/*
 * Gives positions and offsets their arithmetic, lengths and conversions, in int or float. Sums and
 * component products come from Triple by way of Combine, while the lengths all build on Dot.
 */
#pragma once

#include <cmath>

#include "core/geometry/value_type.h"
#include "core/math/vector3d.h"

namespace morvo {

// A position or offset in the plane, with a height H above it. Lengths and products ignore H.
template <class T>
class BasicPoint : public Triple<BasicPoint<T>, T> {
    using Base = Triple<BasicPoint<T>, T>;
    static constexpr bool IS_INT = std::is_integral_v<T>;

public:
    static const BasicPoint Null;

    T X{}, Y{}, H{};

    constexpr BasicPoint() = default;
    constexpr BasicPoint(T x, T y, T h = 0, bool empty = false) : Base(empty), X(x), Y(y), H(h) {}
    // Widening is implicit. Truncating is explicit, and its result is never empty.
    template <class U>
    constexpr explicit(IS_INT) BasicPoint(const BasicPoint<U>& p)
        : BasicPoint(Base::template Convert<T>(p.X), Base::template Convert<T>(p.Y), Base::template Convert<T>(p.H),
                     !IS_INT && p.IsEmpty()) {}
    // The vector's ground plane is x and z.
    explicit BasicPoint(const Vector3D& v) requires(!IS_INT) : BasicPoint(v.GetX(), v.GetZ(), v.GetY()) {}

    // Leaving out h resets the height to 0; the empty state stays as it was.
    constexpr void Set(T x, T y, T h = 0) { *this = {x, y, h, this->IsEmpty()}; }

    // The sum is formed in T before it becomes a float, so an int point needs X² + Y² to fit an
    // int, as it does while both lie within 32767 of zero.
    float GetLength2() const { return static_cast<float>(Dot(*this)); }
    float GetLength() const { return std::sqrt(GetLength2()); }
    void SetLength(float length) requires(!IS_INT) { *this = Normalize() * length; }
    // Zero when the two offsets are parallel; swapping them flips the sign.
    constexpr T Cross(const BasicPoint& v) const { return X * v.Y - Y * v.X; }
    constexpr T Dot(const BasicPoint& v) const { return X * v.X + Y * v.Y; }
    // H passes through undivided: (3, 4, 7) has length 5 and gives (0.6, 0.8, 7). A zero length
    // returns the same numbers, which avoids a division by zero, and then the empty state is kept
    // too.
    BasicPoint<float> Normalize() const {
        const float length = GetLength();
        return length > 0 ? BasicPoint<float>(X / length, Y / length, H) : BasicPoint<float>(*this);
    }

    String ToString() const { return this->Describe(u" X:", X, u" Y:", Y, u" H:", H); }
    constexpr bool SameNumbers(const BasicPoint& p) const { return X == p.X && Y == p.Y && H == p.H; }
    constexpr void ForEachNumber(auto visit) { visit(X), visit(Y), visit(H); }
    // Builds a fresh point, so the result of arithmetic is not empty even when an operand is.
    constexpr BasicPoint Combine(const BasicPoint& p, auto op) const { return {op(X, p.X), op(Y, p.Y), op(H, p.H)}; }
};

// Defined out here because the class is still incomplete inside its own body.
template <class T>
constexpr BasicPoint<T> BasicPoint<T>::Null{0, 0, 0, true};

using Point = BasicPoint<int>;
using PointF = BasicPoint<float>;

}  // namespace morvo
