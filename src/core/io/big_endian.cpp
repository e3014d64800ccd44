/*
 * Carries numbers of any width up to eight bytes through a 64-bit word, one stream byte at a time.
 */
#include "core/io/big_endian.h"

#include "core/io/input_stream.h"
#include "core/io/output_stream.h"

namespace morvo {

std::uint64_t ReadBigEndianBits(InputStream& stream, int width) {
    std::uint64_t bits = 0;
    for (int i = 0; i < width; i++) {
        const int byte = stream.Read();
        if (byte < 0) ThrowEndOfStream(width, i);
        // The byte is not negative here, so no sign bits spill upward: 0x12 then 0x34 gives
        // 0x1234.
        bits = bits << 8 | byte;
    }
    return bits;
}

void WriteBigEndianBits(OutputStream& stream, std::uint64_t bits, int width) {
    for (int i = width - 1; i >= 0; i--) stream.Write(static_cast<std::uint8_t>(bits >> 8 * i));
}

void ThrowEndOfStream(int requested, int read) {
    throw EOFException(Concat(u"request[", requested, u"] read[", read, u"]"));
}

}  // namespace morvo
