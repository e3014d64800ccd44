#pragma once

#include "core/io/input_stream.h"
#include "core/io/output_stream.h"

namespace morvo {

// Reads big-endian primitives from a source that outlives it. A read past the end throws EOFException.
class DataInputStream : public InputStream {
public:
    explicit DataInputStream(InputStream& source) : source_(source) {}

    using InputStream::Read;
    int Available() override { return source_.Available(); }
    int Read() override { return source_.Read(); }
    int Read(Bytes& buffer, int offset, int length) override { return source_.Read(buffer, offset, length); }
    std::int64_t Skip(std::int64_t count) override { return source_.Skip(count); }
    void Close() override { source_.Close(); }
    bool CanSeek() override { return source_.CanSeek(); }
    std::int64_t GetPosition() override { return source_.GetPosition(); }
    void SetPosition(std::int64_t position) override { source_.SetPosition(position); }
    void Mark(int readLimit = 0) override { source_.Mark(readLimit); }
    void Reset() override { source_.Reset(); }

    // Unlike StreamUtil's, true for any byte but 0.
    bool ReadBoolean();
    int ReadByte();
    int ReadUnsignedByte();
    char16_t ReadChar();
    int ReadShort();
    int ReadUnsignedShort();
    int ReadInt();
    int ReadIntLE();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    // A 16-bit byte count, then UTF-8.
    String ReadUTF();
    void ReadFully(Bytes& buffer);
    void ReadFully(Bytes& buffer, int offset, int length);
    int SkipBytes(int count) { return static_cast<int>(Skip(count)); }

private:
    InputStream& source_;
};

// Writes big-endian primitives to a target that outlives it.
class DataOutputStream : public OutputStream {
public:
    explicit DataOutputStream(OutputStream& target) : target_(target) {}

    using OutputStream::Write;
    void Write(int byte) override { target_.Write(byte); }
    void Write(const Bytes& buffer, int offset, int length) override { target_.Write(buffer, offset, length); }
    void Flush() override { target_.Flush(); }
    void Close() override { target_.Close(); }

    void WriteBoolean(bool value);
    void WriteByte(int value) { Write(value); }
    void WriteChar(int value) { WriteShort(value); }
    void WriteShort(int value);
    void WriteUnsignedShort(int value) { WriteShort(value); }
    void WriteInt(int value);
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    // Throws, writing nothing, when the text needs more than 65,535 bytes.
    void WriteUTF(StringView text);

private:
    OutputStream& target_;
};

}  // namespace morvo
