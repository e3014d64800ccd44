/*
 * Reads bytes from a standard stream or an array behind one interface. The general block reads and
 * skips are built on the single-byte Read, so a source needs little more than that, while the
 * array source replaces them with bounded steps through its data. Mark and Reset rest on the
 * position, so they need a source that can seek. Positions in an array count from the start of the
 * chosen part.
 */
#include "core/io/input_stream.h"

#include <algorithm>
#include <istream>

namespace morvo {
namespace {

class StandardInputStream : public InputStream {
public:
    explicit StandardInputStream(std::streambuf& buffer) : buffer_(buffer) {}

    // Goes to the buffer directly, so the istream's own eof and fail flags are neither set nor
    // consulted.
    int Read() override { return buffer_.sbumpc(); }
    // A buffer that cannot seek answers -1 for its position, which serves as the test.
    bool CanSeek() override { return GetPosition() >= 0; }
    std::int64_t GetPosition() override { return buffer_.pubseekoff(0, std::ios::cur, std::ios::in); }
    void SetPosition(std::int64_t position) override {
        if (buffer_.pubseekpos(position, std::ios::in) < 0) throw NotSupportedException();
    }

private:
    std::streambuf& buffer_;
};

}  // namespace

std::unique_ptr<InputStream> InputStream::Wrap(std::istream& stream) {
    return std::make_unique<StandardInputStream>(*stream.rdbuf());
}

int InputStream::Read(Bytes& buffer, int offset, int length) {
    for (int stored = 0; stored < length; stored++) {
        const int byte = Read();
        // An end after some bytes returns their count, and the next call then reports -1.
        if (byte < 0) return stored > 0 ? stored : -1;
        buffer[offset + stored] = static_cast<std::uint8_t>(byte);
    }
    return std::max(length, 0);
}

int InputStream::Read(Bytes& buffer) { return Read(buffer, 0, buffer.Size()); }

Bytes InputStream::ReadUpTo(int limit) {
    constexpr int CHUNK_SIZE = 1024;
    Bytes data;
    int got = 0;
    while (got < limit) {
        // With nothing reported available, a limit of 3000 asks for 1024, 1024 and then 952 bytes
        // while the data keeps coming.
        const int room = std::min(limit - got, std::max(Available(), CHUNK_SIZE));
        data.Resize(got + room);
        const int count = Read(data, got, room);
        if (count < 0) break;
        got += count;
    }
    data.Resize(got);
    return data;
}

std::int64_t InputStream::Skip(std::int64_t count) {
    std::int64_t skipped = 0;
    while (skipped < count && Read() >= 0) skipped++;
    return skipped;
}

std::int64_t InputStream::GetPosition() { throw NotSupportedException(); }

void InputStream::SetPosition(std::int64_t) { throw NotSupportedException(); }

void InputStream::Mark(int) {
    if (CanSeek()) mark_ = GetPosition();
}

void InputStream::Reset() {
    if (!CanSeek()) throw IOException();
    SetPosition(mark_);
}

void InputStream::PushVersion(int version) {
    versionStack_.push_back(version);
    version_ = version;
}

void InputStream::PopVersion() {
    if (versionStack_.empty()) return;
    versionStack_.pop_back();
    // After pushes of 3 and 5, a pop brings back 3 and the next one 0.
    version_ = versionStack_.empty() ? 0 : versionStack_.back();
}

ByteArrayInputStream::ByteArrayInputStream(const Bytes& data) : data_(data), length_(data.Size()) {}

// data_ refers to owned_, which must stay declared before it so that it is filled by then.
ByteArrayInputStream::ByteArrayInputStream(Bytes&& data)
    : owned_(std::move(data)), data_(owned_), length_(owned_.Size()) {}

ByteArrayInputStream::ByteArrayInputStream(const Bytes& data, int offset, int length)
    : data_(data), offset_(offset), length_(length) {
    data.CheckRange(offset, length);
}

int ByteArrayInputStream::Available() { return length_ - position_; }

int ByteArrayInputStream::Read() { return position_ < length_ ? data_[offset_ + position_++] : -1; }

int ByteArrayInputStream::Read(Bytes& buffer, int offset, int length) {
    buffer.CheckRange(offset, length);
    const int count = std::min(length, Available());
    if (count < 1) return -1;
    // length_ dates from construction and a borrowed array may have shrunk since, so the range is
    // checked before the raw copy.
    data_.CheckRange(offset_ + position_, count);
    std::copy_n(data_.begin() + offset_ + position_, count, buffer.begin() + offset);
    position_ += count;
    return count;
}

std::int64_t ByteArrayInputStream::Skip(std::int64_t count) {
    // Clamped before the narrowing: with 10 bytes left, a count of 25 skips 10 and -5 skips none.
    const int skipped = static_cast<int>(std::clamp<std::int64_t>(count, 0, Available()));
    position_ += skipped;
    return skipped;
}

void ByteArrayInputStream::SetPosition(std::int64_t position) {
    if (position < 0) throw ArgumentOutOfRangeException(Concat(u"position ", position));
    position_ = static_cast<int>(std::min<std::int64_t>(position, length_));
}

}  // namespace morvo
