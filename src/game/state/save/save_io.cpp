#include "game/state/save/save_io.h"

#include <limits>

#include "core/io/input_stream.h"

namespace quendrast {

void WriteCount(OutputStream& os, CountAs form, int count) {
    if (form == CountAs::Int) return StreamUtil::WriteInt(os, count);
    if (count > std::numeric_limits<std::int8_t>::max()) {
        throw OverflowException(Concat(u"A list of ", count, u" is too long to be saved"));
    }
    StreamUtil::WriteByte(os, count);
}

int ReadCount(InputStream& stream, CountAs form) {
    const int count = form == CountAs::Int ? StreamUtil::ReadInt(stream) : StreamUtil::ReadByte(stream);
    if (count < 0 || count > stream.Available()) {
        throw IllegalFileException(Concat(u"The save cannot hold a list of ", count));
    }
    return count;
}

void WriteInts(OutputStream& os, CountAs form, const Array<int>& values) {
    WriteList(os, form, values, [&](int value) { StreamUtil::WriteInt(os, value); });
}

Array<int> ReadInts(InputStream& stream, CountAs form) {
    return ReadList<Array<int>>(stream, form, [&] { return StreamUtil::ReadInt(stream); });
}

}  // namespace quendrast
