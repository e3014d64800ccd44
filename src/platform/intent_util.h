#pragma once

#include "core/base.h"

namespace morvo {

// Packs bytes into a text that can travel between the maker's applications: compressed, checksummed, scrambled with
// the setting "intent.key", which both sides must share, and written as Base64.
class IntentUtil {
public:
    static String PackSendData(const Bytes& payload);
    // Throws for a text that was damaged, or packed with another key.
    static Bytes UnpackReceivedData(const String& text);
};

}  // namespace morvo
