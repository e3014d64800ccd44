#include "storage/data_streams.h"

#include <algorithm>

#include "core/config.h"
#include "core/io/utf8_bytes.h"
#include "storage/stream_util.h"

namespace morvo {

bool DataInputStream::ReadBoolean() { return ReadByte() != 0; }
int DataInputStream::ReadByte() { return StreamUtil::ReadByte(source_); }
int DataInputStream::ReadUnsignedByte() { return StreamUtil::ReadUnsignedByte(source_); }
char16_t DataInputStream::ReadChar() { return static_cast<char16_t>(ReadUnsignedShort()); }
int DataInputStream::ReadShort() { return StreamUtil::ReadShort(source_); }
int DataInputStream::ReadUnsignedShort() { return StreamUtil::ReadUnsignedShort(source_); }
int DataInputStream::ReadInt() { return StreamUtil::ReadInt(source_); }
int DataInputStream::ReadIntLE() { return StreamUtil::ReadIntLE(source_); }
std::int64_t DataInputStream::ReadLong() { return StreamUtil::ReadLong(source_); }
float DataInputStream::ReadFloat() { return StreamUtil::ReadFloat(source_); }
double DataInputStream::ReadDouble() { return StreamUtil::ReadDouble(source_); }

String DataInputStream::ReadUTF() {
    const String text = FromUtf8Bytes(StreamUtil::Read(source_, ReadUnsignedShort()));
    return Config::SAVEDATA_LOCALIZE ? StreamUtil::ReadTranslate(text) : text;
}

void DataInputStream::ReadFully(Bytes& buffer) { ReadFully(buffer, 0, buffer.Size()); }

void DataInputStream::ReadFully(Bytes& buffer, int offset, int length) {
    buffer.CheckRange(offset, length);
    std::ranges::copy(StreamUtil::Read(source_, length), buffer.begin() + offset);
}

void DataOutputStream::WriteBoolean(bool value) { StreamUtil::WriteBoolean(target_, value); }
void DataOutputStream::WriteShort(int value) { StreamUtil::WriteShort(target_, value); }
void DataOutputStream::WriteInt(int value) { StreamUtil::WriteInt(target_, value); }
void DataOutputStream::WriteLong(std::int64_t value) { StreamUtil::WriteLong(target_, value); }
void DataOutputStream::WriteFloat(float value) { StreamUtil::WriteFloat(target_, value); }
void DataOutputStream::WriteDouble(double value) { StreamUtil::WriteDouble(target_, value); }

void DataOutputStream::WriteUTF(StringView text) {
    const Bytes utf8 = ToUtf8Bytes(text);
    if (utf8.Size() > std::numeric_limits<std::uint16_t>::max()) {
        throw ArgumentOutOfRangeException(Concat(u"text of ", utf8.Size(), u" bytes"));
    }
    if (Config::SAVEDATA_LOCALIZE) StreamUtil::WriteTranslate(text);
    WriteUnsignedShort(utf8.Size());
    Write(utf8);
}

}  // namespace morvo
