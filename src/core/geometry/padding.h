/*
 * Holds the space to leave on each side of something and adds it up to a size. ValueType supplies
 * equality, the empty state and the stream form, and reaches the four numbers through SameNumbers
 * and ForEachNumber.
 */
#pragma once

#include "core/geometry/size.h"

namespace morvo {

// Four margins.
template <class T>
class BasicPadding : public ValueType<BasicPadding<T>> {
    using Base = ValueType<BasicPadding>;

public:
    static const BasicPadding Null;

    T Left{}, Top{}, Right{}, Bottom{};

    constexpr BasicPadding() = default;
    // Explicit, so that a bare number does not turn into a padding unnoticed.
    constexpr explicit BasicPadding(T all) : BasicPadding(all, all, all, all) {}
    constexpr BasicPadding(T left, T top, T right, T bottom, bool empty = false)
        : Base(empty), Left(left), Top(top), Right(right), Bottom(bottom) {}
    // Widening is implicit, truncating explicit.
    template <class U>
    constexpr explicit(std::is_integral_v<T>) BasicPadding(const BasicPadding<U>& p)
        : BasicPadding(Base::template Convert<T>(p.Left), Base::template Convert<T>(p.Top),
                       Base::template Convert<T>(p.Right), Base::template Convert<T>(p.Bottom), p.IsEmpty()) {}

    constexpr void Set(T all) { Set(all, all, all, all); }
    constexpr void Set(T left, T top, T right, T bottom) { *this = {left, top, right, bottom, this->IsEmpty()}; }
    // What the margins add to a content's width and height: left 2, top 1, right 3, bottom 4 give
    // 5 by 5. The size is not empty even when the padding is.
    constexpr BasicSize<T> GetSize() const { return {Left + Right, Top + Bottom}; }

    String ToString() const {
        return this->Describe(u" Left:", Left, u" Top:", Top, u" Right:", Right, u" Bottom:", Bottom);
    }
    constexpr bool SameNumbers(const BasicPadding& p) const {
        return Left == p.Left && Top == p.Top && Right == p.Right && Bottom == p.Bottom;
    }
    // Reading and writing share this order, so it fixes the stream form.
    constexpr void ForEachNumber(auto visit) { visit(Left), visit(Top), visit(Right), visit(Bottom); }
};

template <class T>
constexpr BasicPadding<T> BasicPadding<T>::Null{0, 0, 0, 0, true};

using Padding = BasicPadding<int>;
using PaddingF = BasicPadding<float>;

}  // namespace morvo
