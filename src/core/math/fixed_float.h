/*
 * Does decimal arithmetic on a 64-bit count of hundredths, so that sums and differences of two
 * such numbers involve no binary fractions. The mixed operators bring their other operand to the
 * same scale through the Hundredths overloads, while float products and quotients are cut by Cut.
 * FromValue wraps a finished count without scaling it again. When a plain integer or a float
 * stands on the left, friend operators return that type instead.
 */
#pragma once

#include <compare>

#include "core/base.h"
#include "core/io/big_endian.h"

namespace morvo {

// A decimal number with two places, held as a count of hundredths. An operation has the type of its left operand.
class FixedFloat {
public:
    constexpr FixedFloat() = default;
    constexpr FixedFloat(int whole) : value_(Hundredths(whole)) {}
    // Cuts: 0.53f, which is held as 0.52999..., gives 0.52. FromFloat gives 0.53.
    constexpr explicit FixedFloat(float value) : value_(Cut(value * 100)) {}
    // Negative when either argument is.
    FixedFloat(int whole, int hundredths);

    // Differs from the float constructor in nudging the value before the cut, through
    // Hundredths(float).
    static constexpr FixedFloat FromFloat(float value) { return FromValue(Hundredths(value)); }
    static constexpr FixedFloat FromValue(std::int64_t hundredths) {
        FixedFloat number;
        number.value_ = hundredths;
        return number;
    }

    constexpr std::int64_t GetValue() const { return value_; }
    // Takes raw hundredths: 150 means 1.50, not 150.
    constexpr void SetValue(std::int64_t hundredths) { value_ = hundredths; }
    // Both parts carry the number's sign, and each setter gives the number the sign of its argument.
    constexpr int GetInteger() const { return static_cast<int>(value_ / 100); }
    // Lies between -99 and 99. For -0.05 this gives -5 while GetInteger gives 0, so the sign may
    // show in this part alone.
    constexpr int GetDecimal() const { return static_cast<int>(value_ % 100); }
    void SetInteger(int whole);
    void SetDecimal(int hundredths);

    constexpr explicit operator int() const { return GetInteger(); }
    constexpr explicit operator float() const { return static_cast<float>(value_) / 100; }

    // Division by a zero that is no float gives zero.
    constexpr FixedFloat operator+(auto other) const { return FromValue(value_ + Hundredths(other)); }
    // The type of the operand picks the scaling: 1.50 - 1 computes 150 - 100 and gives 0.50.
    constexpr FixedFloat operator-(auto other) const { return FromValue(value_ - Hundredths(other)); }
    constexpr FixedFloat operator*(std::integral auto factor) const { return FromValue(value_ * factor); }
    // The count passes through float, which holds integers exactly only up to 2^24, so larger
    // counts can lose their last digits.
    constexpr FixedFloat operator*(float factor) const { return FromValue(Cut(value_ * factor)); }
    // The raw product is scaled by 100 twice, so one factor is divided out and the rest cut: 1.50
    // * 0.25 is 150 * 25 / 100 = 37, or 0.37.
    constexpr FixedFloat operator*(FixedFloat factor) const { return FromValue(value_ * factor.value_ / 100); }
    constexpr FixedFloat operator/(std::integral auto divisor) const { return FromValue(DivOrZero(value_, divisor)); }
    constexpr FixedFloat operator/(float divisor) const { return FromValue(Cut(value_ / divisor)); }
    constexpr FixedFloat operator/(FixedFloat divisor) const {
        // Scaling up first keeps two places in the quotient: 1.00 / 3.00 is 10000 / 300 = 33, or
        // 0.33.
        return FromValue(DivOrZero(value_ * 100, divisor.value_));
    }
    // A step is a whole unit, not a hundredth.
    constexpr FixedFloat& operator++() { return *this = FromValue(value_ + 100); }
    constexpr FixedFloat& operator--() { return *this = FromValue(value_ - 100); }

    template <std::integral T>
    friend constexpr T operator+(T left, FixedFloat right) {
        // The fraction is dropped before the addition: 5 + 1.99 gives 6. Subtraction does the
        // same.
        return left + right.GetInteger();
    }
    template <std::integral T>
    friend constexpr T operator-(T left, FixedFloat right) {
        return left - right.GetInteger();
    }
    template <std::integral T>
    friend constexpr T operator*(T left, FixedFloat right) {
        // Here the fraction takes part and the result is cut: 10 * 0.25 is 10 * 25 / 100 = 2.
        return static_cast<T>(left * right.value_ / 100);
    }
    template <std::integral T>
    friend constexpr T operator/(T left, FixedFloat right) {
        // The factor 100 cancels the scale of the divisor: 10 / 0.25 is 1000 / 25 = 40.
        return static_cast<T>(DivOrZero(left * 100, right.value_));
    }
    friend constexpr float operator+(float left, FixedFloat right) { return left + static_cast<float>(right); }
    friend constexpr float operator-(float left, FixedFloat right) { return left - static_cast<float>(right); }
    friend constexpr float operator*(float left, FixedFloat right) { return left * right.value_ / 100; }
    friend constexpr float operator/(float left, FixedFloat right) { return left * 100 / right.value_; }

    constexpr auto operator<=>(const FixedFloat&) const = default;
    constexpr auto operator<=>(std::integral auto other) const { return value_ <=> Hundredths(other); }
    // Ordering compares with the uncut float, whereas equality cuts it first: 0.50 is less than
    // 0.509f and also equal to it.
    constexpr auto operator<=>(float other) const { return static_cast<float>(value_) <=> other * 100; }
    constexpr bool operator==(const FixedFloat&) const = default;
    constexpr bool operator==(std::integral auto other) const { return value_ == Hundredths(other); }
    constexpr bool operator==(float other) const { return value_ == Cut(other * 100); }
    constexpr int CompareTo(auto other) const { return (*this > other) - (*this < other); }

    String ToString() const;
    // What follows the point counts hundredths: "2.5" is 2.05.
    static FixedFloat Parse(StringView text);
    static std::optional<FixedFloat> TryParse(StringView text);

    // Writes the raw 64-bit count, so a change of scale would change the meaning of stored data.
    // Deserialize must read the same form.
    void Serialize(OutputStream& stream) const { WriteBigEndian(stream, value_); }
    void Deserialize(InputStream& stream) { value_ = ReadBigEndian<std::int64_t>(stream); }

private:
    // Positive infinity, such as a positive number divided by 0.0f, becomes the lowest count
    // instead of going through ToLong.
    static constexpr std::int64_t Cut(float value) {
        return value == std::numeric_limits<float>::infinity() ? std::numeric_limits<std::int64_t>::min()
                                                               : ToLong(value);
    }
    static constexpr std::int64_t Hundredths(FixedFloat number) { return number.value_; }
    static constexpr std::int64_t Hundredths(int whole) { return whole * 100; }
    static constexpr std::int64_t Hundredths(std::int64_t whole) { return whole * 100; }
    // The nudge of a tenth of a hundredth, away from zero, makes up for floats held slightly too
    // small: 0.53f gives about 52.99999 + 0.1 and is cut to 53. It is not rounding to nearest, as
    // 0.525f still gives 52.
    static constexpr std::int64_t Hundredths(float value) { return ToLong(value * 100 + (value < 0 ? -0.1f : 0.1f)); }

    std::int64_t value_ = 0;
};

}  // namespace morvo
