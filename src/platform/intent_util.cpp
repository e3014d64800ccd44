#include "platform/intent_util.h"

#include <cstdint>

#include "core/host_settings.h"
#include "core/io/input_stream.h"
#include "core/text/jstring.h"
#include "storage/codecs.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

// The setting's bytes, or else the game's own key, which the peers that receive what the game packs hold too.
Bytes GetKey() {
    const String setting = GetSetting(INTENT_KEY);
    return StringEx::GetBytes(setting.empty() ? INTENT_KEY.fallback : setting);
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
