#pragma once

#include "game/base.h"
#include "storage/stream_util.h"

// Counted lists, as the records write them into a saved game.

namespace quendrast {

// Throws for a count above 127, which would read back as negative and make the whole save unreadable.
void WriteByteCount(OutputStream& os, int count);
// Both throw for a count that is negative, or larger than the rest of the stream could hold.
int ReadByteCount(InputStream& stream);
int ReadIntCount(InputStream& stream);

template <class T>
using FieldReader = T (*)(InputStream&);
template <class T>
using FieldWriter = void (*)(OutputStream&, T);

template <class T>
Array<T> ReadList(InputStream& stream, int count, FieldReader<T> read) {
    Array<T> list(count);
    for (T& element : list) element = read(stream);
    return list;
}

template <class T>
void WriteByteCountedList(OutputStream& os, const Array<T>& list, FieldWriter<T> write) {
    WriteByteCount(os, list.Size());
    for (const T element : list) write(os, element);
}

template <class T>
void WriteIntCountedList(OutputStream& os, const Array<T>& list, FieldWriter<T> write) {
    StreamUtil::WriteInt(os, list.Size());
    for (const T element : list) write(os, element);
}

// Flags, counted by a byte.
Array<bool> ReadFlags(InputStream& stream);
void WriteFlags(OutputStream& os, const Array<bool>& flags);

// A save may come from a version with longer or shorter tables: stored elements that do not fit `list` are dropped,
// and the elements that the save lacks keep their value.
template <class T>
void Overlay(Array<T>& list, const Array<T>& stored) {
    std::copy_n(stored.begin(), std::min(list.Size(), stored.Size()), list.begin());
}

// The same, with zeros for what the save lacks.
template <class T>
Array<T> FitTo(int length, Array<T> stored) {
    stored.Resize(length);
    return stored;
}

}  // namespace quendrast
