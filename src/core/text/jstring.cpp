/*
 * Turns bytes into text and text into bytes, and searches, cuts and compares text. Decoding picks
 * its way by the encoding's name: Shift_JIS goes code by code through a sorted table, UTF-8 is
 * range-checked and converted as a block, and another name throws. The text operations check their
 * int positions before using them on a view, which counts in unsigned sizes.
 */
#include "core/text/jstring.h"

#include "core/math/numbers.h"

namespace morvo {
namespace {

struct CodeMapping {
    std::uint16_t code;
    char16_t unicode;
};

// In ascending order of codes.
constexpr CodeMapping SJIS_UNICODE[] = {
#include "code_page_932.inc"
};

bool IsShiftJis(StringView encoding) { return StringEx::EqualsIgnoreCase(encoding, u"Shift_JIS"); }

void RequireUtf8(StringView encoding) {
    if (encoding == u"UTF-8" || StringEx::EqualsIgnoreCase(encoding, u"UTF-8")) return;
    throw ArgumentException(Concat(u"unknown encoding ", encoding));
}

bool IsLeadByte(int byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xEA); }

bool HasByteOrderMark(const Bytes& bytes) {
    return bytes.Size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
}

void CheckPosition(StringView text, int position) {
    // The length itself is allowed, as the position just past the last unit: "abc" takes 0 to 3.
    if (position < 0 || position > Length(text)) ThrowArgumentOutOfRange(position, Length(text));
}

String Mapped(StringView text, char16_t (*map)(char16_t)) {
    String mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

}  // namespace

String JString::New(const Bytes& bytes, StringView encoding) {
    const int mark = HasByteOrderMark(bytes) ? 3 : 0;
    return New(bytes, mark, bytes.Size() - mark, encoding);
}

String JString::New(const Bytes& bytes, int offset, int length, StringView encoding) {
    if (IsShiftJis(encoding)) return GetSJIS(bytes);  // always the whole array
    RequireUtf8(encoding);
    bytes.CheckRange(offset, length);
    return FromUtf8({reinterpret_cast<const char*>(bytes.Data()) + offset, static_cast<std::size_t>(length)});
}

String JString::GetSJIS(const Bytes& bytes) {
    String text;
    for (int i = 0; i < bytes.Size(); i++) {
        int code = bytes[i];
        // A lead byte takes the next byte with it, so 0x82 and 0xA0 become the code 0x82A0. The
        // index moves as well, or the second byte would be read again as a code of its own.
        if (IsLeadByte(code)) code = code << 8 | bytes[++i];
        text.push_back(GetUnicode(code));
    }
    return text;
}

char16_t JString::GetUnicode(int code) {
    // The search needs the table's ascending order. It stops at the first code not below the
    // wanted one, so a gap lands on a later code and a code above the last lands on the end; both
    // are ruled out next.
    const CodeMapping* found = std::ranges::lower_bound(SJIS_UNICODE, code, {}, &CodeMapping::code);
    return found != std::end(SJIS_UNICODE) && found->code == code ? found->unicode : u'\0';
}

char16_t StringEx::CharAt(StringView text, int index) {
    if (index < 0 || index >= Length(text)) ThrowIndexOutOfRange(index, Length(text));
    return text[index];
}

int StringEx::IndexOf(StringView text, StringView part, int from) {
    CheckPosition(text, from);
    return static_cast<int>(text.find(part, from));
}

int StringEx::LastIndexOf(StringView text, char16_t unit, int from) {
    // Comes before the position check, so an empty text gives -1 whatever the position.
    if (text.empty()) return -1;
    CheckPosition(text, from);
    return static_cast<int>(text.rfind(unit, from));
}

String StringEx::SubstringJ(StringView text, int begin, int end) {
    CheckPosition(text, end);
    // The end is checked first, so that the cut here is valid, and the beginning is then measured
    // against it: 1 and 3 on "abcde" give "bc", while 3 and 1 throw.
    CheckPosition(text.substr(0, end), begin);
    return String(text.substr(begin, end - begin));
}

String StringEx::Trim(StringView text) {
    while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
    return String(text);
}

// An empty prefix matches before the offset is looked at. Otherwise a negative offset throws, and
// one at or past the end gives false.
bool StringEx::StartsWith(StringView text, StringView prefix, int offset) {
    if (prefix.empty()) return true;
    if (offset < 0) ThrowIndexOutOfRange(offset, Length(text));
    return offset < Length(text) && text.substr(offset).starts_with(prefix);
}

bool StringEx::EqualsIgnoreCase(StringView text, StringView other) {
    return std::ranges::equal(text, other, {}, JCharacter::ToLowerCase, JCharacter::ToLowerCase);
}

String StringEx::ToLowerCase(StringView text) { return Mapped(text, JCharacter::ToLowerCase); }

String StringEx::ToUpperCase(StringView text) { return Mapped(text, JCharacter::ToUpperCase); }

Bytes StringEx::GetBytes(StringView text, StringView encoding) {
    // Shift_JIS can be read but not written, so asking for it here throws.
    RequireUtf8(encoding);
    const std::string utf8 = ToUtf8(text);
    return Bytes(utf8.begin(), utf8.end());
}

}  // namespace morvo
