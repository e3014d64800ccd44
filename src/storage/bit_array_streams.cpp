#include "storage/bit_array_streams.h"

namespace morvo {

void BitArrayOutputStream::Write(int bit) {
    pending_ |= (bit & 1) << pendingCount_;
    if (++pendingCount_ == 8) FinishByte();
}

Bytes BitArrayOutputStream::ToByteArray() {
    FinishByte();
    return bytes_.ToByteArray();
}

Bytes BitArrayOutputStream::ToByteArray(int index, int length) {
    FinishByte();
    return bytes_.ToByteArray(index, length);
}

void BitArrayOutputStream::FinishByte() {
    if (pendingCount_ == 0) return;
    bytes_.Write(pending_);
    pending_ = 0;
    pendingCount_ = 0;
}

BitArrayInputStream::BitArrayInputStream(Bytes data, int offset) : data_(std::move(data)), index_(offset) {}

int BitArrayInputStream::Read() {
    if (index_ >= data_.Size()) return -1;
    const int bit = data_[index_] >> bit_ & 1;
    if (++bit_ == 8) {
        bit_ = 0;
        index_++;
    }
    return bit;
}

std::int64_t BitArrayInputStream::Skip(std::int64_t count) {
    std::int64_t bits = 0;
    while (bits < count && Read() >= 0) bits++;
    return bits;
}

}  // namespace morvo
