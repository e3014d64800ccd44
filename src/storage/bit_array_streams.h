#pragma once

#include "storage/byte_list_output_stream.h"

namespace morvo {

// Packs bits into bytes, least significant first.
class BitArrayOutputStream {
public:
    void Write(int bit);
    void Flush() {}
    // Whole bytes so far.
    int Size() const { return bytes_.Size(); }
    int BitCount() const { return Size() * 8 + pendingCount_; }
    // Both first fill up an unfinished byte with zeros.
    Bytes ToByteArray();
    Bytes ToByteArray(int index, int length);
    void Reset() { bytes_.Reset(); }
    void Close() { bytes_.Close(); }

private:
    void FinishByte();

    ByteListOutputStream bytes_;
    int pending_ = 0;
    int pendingCount_ = 0;
};

// Reads what BitArrayOutputStream wrote.
class BitArrayInputStream {
public:
    explicit BitArrayInputStream(Bytes data, int offset = 0);

    // 0, 1, or -1 at the end.
    int Read();
    std::int64_t Skip(std::int64_t count);
    void Close() { data_ = {}; }

private:
    Bytes data_;
    int index_;
    int bit_ = 0;
};

}  // namespace morvo
