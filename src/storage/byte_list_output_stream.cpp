#include "storage/byte_list_output_stream.h"

#include <algorithm>

namespace morvo {

ByteListOutputStream::ByteListOutputStream(int capacity)
    : chunks_((std::max(capacity, 0) + BUFFER_SIZE - 1) / BUFFER_SIZE) {}

void ByteListOutputStream::Write(int byte) {
    if (count_ == std::ssize(chunks_) * BUFFER_SIZE) chunks_.emplace_back();
    chunks_[count_ / BUFFER_SIZE][count_ % BUFFER_SIZE] = static_cast<std::uint8_t>(byte);
    count_++;
}

void ByteListOutputStream::Close() {
    chunks_.clear();
    count_ = 0;
}

void ByteListOutputStream::Reset() {
    chunks_.resize(1);
    count_ = 0;
}

Bytes ByteListOutputStream::ToByteArray(int index, int length) const {
    if (index < 0) ThrowArgumentOutOfRange(index, count_);
    Bytes range(length);
    const int stored = std::min(length, count_ - index);
    for (int i = 0; i < stored; i++) range[i] = chunks_[(index + i) / BUFFER_SIZE][(index + i) % BUFFER_SIZE];
    return range;
}

}  // namespace morvo
