#pragma once

#include <bit>
#include <cstddef>
#include <type_traits>

#include "core/base.h"

namespace morvo {

// The stream form of a 32- or 64-bit number, over any stream that has Write(int) or Read().
struct BigEndian {
    template <class Stream, class Number>
    static void Write(Stream& stream, Number number) {
        const auto bits = std::bit_cast<Bits<Number>>(number);
        for (int shift = sizeof(bits) * 8 - 8; shift >= 0; shift -= 8)
            stream.Write(static_cast<int>(bits >> shift & 0xFF));
    }

    template <class Stream, class Number>
    static void Read(Stream& stream, Number& number) {
        Bits<Number> bits = 0;
        for (std::size_t i = 0; i < sizeof(bits); i++) {
            const int byte = stream.Read();
            if (byte < 0) throw EOFException();
            bits = bits << 8 | byte;
        }
        number = std::bit_cast<Number>(bits);
    }

private:
    template <class Number>
    using Bits = std::conditional_t<sizeof(Number) == 8, std::uint64_t, std::uint32_t>;
};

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

    template <class Stream>
    void Serialize(Stream& stream) const {
        if (empty_) ThrowNullReference();
        Self(static_cast<const Self&>(*this)).ForEachNumber([&](auto number) { BigEndian::Write(stream, number); });
    }
    template <class Stream>
    void Deserialize(Stream& stream) {
        static_cast<Self&>(*this).ForEachNumber([&](auto& number) { BigEndian::Read(stream, number); });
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
