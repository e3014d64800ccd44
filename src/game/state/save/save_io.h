// Counted lists, as the saves store them.
#pragma once

#include "game/base.h"
#include "storage/stream_util.h"

namespace quendrast {

// How a list's length is stored. A byte is signed, so it counts up to 127.
enum class CountAs { Byte, Int };

// Throws rather than write a count that could not be read back.
void WriteCount(OutputStream& os, CountAs form, int count);
// Throws on a count that the rest of the stream cannot hold.
int ReadCount(InputStream& stream, CountAs form);

template <class List, class WriteElement>
void WriteList(OutputStream& os, CountAs form, const List& list, WriteElement write) {
    WriteCount(os, form, list.Size());
    for (const auto& element : list) write(element);
}

template <class List, class ReadElement>
List ReadList(InputStream& stream, CountAs form, ReadElement read) {
    List list;
    for (int left = ReadCount(stream, form); left > 0; left--) list.Add(read());
    return list;
}

void WriteInts(OutputStream& os, CountAs form, const Array<int>& values);
Array<int> ReadInts(InputStream& stream, CountAs form);

}  // namespace quendrast
