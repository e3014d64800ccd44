#pragma once

#include <streambuf>

#include "core/io/input_stream.h"
#include "core/io/output_stream.h"

namespace morvo {

// Presents one of our streams to code that wants a standard one: `std::istream in(&adapter)`.
class WrappedSystemStream : public std::streambuf {
public:
    explicit WrappedSystemStream(InputStream& source) : source_(&source) {}
    explicit WrappedSystemStream(OutputStream& target) : target_(&target) {}

    bool CanRead() const { return source_ != nullptr; }
    bool CanWrite() const { return target_ != nullptr; }
    std::int64_t GetPosition() const;
    // A source that cannot seek can still go back to where OnMark was called.
    void SetPosition(std::int64_t position);
    void OnMark(int readLimit);
    void Close();

protected:
    int_type underflow() override;
    int_type overflow(int_type byte) override;
    int sync() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir origin, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    InputStream* source_ = nullptr;
    OutputStream* target_ = nullptr;
    std::int64_t position_ = 0;
    std::int64_t markedPosition_ = 0;
    char peeked_ = 0;
};

}  // namespace morvo
