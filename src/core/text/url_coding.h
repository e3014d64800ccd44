#pragma once

#include "core/base.h"

namespace morvo {

struct URLEncoder {
    // Letters and digits are percent-encoded too, as the servers expect; a space becomes "+", and only "*-._" stay.
    static String Encode(StringView text, StringView encoding = u"UTF-8");
    // Encodes only what would change the meaning of an address: controls, spaces and "#%&+<=>?\^`{|} and DEL.
    static String EscapeUnsafe(StringView text);
};

struct URLDecoder {
    // Throws on a malformed escape.
    static String Decode(StringView text, StringView encoding = u"UTF-8");
};

}  // namespace morvo
