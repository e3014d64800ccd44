#pragma once

#include "core/base.h"

namespace morvo {

// Text as UTF-8 and back, with no byte-order mark added or skipped. Invalid sequences become U+FFFD.
inline Bytes ToUtf8Bytes(StringView text) {
    const std::string utf8 = ToUtf8(text);
    return Bytes(utf8.begin(), utf8.end());
}

inline String FromUtf8Bytes(ByteView bytes) {
    return FromUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace morvo
