#pragma once

#include <cstdint>

#include "core/base.h"

namespace morvo {

// Flag words, and numbers made of two halves.
struct BitUtil {
    // Whether any of the bits is set.
    static constexpr bool Check(std::int64_t value, std::int64_t bits) { return (value & bits) != 0; }
    template <class T>
    [[nodiscard]] static constexpr T On(T value, std::int64_t bits) {
        return static_cast<T>(value | bits);
    }
    template <class T>
    [[nodiscard]] static constexpr T Off(T value, std::int64_t bits) {
        return static_cast<T>(value & ~bits);
    }

    // The arguments' width chooses the overload: two int16 make an int, two ints an int64.
    static constexpr std::int16_t Join(std::uint8_t high, std::uint8_t low) {
        return static_cast<std::int16_t>(high << 8 | low);
    }
    static constexpr std::int16_t Join(std::int8_t high, std::int8_t low) {
        return static_cast<std::int16_t>(high << 8 | (low & 0xFF));
    }
    static constexpr int Join(std::int16_t high, std::int16_t low) { return high << 16 | (low & 0xFFFF); }
    static constexpr std::int64_t Join(int high, int low) {
        return std::int64_t{high} << 32 | static_cast<unsigned>(low);
    }

    // The high half, then the low half.
    static constexpr FixedArray<std::int8_t, 2> Split(std::int16_t value) { return Halves<std::int8_t>(value); }
    static constexpr FixedArray<std::int16_t, 2> Split(int value) { return Halves<std::int16_t>(value); }
    static constexpr FixedArray<int, 2> Split(std::int64_t value) { return Halves<int>(value); }

    static int EncodeInt(const Array<int>& /*values*/) { return 0; }

private:
    template <class Half>
    static constexpr FixedArray<Half, 2> Halves(std::int64_t value) {
        return {static_cast<Half>(value >> sizeof(Half) * 8), static_cast<Half>(value)};
    }
};

}  // namespace morvo
