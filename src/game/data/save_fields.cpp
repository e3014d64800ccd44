/*
 * Guards the counts in front of saved lists: writing refuses a count that a signed byte cannot
 * hold, and reading checks a count against the bytes left.
 */
#include "game/data/save_fields.h"

#include <limits>

namespace quendrast {

namespace {

// Every element takes at least one byte.
int CheckCount(int count, InputStream& stream) {
    // Runs before ReadList allocates, so a damaged count such as 2000000000 throws here instead of
    // claiming that much memory.
    if (count < 0 || count > stream.Available()) {
        throw IllegalFileException(Concat(u"The save cannot hold a list of ", count));
    }
    return count;
}

}  // namespace

void WriteByteCount(OutputStream& os, int count) {
    if (count > std::numeric_limits<std::int8_t>::max()) {
        throw OverflowException(Concat(u"A list of ", count, u" is too long to be saved"));
    }
    StreamUtil::WriteByte(os, count);
}

int ReadByteCount(InputStream& stream) { return CheckCount(StreamUtil::ReadByte(stream), stream); }

int ReadIntCount(InputStream& stream) { return CheckCount(StreamUtil::ReadInt(stream), stream); }

Array<bool> ReadFlags(InputStream& stream) { return ReadList(stream, ReadByteCount(stream), StreamUtil::ReadBoolean); }

void WriteFlags(OutputStream& os, const Array<bool>& flags) {
    WriteByteCountedList(os, flags, StreamUtil::WriteBoolean);
}

}  // namespace quendrast
