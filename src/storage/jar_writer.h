#pragma once

#include "core/base.h"

namespace morvo {

// Builds the archive that JarInflater reads. All numbers are big-endian int32: a zero, the size of the data block and
// the entry count; all names as blocks, all offsets, all sizes, one flag byte each; then the entries as blocks.
class JarWriter {
public:
    void Add(const String& name, Bytes content);
    Bytes ToByteArray() const;

private:
    struct Entry {
        String name;
        Bytes content;
    };

    Array<Entry> entries_;
};

}  // namespace morvo
