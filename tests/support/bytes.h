/*
 * Turns readable literals into the byte arrays that tests feed in and expect.
 */
#pragma once

#include <sstream>
#include <string>

#include "core/base.h"

namespace morvo::test {

// Hex("00 FF") is two bytes.
inline Bytes Hex(const std::string& digits) {
    Bytes bytes;
    std::istringstream in(digits);
    // Tokens are split at white space, so "5" is the byte 05.
    for (int value; in >> std::hex >> value;) bytes.Add(static_cast<std::uint8_t>(value));
    return bytes;
}

inline Bytes Ascii(std::string_view text) { return Bytes(text.begin(), text.end()); }

}  // namespace morvo::test
