/*
 * Turns integers, floats and doubles into big-endian bytes and back. The templates take the width
 * from the type's size, so a value must be read with a type as wide as the one written.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace morvo {

class InputStream;
class OutputStream;

// The low `width` bytes of a number, most significant first. Reading past the end throws EOFException.
std::uint64_t ReadBigEndianBits(InputStream& stream, int width);
void WriteBigEndianBits(OutputStream& stream, std::uint64_t bits, int width);
[[noreturn]] void ThrowEndOfStream(int requested, int read);

template <class Number>
Number ReadBigEndian(InputStream& stream) {
    const std::uint64_t bits = ReadBigEndianBits(stream, sizeof(Number));
    if constexpr (std::is_same_v<Number, float>) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    } else if constexpr (std::is_same_v<Number, double>) {
        return std::bit_cast<double>(bits);
    } else {
        // The cast keeps the low bits, so a signed 16-bit Number gets -2 from FF FE.
        return static_cast<Number>(bits);
    }
}

template <class Number>
void WriteBigEndian(OutputStream& stream, Number value) {
    if constexpr (std::is_same_v<Number, float>) {
        // The exact bits go out, where a plain cast to an integer would drop the fraction: 1.0f
        // becomes 3F 80 00 00.
        WriteBigEndian(stream, std::bit_cast<std::uint32_t>(value));
    } else if constexpr (std::is_same_v<Number, double>) {
        WriteBigEndian(stream, std::bit_cast<std::uint64_t>(value));
    } else {
        WriteBigEndianBits(stream, static_cast<std::uint64_t>(value), sizeof(Number));
    }
}

}  // namespace morvo
