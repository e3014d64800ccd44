#pragma once

#include <cmath>
#include <limits>

#include "core/base.h"

namespace morvo {

// Number parsing, the same in every locale. Bad text throws FormatException, a value too large OverflowException.
struct NumberText {
    // Radix 16 reads a bit pattern of `bits` bits ("FF" is -1 in a byte); every other radix reads decimal.
    static std::int64_t ParseInteger(StringView text, int radix, int bits);
    // Group separators and a trailing sign are accepted; an exponent is not.
    static double ParseReal(StringView text, double largest);

    static String Unsigned(std::uint64_t value, int radix);
    static String Signed(std::int64_t value, int radix);
};

// A boxed value: what the J types below share.
template <class T>
class Boxed {
public:
    static constexpr T MIN_VALUE = std::numeric_limits<T>::lowest();
    static constexpr T MAX_VALUE = std::numeric_limits<T>::max();

    constexpr Boxed(T value = {}) : value_(value) {}
    constexpr operator T() const { return value_; }

    String ToString() const { return Concat(value_); }
    static String ToString(T value) { return Concat(value); }

protected:
    T value_;
};

template <class T>
struct BoxedInteger : Boxed<T> {
    using Boxed<T>::Boxed;
    using Boxed<T>::ToString;
    static String ToString(T value, int radix) { return NumberText::Signed(value, radix); }

protected:
    static T Parse(StringView text, int radix) {
        return static_cast<T>(NumberText::ParseInteger(text, radix, sizeof(T) * 8));
    }
};

template <class T>
struct BoxedReal : Boxed<T> {
    static constexpr T NaN = std::numeric_limits<T>::quiet_NaN();
    static constexpr T POSITIVE_INFINITY = std::numeric_limits<T>::infinity();
    static constexpr T NEGATIVE_INFINITY = -POSITIVE_INFINITY;

    using Boxed<T>::Boxed;
    static bool IsNaN(T value) { return std::isnan(value); }
    static bool IsInfinite(T value) { return std::isinf(value); }
    bool IsNaN() const { return IsNaN(this->value_); }
    bool IsInfinite() const { return IsInfinite(this->value_); }
};

struct JBoolean : Boxed<bool> {
    using Boxed::Boxed;
    bool BooleanValue() const { return value_; }
};

struct JCharacter : Boxed<char16_t> {
    using Boxed::Boxed;
    char16_t CharValue() const { return value_; }

    // By Unicode, so a full-width digit is a digit.
    static bool IsDigit(char16_t unit);
    static bool IsLowerCase(char16_t unit);
    static bool IsUpperCase(char16_t unit);
    static char16_t ToLowerCase(char16_t unit);
    static char16_t ToUpperCase(char16_t unit);
};

struct JByte : BoxedInteger<std::int8_t> {
    using BoxedInteger::BoxedInteger;
    std::int8_t ByteValue() const { return value_; }
    static std::int8_t ParseByte(StringView text, int radix = 10) { return Parse(text, radix); }
};

struct JShort : BoxedInteger<std::int16_t> {
    using BoxedInteger::BoxedInteger;
    std::int16_t ShortValue() const { return value_; }
    static std::int16_t ParseShort(StringView text, int radix = 10) { return Parse(text, radix); }
};

struct JInteger : BoxedInteger<int> {
    using BoxedInteger::BoxedInteger;
    int IntValue() const { return value_; }
    static int ParseInt(StringView text, int radix = 10) { return Parse(text, radix); }
    // Nothing where ParseInt would throw.
    static std::optional<int> TryParse(StringView text);
    static JInteger ValueOf(StringView text, int radix = 10) { return Parse(text, radix); }

    // The 32 bits read as unsigned.
    static String ToHexString(int value) { return NumberText::Unsigned(static_cast<unsigned>(value), 16); }
    static String ToOctalString(int value) { return NumberText::Unsigned(static_cast<unsigned>(value), 8); }
    static String ToBinaryString(int value) { return NumberText::Unsigned(static_cast<unsigned>(value), 2); }
};

struct JLong : BoxedInteger<std::int64_t> {
    using BoxedInteger::BoxedInteger;
    std::int64_t LongValue() const { return value_; }
    static std::int64_t ParseLong(StringView text, int radix = 10) { return Parse(text, radix); }
};

struct JFloat : BoxedReal<float> {
    using BoxedReal::BoxedReal;
    float FloatValue() const { return value_; }
    static float ParseFloat(StringView text) { return static_cast<float>(NumberText::ParseReal(text, MAX_VALUE)); }
    static JFloat ValueOf(StringView text) { return ParseFloat(text); }
};

struct JDouble : BoxedReal<double> {
    using BoxedReal::BoxedReal;
    double DoubleValue() const { return value_; }
    static double ParseDouble(StringView text) { return NumberText::ParseReal(text, MAX_VALUE); }
    static JDouble ValueOf(StringView text) { return ParseDouble(text); }
};

struct Extensions {
    // What follows the point, with the value's sign.
    template <std::floating_point T>
    static T GetDecimals(T value) {
        return value - static_cast<T>(ToLong(value));
    }
    // The whole part right-aligned in `figures` places, and `decimals` places after the point, cut and not rounded.
    static String ToString(double value, int figures, int decimals);
};

}  // namespace morvo
