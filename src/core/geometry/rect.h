#pragma once

#include "core/geometry/point.h"

namespace morvo {

template <class T>
class BasicRect : public ValueType<BasicRect<T>> {
    using Base = ValueType<BasicRect>;

public:
    static const BasicRect Null;

    T X{}, Y{}, Width{}, Height{};

    constexpr BasicRect() = default;
    constexpr BasicRect(T x, T y, T width, T height, bool empty = false)
        : Base(empty), X(x), Y(y), Width(width), Height(height) {}
    // Widening is implicit, truncating explicit.
    template <class U>
    constexpr explicit(std::is_integral_v<T>) BasicRect(const BasicRect<U>& r)
        : BasicRect(Base::template Convert<T>(r.X), Base::template Convert<T>(r.Y), Base::template Convert<T>(r.Width),
                    Base::template Convert<T>(r.Height), r.IsEmpty()) {}

    constexpr void Set(T x, T y, T width, T height) { *this = {x, y, width, height, this->IsEmpty()}; }

    constexpr T GetLeft() const { return X; }
    constexpr T GetTop() const { return Y; }
    constexpr T GetRight() const { return X + Width; }
    constexpr T GetBottom() const { return Y + Height; }
    // The first two move the rectangle, the last two resize it.
    constexpr void SetLeft(T left) { X = left; }
    constexpr void SetTop(T top) { Y = top; }
    constexpr void SetRight(T right) { Width = right - X; }
    constexpr void SetBottom(T bottom) { Height = bottom - Y; }
    constexpr BasicPoint<T> GetCenter() const { return {X + Width / 2, Y + Height / 2}; }

    // The left and top edges belong to the rectangle; the right and bottom ones do not.
    constexpr bool Contains(T x, T y) const {
        return !this->IsEmpty() && X <= x && x < GetRight() && Y <= y && y < GetBottom();
    }

    // Scaling moves the corner too. The result is a float rectangle as soon as either side is float.
    template <class N, class R = std::common_type_t<T, N>>
    constexpr BasicRect<R> operator*(N n) const {
        return {X * n, Y * n, Width * n, Height * n};
    }
    template <class N, class R = std::common_type_t<T, N>>
    constexpr BasicRect<R> operator/(N n) const {
        const auto divide = [n](T number) { return Base::template Divide<R>(number, n); };
        return {divide(X), divide(Y), divide(Width), divide(Height)};
    }

    String ToString() const { return this->Describe(u" X:", X, u" Y:", Y, u" Width:", Width, u" Height:", Height); }
    constexpr bool SameNumbers(const BasicRect& r) const {
        return X == r.X && Y == r.Y && Width == r.Width && Height == r.Height;
    }
    constexpr void ForEachNumber(auto visit) { visit(X), visit(Y), visit(Width), visit(Height); }
};

template <class T>
constexpr BasicRect<T> BasicRect<T>::Null{0, 0, 0, 0, true};

using Rect = BasicRect<int>;
using RectF = BasicRect<float>;

}  // namespace morvo
