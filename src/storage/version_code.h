#pragma once

#include "core/io/input_stream.h"
#include "core/io/output_stream.h"

namespace morvo {

class JarInflater;
class VersionInputStream;
class VersionOutputStream;

// The newest data version that the application knows, and the versions of the records being read.
class VersionCode {
public:
    explicit VersionCode(int latest) : latest_(latest) {}

    int GetLatest() const { return latest_; }
    void SetLatest(int latest) { latest_ = latest; }
    // That of the innermost record being read, else the latest.
    int GetVersion() const;
    VersionCode& Push(int version);
    void Pop();

    VersionOutputStream OpenWrite() const;
    VersionInputStream OpenRead(Bytes data);
    // Null when the archive has no such entry.
    Ref<VersionInputStream> OpenRead(JarInflater& jar, const String& file);

private:
    int latest_;
    Array<int> queue_;
};

// A record that begins with the current version.
class VersionOutputStream : public ByteArrayOutputStream {
public:
    explicit VersionOutputStream(const VersionCode& version);
};

// Reads such a record, whose version is current for as long as the stream lives. Refuses a newer one than the latest.
class VersionInputStream : public ByteArrayInputStream {
public:
    VersionInputStream(Bytes data, VersionCode& version);
    ~VersionInputStream() override { version_.Pop(); }

private:
    VersionCode& version_;
};

}  // namespace morvo
