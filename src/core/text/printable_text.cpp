#include "core/text/printable_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace morvo {
namespace {

constexpr char32_t FIRST_PRINTABLE_ABOVE_ASCII = 0xA0;  // below it lie the C1 controls, which some terminals obey

// The marks that turn the text after them right to left or back, so that what follows reads in another order than it
// was written, and the separators of lines and paragraphs.
bool IsLayoutMark(char32_t point) {
    return point == 0x061C || point == 0x200E || point == 0x200F || (point >= 0x2028 && point <= 0x202E) ||
           (point >= 0x2066 && point <= 0x2069);
}

std::string Escaped(const char* format, unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    return escape;
}

std::string EscapeAscii(unsigned char byte) {
    switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return Escaped("\\x%02X", byte);
    }
}

// The length of the well-formed UTF-8 sequence that starts at `at`, and its code point; 0 where none starts there.
int ReadSequence(std::string_view text, std::size_t at, char32_t& point) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    if (length == 0 || at + length > text.size()) return 0;
    point = lead & (0x7F >> length);
    for (int i = 1; i < length; i++) {
        const auto next = static_cast<std::uint8_t>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        point = point << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and points past the last are not UTF-8.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < least || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return 0;
    return length;
}

}  // namespace

std::string ToPrintableText(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<std::uint8_t>(text[at]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F) {
                printable += EscapeAscii(byte);
            } else {
                printable += text[at];
            }
            at++;
            continue;
        }
        char32_t point = 0;
        const int length = ReadSequence(text, at, point);
        if (length == 0) {
            printable += Escaped("\\x%02X", byte);
            at++;
        } else {
            const bool shows = point >= FIRST_PRINTABLE_ABOVE_ASCII && !IsLayoutMark(point);
            printable += shows ? text.substr(at, length) : Escaped("\\u%04X", point);
            at += length;
        }
    }
    return printable;
}

std::string AbridgeText(std::string_view text, std::size_t most) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < most; characters++) {
        char32_t point = 0;
        at += std::max(ReadSequence(text, at, point), 1);
    }
    if (at >= text.size()) return std::string(text);
    return std::string(text.substr(0, at)) + "… (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace morvo
