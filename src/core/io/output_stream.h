#pragma once

#include <iosfwd>
#include <memory>

#include "core/base.h"

namespace morvo {

// A sink of bytes. A subclass supplies Write(int).
class OutputStream {
public:
    OutputStream() = default;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    virtual ~OutputStream() = default;

    // Writes to a standard stream, which must outlive the result.
    static std::unique_ptr<OutputStream> Wrap(std::ostream& stream);

    // Writes the low 8 bits.
    virtual void Write(int byte) = 0;
    virtual void Write(const Bytes& buffer, int offset, int length);
    void Write(const Bytes& buffer);
    virtual void Flush() {}
    virtual void Close() {}
};

// Collects what is written. The bytes stay readable after Close.
class ByteArrayOutputStream : public OutputStream {
public:
    using OutputStream::Write;
    void Write(int byte) override;
    void Write(const Bytes& buffer, int offset, int length) override;
    int Size() const;
    Bytes ToByteArray() const { return data_; }
    String ToString() const;
    void Reset() { data_ = {}; }

private:
    Bytes data_;
};

}  // namespace morvo
