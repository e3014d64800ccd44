/*
 * Reads and writes the basic elements of saves: big-endian numbers, blocks with a length before
 * them, UTF-8 strings and version stamps. Strings are blocks, and a length of -1 marks an absent
 * one, so absent and empty stay distinct. When the configuration asks for it, strings also pass
 * through the translation table. Loads can postpone work with final callbacks, kept in a stack of
 * lists: push a list before a nested load, add to it during the load, and pop it afterwards to run
 * them.
 */
#include "storage/stream_util.h"

#include <algorithm>
#include <vector>

#include "core/config.h"
#include "core/io/big_endian.h"
#include "core/io/utf8_bytes.h"
#include "core/text/string_util.h"

namespace morvo {
namespace {

constexpr int ABSENT = -1;
constexpr StringView VersionCodeMark = u"VER";
constexpr std::uint32_t MAX_SECTION_VERSION = 1000;

std::uint64_t ReadLittleEndian(InputStream& stream, int width) {
    // The value arrives in the low bytes, the swap moves it reversed to the top, and the shift
    // brings it down. With width 2, the bytes 34 12 are read as 0x3412, swapped to 0x1234 followed
    // by zeros, and shifted by 48 bits to 0x1234.
    return __builtin_bswap64(ReadBigEndianBits(stream, width)) >> 8 * (8 - width);
}

int ReadVersionStamp(InputStream& stream) {
    const int markSize = Length(VersionCodeMark);
    // A stamp takes seven bytes, three for the mark and four for the number; with fewer left,
    // nothing is read and the version is 0.
    if (stream.Available() < markSize + 4) return 0;
    stream.Mark(markSize);
    if (StreamUtil::Read(stream, markSize) == ToUtf8Bytes(VersionCodeMark)) {
        // Read as unsigned, so a stored -1 becomes 4,294,967,295 and fails the limit instead of
        // passing as a small version.
        const std::uint32_t version = StreamUtil::ReadUnsignedInt(stream);
        if (version <= MAX_SECTION_VERSION) return static_cast<int>(version);
    }
    // Data without the mark carries no stamp, so its bytes are given back to be read as content,
    // and 0 stands for "no version".
    stream.Reset();
    return 0;
}

// One list of callbacks for each load in progress, the innermost last.
std::vector<Array<StreamUtil::FinalDeserialize>>& FinalDeserializers() {
    // Starts with one list, so that back() is valid for loads that never call
    // PushFinalDeserialize.
    static std::vector<Array<StreamUtil::FinalDeserialize>> stack(1);
    return stack;
}

}  // namespace

Bytes StreamUtil::Read(InputStream& stream, int size) {
    // -1 is let through as the length of an absent block; the test for a short read below cannot
    // fail for it.
    if (size < ABSENT) throw IOException(Concat(u"negative block length ", size));
    Bytes data = stream.ReadUpTo(size);
    if (data.Size() < size) ThrowEndOfStream(size, data.Size());
    return data;
}

Bytes& StreamUtil::Read(InputStream& stream, Bytes& buffer, int size) {
    // Checked before anything is read, so a buffer that is too small leaves the stream where it
    // was. Bytes of the buffer past the data keep their values.
    if (size != ABSENT) buffer.CheckRange(0, size);
    std::ranges::copy(Read(stream, size), buffer.begin());
    return buffer;
}

Bytes StreamUtil::Read(InputStream& stream) { return stream.ReadUpTo(std::numeric_limits<int>::max()); }

Bytes StreamUtil::Read(InputStream& stream, bool sized) { return sized ? Read(stream, ReadInt(stream)) : Read(stream); }

std::optional<Bytes> StreamUtil::ReadOptionalBlock(InputStream& stream) {
    const int size = ReadInt(stream);
    if (size == ABSENT) return std::nullopt;
    return Read(stream, size);
}

void StreamUtil::Write(OutputStream& os, const Bytes& data, bool sized) {
    // Without the length, a reader has to know the size or take everything up to the end.
    if (sized) WriteInt(os, data.Size());
    os.Write(data);
}

void StreamUtil::WriteOptionalBlock(OutputStream& os, const std::optional<Bytes>& data) {
    data ? Write(os, *data, true) : WriteInt(os, ABSENT);
}

// Only the byte 1 is true; 2 or 0xFF read as false.
bool StreamUtil::ReadBoolean(InputStream& stream) { return ReadByte(stream) == 1; }
int StreamUtil::ReadByte(InputStream& stream) { return ReadBigEndian<std::int8_t>(stream); }
int StreamUtil::ReadUnsignedByte(InputStream& stream) { return ReadBigEndian<std::uint8_t>(stream); }
int StreamUtil::ReadShort(InputStream& stream) { return ReadBigEndian<std::int16_t>(stream); }
int StreamUtil::ReadUnsignedShort(InputStream& stream) { return ReadBigEndian<std::uint16_t>(stream); }
// The cast to 16 bits restores the sign: 0xFFFF becomes -1 rather than 65535.
int StreamUtil::ReadShortLE(InputStream& stream) { return static_cast<std::int16_t>(ReadLittleEndian(stream, 2)); }
int StreamUtil::ReadInt(InputStream& stream) { return ReadBigEndian<int>(stream); }
std::uint32_t StreamUtil::ReadUnsignedInt(InputStream& stream) { return ReadBigEndian<std::uint32_t>(stream); }
int StreamUtil::ReadIntLE(InputStream& stream) { return static_cast<int>(ReadLittleEndian(stream, 4)); }
std::int64_t StreamUtil::ReadLong(InputStream& stream) { return ReadBigEndian<std::int64_t>(stream); }
std::uint64_t StreamUtil::ReadUnsignedLong(InputStream& stream) { return ReadBigEndian<std::uint64_t>(stream); }
std::int64_t StreamUtil::ReadLongLE(InputStream& stream) { return ReadLittleEndian(stream, 8); }
float StreamUtil::ReadFloat(InputStream& stream) { return ReadBigEndian<float>(stream); }
double StreamUtil::ReadDouble(InputStream& stream) { return ReadBigEndian<double>(stream); }
// Stored as an integer in ten-thousandths: 15,000 reads as 1.5.
float StreamUtil::ReadFloat_iOS_OLD(InputStream& stream) { return static_cast<float>(ReadInt(stream)) / 10'000; }

void StreamUtil::WriteBoolean(OutputStream& os, bool value) { os.Write(value ? 1 : 0); }
void StreamUtil::WriteByte(OutputStream& os, int value) { os.Write(value); }
// Keeps the low 16 bits, so 40,000 comes back from ReadShort as -25,536 but from ReadUnsignedShort
// as 40,000.
void StreamUtil::WriteShort(OutputStream& os, int value) { WriteBigEndian(os, static_cast<std::int16_t>(value)); }
void StreamUtil::WriteInt(OutputStream& os, int value) { WriteBigEndian(os, value); }
void StreamUtil::WriteLong(OutputStream& os, std::int64_t value) { WriteBigEndian(os, value); }
void StreamUtil::WriteFloat(OutputStream& os, float value) { WriteBigEndian(os, value); }
void StreamUtil::WriteDouble(OutputStream& os, double value) { WriteBigEndian(os, value); }

// An absent string becomes an empty one here; a caller that must tell them apart uses
// ReadOptionalString.
String StreamUtil::ReadString(InputStream& stream) { return ReadOptionalString(stream).value_or(u""); }

std::optional<String> StreamUtil::ReadOptionalString(InputStream& stream) {
    const auto block = ReadOptionalBlock(stream);
    if (!block) return std::nullopt;
    const String text = StringUtil::GetString(*block);
    return Config::SAVEDATA_LOCALIZE ? ReadTranslate(text) : text;
}

void StreamUtil::WriteString(OutputStream& os, StringView text) {
    // This only records the text in the table; what goes into the save is the text as given.
    if (Config::SAVEDATA_LOCALIZE) WriteTranslate(text);
    Write(os, ToUtf8Bytes(text), true);
}

void StreamUtil::WriteOptionalString(OutputStream& os, const std::optional<String>& text) {
    text ? WriteString(os, *text) : WriteInt(os, ABSENT);
}

// The code must lie between 0 and MAX_SECTION_VERSION, or ReadVersionStamp does not accept it as a
// version.
void StreamUtil::WriteVersion(OutputStream& os, int code) {
    Write(os, ToUtf8Bytes(VersionCodeMark));
    WriteInt(os, code);
}

StreamUtil::VersionObject StreamUtil::ReadVersion(InputStream& stream) { return {stream, ReadVersionStamp(stream)}; }

void StreamUtil::AddFinalDeserialize(FinalDeserialize method) { FinalDeserializers().back().Add(std::move(method)); }

void StreamUtil::ExecuteFinalDeserialize() {
    // A callback may add more, so each is copied out of the list before it runs.
    for (int i = 0; i < FinalDeserializers().back().Size(); i++) {
        const FinalDeserialize method = FinalDeserializers().back()[i];
        method();
    }
    ClearFinalDeserialize();
}

void StreamUtil::ClearFinalDeserialize() { FinalDeserializers().back().Clear(); }

// A nested load gets a list of its own, so its callbacks run when it ends and do not mix with
// those of the load around it.
void StreamUtil::PushFinalDeserialize() { FinalDeserializers().emplace_back(); }

void StreamUtil::PopFinalDeserialize() {
    // The first list is never removed. When it is the only one, its callbacks are left for
    // ExecuteFinalDeserialize.
    if (FinalDeserializers().size() == 1) return;
    // Runs while the list is still the last one, so callbacks added meanwhile join it and not the
    // outer load's.
    ExecuteFinalDeserialize();
    FinalDeserializers().pop_back();
}

}  // namespace morvo
