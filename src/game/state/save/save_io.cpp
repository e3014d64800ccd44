/*
 * Stores a list's length as an int or a byte and builds the int lists on that. The form is not
 * recorded with the count, so a reader must pass the same CountAs as the writer.
 */
#include "game/state/save/save_io.h"

#include "game/data/save_fields.h"

namespace quendrast {

void WriteCount(OutputStream& os, CountAs form, int count) {
    form == CountAs::Int ? StreamUtil::WriteInt(os, count) : WriteByteCount(os, count);
}

int ReadCount(InputStream& stream, CountAs form) {
    return form == CountAs::Int ? ReadIntCount(stream) : ReadByteCount(stream);
}

void WriteInts(OutputStream& os, CountAs form, const Array<int>& values) {
    WriteList(os, form, values, [&](int value) { StreamUtil::WriteInt(os, value); });
}

Array<int> ReadInts(InputStream& stream, CountAs form) {
    return ReadList<Array<int>>(stream, form, [&] { return StreamUtil::ReadInt(stream); });
}

}  // namespace quendrast
