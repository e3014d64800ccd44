#pragma once

#include <cstdint>

#include "game/base.h"

namespace quendrast {

// A setting of the build, shared with the content compiler. It only keeps the saves and the pack from being read at a
// glance, and changing it makes existing saves unreadable.
inline constexpr FixedArray<std::uint32_t, 11> RECORD_KEY_WORDS = {
    0x6B1F42D7, 0x93C85E21, 0x2DA7F0B4, 0xE4590C8F, 0x17B3D96A, 0xC06E2753,
    0x58F1AB9C, 0xAF24613E, 0x3C9D84E5, 0x71E0C519, 0xD6873AF2,
};

// The key that the record files are enciphered with: those words, low byte first.
inline Bytes MakeRecordKey() {
    Bytes key;
    for (const std::uint32_t word : RECORD_KEY_WORDS) {
        for (int shift = 0; shift < 32; shift += 8) key.Add(static_cast<std::uint8_t>(word >> shift));
    }
    return key;
}

}  // namespace quendrast
