/*
 * Packs named entries into one archive in memory: the data block is built first, because the
 * header needs its size and the offset of each entry.
 */
#include "storage/jar_writer.h"

#include "core/io/utf8_bytes.h"
#include "storage/stream_util.h"

namespace morvo {

void JarWriter::Add(const String& name, Bytes content) { entries_.Add({name, std::move(content)}); }

Bytes JarWriter::ToByteArray() const {
    ByteArrayOutputStream data;
    Array<int> offsets;
    for (const Entry& entry : entries_) {
        // Taken before the write, so it marks where the entry's block begins, counted from the
        // start of the data block.
        offsets.Add(data.Size());
        StreamUtil::Write(data, entry.content, true);
    }

    ByteArrayOutputStream archive;
    for (int value : {0, data.Size(), entries_.Size()}) StreamUtil::WriteInt(archive, value);
    for (const Entry& entry : entries_) StreamUtil::Write(archive, ToUtf8Bytes(entry.name), true);
    for (int offset : offsets) StreamUtil::WriteInt(archive, offset);
    for (const Entry& entry : entries_) StreamUtil::WriteInt(archive, entry.content.Size());
    // Zero-filled, so no entry carries FLAG_DEFLATE.
    StreamUtil::Write(archive, Bytes(entries_.Size()));
    StreamUtil::Write(archive, data.ToByteArray());
    return archive.ToByteArray();
}

}  // namespace morvo
