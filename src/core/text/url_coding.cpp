/*
 * Converts text to and from percent escapes by way of its UTF-8 bytes, with a plus sign standing
 * for a space. Another encoding throws when the bytes are fetched.
 */
#include "core/text/url_coding.h"

#include "core/math/numbers.h"
#include "core/text/jstring.h"

namespace morvo {

String URLEncoder::Encode(StringView text, StringView encoding) {
    constexpr StringView KEPT = u"*-._";
    constexpr StringView HEX = u"0123456789ABCDEF";
    String encoded;
    for (const char16_t byte : StringEx::GetBytes(text, encoding)) {
        if (byte == u' ') {
            encoded += u'+';
        } else if (KEPT.find(byte) != StringView::npos) {
            encoded += byte;
        } else {
            encoded += {u'%', HEX[byte >> 4], HEX[byte & 0xF]};
        }
    }
    return encoded;
}

String URLEncoder::EscapeUnsafe(StringView text) {
    constexpr StringView UNSAFE = u"\"#%&+<=>?\\^`{|}\x7F";
    String escaped;
    for (const char16_t unit : text) {
        const bool unsafe = unit <= u' ' || UNSAFE.find(unit) != StringView::npos;
        // Going unit by unit works because the units escaped here are ASCII, one byte each;
        // others, surrogate halves included, are copied unchanged.
        escaped += unsafe ? Encode(StringView(&unit, 1)) : String(1, unit);
    }
    return escaped;
}

String URLDecoder::Decode(StringView text, StringView encoding) {
    const Bytes encoded = StringEx::GetBytes(text, encoding);
    Bytes decoded;
    for (int i = 0; i < encoded.Size(); i++) {
        if (encoded[i] == '%') {
            // Two digits must follow, or the range check in JString::New fails. "a+b%2Bc" decodes
            // to "a b+c".
            decoded.Add(JByte::ParseByte(StringEx::Trim(JString::New(encoded, i + 1, 2)), 16));
            i += 2;
        } else {
            decoded.Add(encoded[i] == '+' ? ' ' : encoded[i]);
        }
    }
    // Converted only once all bytes are gathered, since one character may span several.
    return JString::New(decoded, 0, decoded.Size(), encoding);
}

}  // namespace morvo
