#pragma once

#include <array>
#include <deque>

#include "core/io/output_stream.h"

namespace morvo {

// Collects bytes in fixed chunks, so that a large output is never copied while it grows.
class ByteListOutputStream : public OutputStream {
public:
    static constexpr int BUFFER_SIZE = 256;

    explicit ByteListOutputStream(int capacity = BUFFER_SIZE);

    using OutputStream::Write;
    void Write(int byte) override;
    void Close() override;
    void Reset();
    int Size() const { return count_; }
    Bytes ToByteArray() const { return ToByteArray(0, count_); }
    // Always `length` bytes; those past the end are 0.
    Bytes ToByteArray(int index, int length) const;

private:
    std::deque<std::array<std::uint8_t, BUFFER_SIZE>> chunks_;
    int count_ = 0;
};

}  // namespace morvo
