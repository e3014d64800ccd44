#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/base.h"

namespace morvo {

// A source of bytes. A subclass supplies Read() and, if it can seek, its position.
class InputStream {
public:
    InputStream() = default;
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    virtual ~InputStream() = default;

    // Reads a standard stream, which must outlive the result. Available() is always 0 there.
    static std::unique_ptr<InputStream> Wrap(std::istream& stream);

    virtual int Available() { return 0; }
    // The next byte, or -1 at the end.
    virtual int Read() = 0;
    // The number of bytes stored, or -1 when the stream had already ended.
    virtual int Read(Bytes& buffer, int offset, int length);
    int Read(Bytes& buffer);
    // Reads until `limit` bytes or the end. The result grows with what really arrives, whatever the limit claims.
    Bytes ReadUpTo(int limit);
    virtual std::int64_t Skip(std::int64_t count);
    virtual void Close() {}

    virtual bool CanSeek() { return false; }
    virtual std::int64_t GetPosition();
    virtual void SetPosition(std::int64_t position);
    bool MarkSupported() { return CanSeek(); }
    virtual void Mark(int readLimit = 0);
    // Goes back to the mark, or to the start when there is none.
    virtual void Reset();

    // The format version of the section being read; see StreamUtil::ReadVersion.
    int GetVersion() const { return version_; }
    void SetVersion(int version) { version_ = version; }
    void PushVersion(int version);
    void PopVersion();

private:
    std::int64_t mark_ = 0;
    std::vector<int> versionStack_;
    int version_ = 0;
};

// Reads an array: a borrowed one, which must outlive the stream, or a temporary that it takes over.
class ByteArrayInputStream : public InputStream {
public:
    explicit ByteArrayInputStream(const Bytes& data);
    explicit ByteArrayInputStream(Bytes&& data);
    explicit ByteArrayInputStream(const Bytes&& data) : ByteArrayInputStream(Bytes(data)) {}
    ByteArrayInputStream(const Bytes& data, int offset, int length);
    ByteArrayInputStream(const Bytes&& data, int offset, int length) = delete;

    using InputStream::Read;
    int Available() override;
    int Read() override;
    int Read(Bytes& buffer, int offset, int length) override;
    std::int64_t Skip(std::int64_t count) override;
    bool CanSeek() override { return true; }
    std::int64_t GetPosition() override { return position_; }
    void SetPosition(std::int64_t position) override;

private:
    Bytes owned_;
    const Bytes& data_;
    int offset_ = 0;
    int length_ = 0;
    int position_ = 0;
};

}  // namespace morvo
