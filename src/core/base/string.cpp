#include "core/base/string.h"

#include <charconv>
#include <cmath>

namespace morvo {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t INVALID = 0xFFFFFFFF;

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// Takes one sequence from the front of the bytes, and at least one byte.
char32_t TakeCodePoint(std::string_view& bytes) {
    static constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return INVALID;

    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; i++) {
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return INVALID;
        code = code << 6 | (bytes.front() & 0x3F);
        bytes.remove_prefix(1);
    }
    return code < SMALLEST[trailing] || code > 0x10FFFF || IsSurrogate(code) ? INVALID : code;
}

char32_t TakeCodePoint(StringView& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first)) return first;
    if (first >= 0xDC00 || text.empty() || (text.front() & 0xFC00) != 0xDC00) return REPLACEMENT;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return 0x10000 + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

template <class T, class... Format>
void AppendNumber(String& out, T value, Format... format) {
    char digits[32];
    const char* end = std::to_chars(digits, std::end(digits), value, format...).ptr;
    for (const char* digit = digits; digit != end; digit++) out.push_back(*digit == 'e' ? u'E' : *digit);
}

void AppendReal(String& out, double value, int significantDigits) {
    if (std::isnan(value)) return AppendText(out, u"NaN");
    if (std::isinf(value)) return AppendText(out, value < 0 ? u"-Infinity" : u"Infinity");
    if (value == 0) return AppendText(out, u'0');
    AppendNumber(out, value, std::chars_format::general, significantDigits);
}

}  // namespace

std::string ToUtf8(StringView text) {
    static constexpr int LEAD_MARKS[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        bytes.push_back(static_cast<char>(LEAD_MARKS[trailing] | code >> 6 * trailing));
        while (trailing-- > 0) bytes.push_back(static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F)));
    }
    return bytes;
}

String FromUtf8(std::string_view bytes) {
    String text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const char32_t code = TakeCodePoint(bytes);
        if (code == INVALID) {
            text.push_back(REPLACEMENT);
        } else if (code < 0x10000) {
            text.push_back(static_cast<char16_t>(code));
        } else {
            text.push_back(static_cast<char16_t>(0xD800 | (code - 0x10000) >> 10));
            text.push_back(static_cast<char16_t>(0xDC00 | (code & 0x3FF)));
        }
    }
    return text;
}

bool IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        if (TakeCodePoint(bytes) == INVALID) return false;
    }
    return true;
}

void AppendText(String& out, bool value) { out.append(value ? u"True" : u"False"); }
void AppendText(String& out, int value) { AppendNumber(out, value); }
void AppendText(String& out, unsigned value) { AppendNumber(out, value); }
void AppendText(String& out, std::int64_t value) { AppendNumber(out, value); }
void AppendText(String& out, std::uint64_t value) { AppendNumber(out, value); }
void AppendText(String& out, float value) { AppendReal(out, value, 7); }
void AppendText(String& out, double value) { AppendReal(out, value, 15); }

}  // namespace morvo
