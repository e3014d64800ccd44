#include "storage/codecs.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "core/io/big_endian.h"
#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "core/io/utf8_bytes.h"
#include "host/digest.h"
#include "host/host.h"

namespace morvo {
namespace {

constexpr std::int64_t CRC_ALL_ONES = 0xFFFFFFFF;

// The usual reflected CRC-32 table would apply the polynomial to odd values.
constexpr FixedArray<std::uint32_t, 256> MakeCrcTable() {
    FixedArray<std::uint32_t, 256> table{};
    for (int n = 0; n < table.Size(); n++) {
        std::uint32_t crc = n;
        for (int bit = 0; bit < 8; bit++) crc = crc & 1 ? crc >> 1 : (crc >> 1) ^ 0xEDB88320;
        table[n] = crc;
    }
    return table;
}

struct Keys {
    std::mutex lock;
    Bytes current{0};
    std::vector<Bytes> pushed;
    std::optional<Bytes> backup;
};

Keys& ProcessKeys() {
    static Keys keys;
    return keys;
}

template <class Action>
auto WithKeys(Action action) {
    const std::lock_guard guard(ProcessKeys().lock);
    return action(ProcessKeys());
}

constexpr StringView BASE64_ALPHABET = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

template <class Number>
Bytes ToBytes(Number value, bool bigEndian) {
    ByteArrayOutputStream os;
    WriteBigEndian(os, value);
    Bytes bytes = os.ToByteArray();
    if (!bigEndian) std::ranges::reverse(bytes);
    return bytes;
}

template <class Number>
Number FromBytes(const Bytes& data, bool bigEndian) {
    Bytes bytes = data.Slice(0, sizeof(Number));
    if (!bigEndian) std::ranges::reverse(bytes);
    ByteArrayInputStream stream(bytes);
    return ReadBigEndian<Number>(stream);
}

}  // namespace

std::int64_t CRC64::GetValue(const Bytes& data) { return Update(CRC_ALL_ONES, data, data.Size()) ^ CRC_ALL_ONES; }

std::int64_t CRC64::Update(std::int64_t crc, const Bytes& data, int length) {
    static constexpr auto TABLE = MakeCrcTable();
    for (int i = 0; i < length; i++) crc = TABLE[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void Encrypter::SetEncryptionKey(Bytes key) {
    WithKeys([&](Keys& keys) {
        keys.current = std::move(key);
        keys.pushed.clear();
    });
}

void Encrypter::PushEncryptionKey(Bytes key) {
    WithKeys([&](Keys& keys) { keys.pushed.push_back(std::exchange(keys.current, std::move(key))); });
}

void Encrypter::PopEncryptionKey() {
    WithKeys([](Keys& keys) {
        if (keys.pushed.empty()) return;
        keys.current = std::move(keys.pushed.back());
        keys.pushed.pop_back();
    });
}

void Encrypter::BackupKey() {
    WithKeys([](Keys& keys) { keys.backup = keys.current; });
}

void Encrypter::RestoreKey() {
    WithKeys([](Keys& keys) { keys.current = keys.backup.value_or(keys.current); });
}

void Encrypter::ForgetKeys() {
    WithKeys([](Keys& keys) {
        keys.current = Bytes{0};
        keys.pushed.clear();
        keys.backup.reset();
    });
}

void Encrypter::Encode(Bytes& data) {
    Encode(data, WithKeys([](Keys& keys) { return keys.current; }));
}

void Encrypter::Encode(Bytes& data, const Bytes& key) {
    int position = 0;
    for (std::uint8_t& byte : data) {
        byte ^= key[position];
        if (++position == key.Size()) position = 0;
    }
}

String Base64::Encode(const Bytes& data) {
    String text;
    for (int start = 0; start < data.Size(); start += 3) {
        const int count = std::min(3, data.Size() - start);
        int group = 0;
        for (int i = 0; i < count; i++) group |= data[start + i] << (16 - 8 * i);
        for (int i = 0; i < 4; i++) text += i <= count ? BASE64_ALPHABET[group >> (18 - 6 * i) & 0x3F] : u'=';
    }
    return text;
}

String Base64::Encode(StringView text) { return Encode(ToUtf8Bytes(text)); }

std::optional<Bytes> Base64::Decode(StringView text) {
    String digits(text);
    if (digits.size() % 4 != 0) return std::nullopt;
    for (int padding = 0; padding < 2 && digits.ends_with(u'='); padding++) digits.pop_back();

    Bytes data;
    unsigned bits = 0;
    int bitCount = 0;
    for (char16_t digit : digits) {
        const auto value = BASE64_ALPHABET.find(digit);
        if (value == StringView::npos) return std::nullopt;
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount >= 8) data.Add(static_cast<std::uint8_t>(bits >> (bitCount -= 8)));
    }
    return data;
}

std::optional<Bytes> Base64::Decode(const Bytes& text) { return Decode(FromUtf8Bytes(text)); }

String MD5::GetValue(const Bytes& data) {
    return EncodeUtil::ToHex(host::Get().GetDigest().Compute(host::Digest::Kind::Md5, data));
}

String EncodeUtil::ToHex(ByteView data) {
    constexpr StringView DIGITS = u"0123456789abcdef";
    String text;
    for (std::uint8_t byte : data) text += {DIGITS[byte >> 4], DIGITS[byte & 0xF]};
    return text;
}

Bytes EncodeUtil::ShortToByteAry(int value, bool big) { return ToBytes(static_cast<std::int16_t>(value), big); }
Bytes EncodeUtil::IntToByteAry(int value, bool big) { return ToBytes(value, big); }
Bytes EncodeUtil::LongToByteAry(std::int64_t value, bool big) { return ToBytes(value, big); }
Bytes EncodeUtil::FloatToByteAry(float value, bool big) { return ToBytes(value, big); }
Bytes EncodeUtil::DoubleToByteAry(double value, bool big) { return ToBytes(value, big); }

std::int16_t EncodeUtil::ByteAryToShort(const Bytes& data, bool big) { return FromBytes<std::int16_t>(data, big); }
std::uint16_t EncodeUtil::ByteAryToUShort(const Bytes& data, bool big) { return FromBytes<std::uint16_t>(data, big); }
int EncodeUtil::ByteAryToInt(const Bytes& data, bool big) { return FromBytes<int>(data, big); }
std::uint32_t EncodeUtil::ByteAryToUInt(const Bytes& data, bool big) { return FromBytes<std::uint32_t>(data, big); }
std::int64_t EncodeUtil::ByteAryToLong(const Bytes& data, bool big) { return FromBytes<std::int64_t>(data, big); }
std::uint64_t EncodeUtil::ByteAryToULong(const Bytes& data, bool big) { return FromBytes<std::uint64_t>(data, big); }
float EncodeUtil::ByteAryToFloat(const Bytes& data, bool big) { return FromBytes<float>(data, big); }
double EncodeUtil::ByteAryToDouble(const Bytes& data, bool big) { return FromBytes<double>(data, big); }

}  // namespace morvo
