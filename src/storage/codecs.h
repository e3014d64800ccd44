#pragma once

#include <cstdint>
#include <optional>

#include "core/base.h"

namespace morvo {

// A static Huffman coder: an int32 bit count, then the tree in pre-order and the codes, packed from the low bit.
// Empty input passes through unchanged.
class Compressor {
public:
    static Bytes Compress(const Bytes& data);
    static Bytes Expand(const Bytes& data);
};

// The checksum of record files. It has 32 bits, and is not the usual CRC-32: stored saves depend on its table.
class CRC64 {
public:
    static constexpr int SIZE = 8;

    static std::int64_t GetValue(const Bytes& data);
    static std::int64_t Update(std::int64_t crc, const Bytes& data, int length);
};

// A repeating-key XOR, in place, with one process-wide current key. Until a key is set it changes nothing.
class Encrypter {
public:
    // Also forgets the pushed keys.
    static void SetEncryptionKey(Bytes key);
    static void PushEncryptionKey(Bytes key);
    static void PopEncryptionKey();
    static void BackupKey();
    static void RestoreKey();
    // Back to the state of a new process: no key, none pushed and none backed up.
    static void ForgetKeys();

    static void Encode(Bytes& data);
    static void Encode(Bytes& data, const Bytes& key);
    static void Decode(Bytes& data) { Encode(data); }
    static void Decode(Bytes& data, const Bytes& key) { Encode(data, key); }
};

class Base64 {
public:
    static String Encode(const Bytes& data);
    static String Encode(StringView text);
    // Nothing when the input is not Base64.
    static std::optional<Bytes> Decode(StringView text);
    static std::optional<Bytes> Decode(const Bytes& text);
};

class MD5 {
public:
    // 32 lower-case hexadecimal digits.
    static String GetValue(const Bytes& data);
};

// Numbers as bytes and back. Unsigned values convert to the signed type of their width.
class EncodeUtil {
public:
    // Two lower-case digits a byte.
    static String ToHex(ByteView data);

    static Bytes ShortToByteAry(int value, bool bigEndian);
    static Bytes IntToByteAry(int value, bool bigEndian);
    static Bytes LongToByteAry(std::int64_t value, bool bigEndian);
    static Bytes FloatToByteAry(float value, bool bigEndian);
    static Bytes DoubleToByteAry(double value, bool bigEndian);

    static std::int16_t ByteAryToShort(const Bytes& data, bool bigEndian);
    static std::uint16_t ByteAryToUShort(const Bytes& data, bool bigEndian);
    static int ByteAryToInt(const Bytes& data, bool bigEndian);
    static std::uint32_t ByteAryToUInt(const Bytes& data, bool bigEndian);
    static std::int64_t ByteAryToLong(const Bytes& data, bool bigEndian);
    static std::uint64_t ByteAryToULong(const Bytes& data, bool bigEndian);
    static float ByteAryToFloat(const Bytes& data, bool bigEndian);
    static double ByteAryToDouble(const Bytes& data, bool bigEndian);
};

}  // namespace morvo
