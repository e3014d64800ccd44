#include "platform/intent_util.h"

#include <cstdint>

#include "core/config.h"
#include "core/io/input_stream.h"
#include "core/text/jstring.h"
#include "storage/codecs.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

// The game's own key, four bytes a word, low byte first. The peers that receive what the game packs hold the same.
constexpr FixedArray<std::uint32_t, 11> KEY_WORDS{0x6F206E61, 0x69206C77, 0x6568206E, 0x68706461,
                                                  0x73656E6F, 0x72616320, 0x73656972, 0x69687420,
                                                  0x61702073, 0x6C656372, 0x72616620};
static_assert(KEY_WORDS.Size() * 4 == Config::INTENT_KEY.shortest);

// The setting's bytes, or else the game's own key.
Bytes GetKey() {
    const String setting = Config::GetSetting(Config::INTENT_KEY.key);
    if (!setting.empty()) return StringEx::GetBytes(setting);
    Bytes key;
    for (const std::uint32_t word : KEY_WORDS) {
        for (int shift = 0; shift < 32; shift += 8) key.Add(static_cast<std::uint8_t>(word >> shift));
    }
    return key;
}

}  // namespace

String IntentUtil::PackSendData(const Bytes& payload) {
    Bytes data = AddCrcTo(Compressor::Compress(payload));
    return EncodeSendData(data);
}

Bytes IntentUtil::UnpackReceivedData(const String& text) {
    return Compressor::Expand(RemoveCrcFrom(DecodeReceivedData(text)));
}

Bytes IntentUtil::AddCrcTo(const Bytes& data) {
    Bytes checked = EncodeUtil::LongToByteAry(CRC64::GetValue(data), true);
    checked.AddAll(data);
    return checked;
}

String IntentUtil::EncodeSendData(Bytes& data) {
    Encrypter::Encode(data, GetKey());
    return Base64::Encode(data);
}

Bytes IntentUtil::DecodeReceivedData(const String& text) {
    std::optional<Bytes> data = Base64::Decode(text);
    if (!data) throw FormatException();
    Encrypter::Encode(*data, GetKey());
    return std::move(*data);
}

Bytes IntentUtil::RemoveCrcFrom(const Bytes& data) {
    ByteArrayInputStream stream(data);
    const std::int64_t checksum = StreamUtil::ReadLong(stream);
    Bytes rest = StreamUtil::Read(stream);
    if (checksum != CRC64::GetValue(rest)) throw IllegalFileException();
    return rest;
}

}  // namespace morvo
