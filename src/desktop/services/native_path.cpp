/*
 * Turns a path's bytes into UTF-16 and back in two loops that mirror each other. PathText decodes
 * one whole UTF-8 sequence at a time and falls back to a single marked byte; NativePath undoes
 * both, so the two must change together.
 */
#include "desktop/services/native_path.h"

#include "core/base.h"

namespace morvo::desktop {
namespace {

constexpr char16_t BYTE_MARK = 0xDC00;  // a byte from 0x80 to 0xFF, plus this, stands for the byte
constexpr char16_t FIRST_BYTE_UNIT = 0xDC80;
constexpr char16_t LAST_BYTE_UNIT = 0xDCFF;

// The length of the UTF-8 sequence that `lead` begins, were it whole.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    return lead < 0xF0 ? 3 : 4;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

std::u16string PathText(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view sequence = std::string_view(bytes).substr(at, SequenceLength(bytes[at]));
        if (IsValidUtf8(sequence)) {
            text += FromUtf8(sequence);
            at += sequence.size();
        } else {
            // Only one byte is given up, so decoding resumes at the next: the bytes E9 41 become
            // U+DCE9 and then "A". A sequence cut off by the end of the path lands here too.
            text.push_back(static_cast<char16_t>(BYTE_MARK | static_cast<unsigned char>(bytes[at++])));
        }
    }
    return text;
}

std::filesystem::path NativePath(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); at++) {
        const char16_t unit = text[at];
        if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
            // Both units go at once: U+1F480 is D83D DC80, and its second half alone would come
            // out as the byte 0x80.
            bytes += ToUtf8(text.substr(at++, 2));
        } else if (unit >= FIRST_BYTE_UNIT && unit <= LAST_BYTE_UNIT) {
            bytes.push_back(static_cast<char>(unit & 0xFF));
        } else {
            bytes += ToUtf8(text.substr(at, 1));
        }
    }
    return bytes;
}

}  // namespace morvo::desktop
