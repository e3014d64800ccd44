#include "platform/intent_util.h"

#include "core/config.h"
#include "core/io/input_stream.h"
#include "core/text/jstring.h"
#include "storage/codecs.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

void Scramble(Bytes& data) {
    Encrypter::Encode(
        data, StringEx::GetBytes(Config::GetSetting("intent.key", u"an owl in headphones carries this parcel far")));
}

}  // namespace

String IntentUtil::PackSendData(const Bytes& payload) {
    const Bytes compressed = Compressor::Compress(payload);
    Bytes data = EncodeUtil::LongToByteAry(CRC64::GetValue(compressed), true);
    data.AddAll(compressed);
    Scramble(data);
    return Base64::Encode(data);
}

Bytes IntentUtil::UnpackReceivedData(const String& text) {
    std::optional<Bytes> data = Base64::Decode(text);
    if (!data) throw FormatException();
    Scramble(*data);
    ByteArrayInputStream stream(*data);
    const std::int64_t checksum = StreamUtil::ReadLong(stream);
    const Bytes compressed = StreamUtil::Read(stream);
    if (checksum != CRC64::GetValue(compressed)) throw IllegalFileException();
    return Compressor::Expand(compressed);
}

}  // namespace morvo
