#pragma once

#include "core/base.h"

namespace morvo {

// Packs bytes into a text that can travel between the maker's applications: compressed, checksummed, scrambled with
// a key that both sides must share, and written as Base64. The key is the setting "intent.key" when it is set, and
// else the game's own.
class IntentUtil {
public:
    static String PackSendData(const Bytes& payload);
    // Throws for a text that was damaged, or packed with another key.
    static Bytes UnpackReceivedData(const String& text);

private:
    static Bytes AddCrcTo(const Bytes& data);
    // Scrambles `data` in place, then writes it as Base64.
    static String EncodeSendData(Bytes& data);
    static Bytes DecodeReceivedData(const String& text);
    static Bytes RemoveCrcFrom(const Bytes& data);
};

}  // namespace morvo
