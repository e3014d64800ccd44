/*
 * Holds a width and a height as a value that can also be empty, with equality and streaming from
 * ValueType.
 */
#pragma once

#include "core/geometry/value_type.h"

namespace morvo {

template <class T>
class BasicSize : public ValueType<BasicSize<T>> {
public:
    static const BasicSize Null;

    T Width{}, Height{};

    constexpr BasicSize() = default;
    constexpr BasicSize(T width, T height, bool empty = false)
        : ValueType<BasicSize>(empty), Width(width), Height(height) {}
    // Accepts whole-number sizes only, so an int size widens to float implicitly, but a float size
    // does not convert to int.
    template <std::integral U>
    constexpr BasicSize(const BasicSize<U>& size) : BasicSize(size.Width, size.Height, size.IsEmpty()) {}

    // Changes the numbers only; an empty size stays empty.
    constexpr void Set(T width, T height) { *this = {width, height, this->IsEmpty()}; }

    String ToString() const { return this->Describe(u" Width:", Width, u" Height:", Height); }
    constexpr bool SameNumbers(const BasicSize& size) const { return Width == size.Width && Height == size.Height; }
    constexpr void ForEachNumber(auto visit) { visit(Width), visit(Height); }
};

template <class T>
constexpr BasicSize<T> BasicSize<T>::Null{0, 0, true};

using Size = BasicSize<int>;
using SizeF = BasicSize<float>;

}  // namespace morvo
