#pragma once

#include <cstddef>
#include <type_traits>

#include "core/base.h"
#include "core/io/big_endian.h"

namespace morvo {

// What points, sizes, rectangles and their kin share: an empty state that stands for no value at all, and a stream
// form. `Self` gives ForEachNumber(visit), which visits its numbers in stream order, and SameNumbers(other).
template <class Self>
class ValueType {
public:
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    // All empty values are equal, whatever their numbers.
    friend constexpr bool operator==(const Self& a, const Self& b) {
        return a.IsEmpty() || b.IsEmpty() ? a.IsEmpty() == b.IsEmpty() : a.SameNumbers(b);
    }
    friend constexpr bool operator==(const Self& a, std::nullptr_t) { return a.IsEmpty(); }

    void Serialize(OutputStream& stream) const {
        if (empty_) ThrowNullReference();
        Self(static_cast<const Self&>(*this)).ForEachNumber([&](auto number) { WriteBigEndian(stream, number); });
    }
    void Deserialize(InputStream& stream) {
        static_cast<Self&>(*this).ForEachNumber(
            [&](auto& number) { number = ReadBigEndian<std::decay_t<decltype(number)>>(stream); });
    }

protected:
    constexpr explicit ValueType(bool empty = false) : empty_(empty) {}

    template <class... Parts>
    String Describe(const Parts&... parts) const {
        return empty_ ? u"null" : Concat(u"(", parts..., u" )");
    }

    // A float becomes an int by truncation.
    template <class To, class From>
    static constexpr To Convert(From number) {
        if constexpr (std::is_integral_v<To> && !std::is_integral_v<From>) return ToInt(number);
        return static_cast<To>(number);
    }

    // An int divided by zero is zero.
    template <class T>
    static constexpr T Divide(T dividend, T divisor) {
        if constexpr (std::is_integral_v<T>) {
            return DivOrZero(dividend, divisor);
        } else {
            return dividend / divisor;
        }
    }

private:
    bool empty_;
};

// Arithmetic, component by component, for a value of three numbers. `Self` gives Combine(other, operation).
template <class Self, class T>
class Triple : public ValueType<Self> {
public:
    friend constexpr Self operator+(const Self& a, const Self& b) {
        return a.Combine(b, [](T x, T y) { return x + y; });
    }
    friend constexpr Self operator-(const Self& a, const Self& b) {
        return a.Combine(b, [](T x, T y) { return x - y; });
    }
    friend constexpr Self operator*(const Self& a, const Self& b) {
        return a.Combine(b, [](T x, T y) { return x * y; });
    }
    friend constexpr Self operator/(const Self& a, const Self& b) { return a.Combine(b, Triple::template Divide<T>); }
    friend constexpr Self operator+(const Self& a, T n) { return a + Self(n, n, n); }
    friend constexpr Self operator-(const Self& a, T n) { return a - Self(n, n, n); }
    friend constexpr Self operator*(const Self& a, T n) { return a * Self(n, n, n); }
    friend constexpr Self operator/(const Self& a, T n) { return a / Self(n, n, n); }
    friend constexpr Self operator+(const Self& a) { return a * T{1}; }
    friend constexpr Self operator-(const Self& a) { return a * T{-1}; }
    friend constexpr Self& operator+=(Self& a, const Self& b) { return a = a + b; }
    friend constexpr Self& operator-=(Self& a, const Self& b) { return a = a - b; }

    // Unlike the others, these two keep the empty state.
    friend constexpr Self& operator++(Self& a) {
        return a.ForEachNumber([](T& number) { number += 1; }), a;
    }
    friend constexpr Self& operator--(Self& a) {
        return a.ForEachNumber([](T& number) { number -= 1; }), a;
    }

protected:
    using ValueType<Self>::ValueType;
};

}  // namespace morvo
