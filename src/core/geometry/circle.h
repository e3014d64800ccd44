/*
 * Describes a round area on the ground, and the same area raised to a height, as plain values in
 * int or float. A cylinder wraps a circle and the circle wraps a point, so conversion, comparison
 * and the stream form each pass from the outer type to the inner one. ValueType supplies the empty
 * state, equality and streaming, and calls back into SameNumbers and ForEachNumber for the
 * numbers.
 */
#pragma once

#include "core/geometry/point.h"

namespace morvo {

// A circle on the ground plane. Only its own empty state counts, not that of its position.
template <class T>
class BasicCircle : public ValueType<BasicCircle<T>> {
    using Base = ValueType<BasicCircle>;

public:
    static const BasicCircle Null;

    BasicPoint<T> Position;
    T Radius{};

    constexpr BasicCircle() = default;
    constexpr BasicCircle(const BasicPoint<T>& position, T radius, bool empty = false)
        : Base(empty), Position(position), Radius(radius) {}
    constexpr BasicCircle(T x, T y, T h, T radius, bool empty = false) : BasicCircle({x, y, h}, radius, empty) {}
    // Widening is implicit, truncating explicit.
    template <class U>
    constexpr explicit(std::is_integral_v<T>) BasicCircle(const BasicCircle<U>& c)
        : BasicCircle(BasicPoint<T>(c.Position), Base::template Convert<T>(c.Radius), c.IsEmpty()) {}

    // The empty state is carried over, so a copy of Null is still empty, and still equal to Null,
    // after Set.
    constexpr void Set(const BasicPoint<T>& position, T radius) { *this = {position, radius, this->IsEmpty()}; }
    constexpr void Set(T x, T y, T h, T radius) { Set({x, y, h}, radius); }

    String ToString() const {
        return this->Describe(u" X:", Position.X, u" Y:", Position.Y, u" H:", Position.H, u" Radius:", Radius);
    }
    // Equality calls this only when neither circle is empty. Position.SameNumbers leaves out the
    // position's own empty state, which == would take into account.
    constexpr bool SameNumbers(const BasicCircle& c) const {
        return Position.SameNumbers(c.Position) && Radius == c.Radius;
    }
    // Streams hold X, Y, H, Radius in this order for both writing and reading, so a reordering
    // changes the stored form.
    constexpr void ForEachNumber(auto visit) { Position.ForEachNumber(visit), visit(Radius); }
};

// A circle with a height above it.
template <class T>
class BasicCylinder : public ValueType<BasicCylinder<T>> {
    using Base = ValueType<BasicCylinder>;

public:
    static const BasicCylinder Null;

    BasicCircle<T> Circle;
    T Height{};

    constexpr BasicCylinder() = default;
    constexpr BasicCylinder(const BasicCircle<T>& circle, T height, bool empty = false)
        : Base(empty), Circle(circle), Height(height) {}
    // The braces make a circle that is not empty; the flag goes to the cylinder alone.
    constexpr BasicCylinder(T x, T y, T h, T radius, T height, bool empty = false)
        : BasicCylinder({x, y, h, radius}, height, empty) {}
    template <class U>
    constexpr explicit(std::is_integral_v<T>) BasicCylinder(const BasicCylinder<U>& c)
        : BasicCylinder(BasicCircle<T>(c.Circle), Base::template Convert<T>(c.Height), c.IsEmpty()) {}

    constexpr void Set(const BasicCircle<T>& circle, T height) { *this = {circle, height, this->IsEmpty()}; }
    constexpr void Set(T x, T y, T h, T radius, T height) { Set({x, y, h, radius}, height); }

    String ToString() const {
        const BasicPoint<T>& p = Circle.Position;
        return this->Describe(u" X:", p.X, u" Y:", p.Y, u" H:", p.H, u" Height:", Height, u" Radius:", Circle.Radius);
    }
    constexpr bool SameNumbers(const BasicCylinder& c) const {
        return Circle.SameNumbers(c.Circle) && Height == c.Height;
    }
    // Height comes last in a stream, after the circle's Radius, whereas ToString puts it before.
    constexpr void ForEachNumber(auto visit) { Circle.ForEachNumber(visit), visit(Height); }
};

template <class T>
constexpr BasicCircle<T> BasicCircle<T>::Null{0, 0, 0, 0, true};
template <class T>
constexpr BasicCylinder<T> BasicCylinder<T>::Null{0, 0, 0, 0, 0, true};

using Circle = BasicCircle<int>;
using CircleF = BasicCircle<float>;
using Cylinder = BasicCylinder<int>;
using CylinderF = BasicCylinder<float>;

}  // namespace morvo
