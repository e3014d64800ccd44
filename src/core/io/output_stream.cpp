/*
 * Writes bytes to a standard stream or into a growing array. A block write goes out byte by byte
 * unless a sink overrides it, as the array does to append in one go. The standard sink turns a
 * failed put or flush into an IOException.
 */
#include "core/io/output_stream.h"

#include <ostream>

#include "core/io/utf8_bytes.h"

namespace morvo {
namespace {

class StandardOutputStream : public OutputStream {
public:
    explicit StandardOutputStream(std::ostream& stream) : stream_(stream) {}

    void Write(int byte) override {
        if (!stream_.put(static_cast<char>(byte))) throw IOException();
    }
    void Flush() override {
        if (!stream_.flush()) throw IOException();
    }
    // The stream is borrowed, so closing pushes out its buffer and leaves it open.
    void Close() override { Flush(); }

private:
    std::ostream& stream_;
};

}  // namespace

std::unique_ptr<OutputStream> OutputStream::Wrap(std::ostream& stream) {
    return std::make_unique<StandardOutputStream>(stream);
}

void OutputStream::Write(const Bytes& buffer, int offset, int length) {
    for (int i = 0; i < length; i++) Write(buffer[offset + i]);
}

void OutputStream::Write(const Bytes& buffer) { Write(buffer, 0, buffer.Size()); }

void ByteArrayOutputStream::Write(int byte) { data_.Add(static_cast<std::uint8_t>(byte)); }

void ByteArrayOutputStream::Write(const Bytes& buffer, int offset, int length) {
    // subspan does not check its arguments, so the range is checked first.
    buffer.CheckRange(offset, length);
    data_.AddAll(ByteView(buffer).subspan(offset, length));
}

int ByteArrayOutputStream::Size() const { return data_.Size(); }

String ByteArrayOutputStream::ToString() const { return FromUtf8Bytes(data_); }

}  // namespace morvo
