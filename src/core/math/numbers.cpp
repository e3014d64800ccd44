/*
 * Turns text into numbers and back, and classifies single UTF-16 units. Parsing strips spaces and
 * a sign first, then hands bare ASCII digits to from_chars, which ignores the locale; the sign is
 * applied last. Range limits come from the caller, so one integer parser and one real parser serve
 * the boxed types of every width. Letter case goes through a shared Unicode facet, except for
 * lowering ASCII.
 */
#include "core/math/numbers.h"

#include <charconv>
#include <locale>

#include "core/text/string_util.h"

namespace morvo {
namespace {

// The zero of each script's ten digits.
constexpr StringView ZEROS =
    u"0\u0660\u06F0\u07C0\u0966\u09E6\u0A66\u0AE6\u0B66\u0BE6\u0C66\u0CE6\u0D66\u0DE6\u0E50\u0ED0\u0F20\u1040\u1090"
    u"\u17E0"
    u"\u1810\u1946\u19D0\u1A80\u1A90\u1B50\u1BB0\u1C40\u1C50\uA620\uA8D0\uA900\uA9D0\uA9F0\uAA50\uABF0\uFF10";

// Looked up once: finding the facet costs more than the letter's case, and archives lower the case of every name.
const std::ctype<wchar_t>& Letters() {
    // The facet belongs to the locale, so both must live equally long. Construction throws if the
    // system has no such locale.
    static const std::locale unicode("C.UTF-8");
    static const std::ctype<wchar_t>& letters = std::use_facet<std::ctype<wchar_t>>(unicode);
    return letters;
}

constexpr bool IsAscii(char16_t unit) { return unit < 0x80; }

[[noreturn]] void ThrowNotANumber(StringView text) { throw FormatException(Concat(u"not a number: \"", text, u"\"")); }

StringView WithoutSpaces(StringView text) {
    constexpr StringView SPACES = u" \t\n\v\f\r";
    // When nothing but spaces is found, the search returns npos; min turns that into the full
    // length and the text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
    return text.substr(0, text.find_last_not_of(SPACES) + 1);
}

bool IsSign(char16_t unit) { return unit == u'+' || unit == u'-'; }

// Takes a sign from the front or, where that is allowed, from the back. True for a minus.
bool TakeSign(StringView& text, bool mayTrail) {
    if (text.empty()) return false;
    const char16_t first = text.front();
    const char16_t last = text.back();
    // One sign at most is taken, so in "-5-" the second stays behind and is refused as a digit. A
    // lone sign leaves empty text, which the parsers refuse too.
    if (IsSign(first)) {
        text.remove_prefix(1);
        return first == u'-';
    }
    if (!mayTrail || !IsSign(last)) return false;
    text.remove_suffix(1);
    return last == u'-';
}

std::uint64_t ParseMagnitude(StringView digits, int radix, std::uint64_t largest) {
    const std::string ascii = ToUtf8(digits);
    const char* end = ascii.data() + ascii.size();
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(ascii.data(), end, value, radix);
    // from_chars moves past all the digits even when they overflow, so a long number followed by a
    // letter is reported as malformed and not as too large.
    if (stop != end || error == std::errc::invalid_argument) ThrowNotANumber(digits);
    if (error != std::errc() || value > largest) throw OverflowException(digits);
    return value;
}

// The digits and the point without the group separators, or nothing when the text has another form.
std::optional<std::string> PlainDecimal(StringView text) {
    std::string plain;
    bool pastPoint = false;
    for (const char16_t unit : text) {
        // Commas are dropped only between the first digit and the point, at any spacing: "1,234.5"
        // becomes "1234.5", while ",5" and "1.2,3" are refused.
        if (unit == u',' && !plain.empty() && !pastPoint) continue;
        // The exchange makes a second point fail this test, and the digit check then refuses it.
        const bool isPoint = unit == u'.' && !std::exchange(pastPoint, true);
        if (!isPoint && (unit < u'0' || unit > u'9')) return std::nullopt;
        plain.push_back(static_cast<char>(unit));
    }
    if (plain.empty() || plain == ".") return std::nullopt;
    return plain;
}

}  // namespace

std::int64_t NumberText::ParseInteger(StringView text, int radix, int bits) {
    // `bits` must be 1 to 64, since a shift by 64 is undefined. Eight bits give 255.
    const std::uint64_t allBits = ~std::uint64_t{0} >> (64 - bits);
    // No spaces or sign are stripped here. "FF" in 8 bits returns 255, and the cast in
    // BoxedInteger makes it -1.
    if (radix == 16) return static_cast<std::int64_t>(ParseMagnitude(text, 16, allBits));

    StringView digits = WithoutSpaces(text);
    const bool negative = TakeSign(digits, false);
    // The negative side reaches one further: for 8 bits the limit is 127, or 128 after a minus.
    const std::uint64_t magnitude = ParseMagnitude(digits, 10, allBits / 2 + negative);
    // Subtracting in unsigned arithmetic lets the lowest 64-bit value through without signed
    // overflow.
    return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

double NumberText::ParseReal(StringView text, double largest) {
    StringView number = WithoutSpaces(text);
    // These words must be matched before the sign is taken, because PlainDecimal accepts only
    // digits, commas and a point.
    if (number == u"Infinity") return JDouble::POSITIVE_INFINITY;
    if (number == u"-Infinity") return JDouble::NEGATIVE_INFINITY;
    if (number == u"NaN") return JDouble::NaN;

    const bool negative = TakeSign(number, true);
    const std::optional<std::string> plain = PlainDecimal(number);
    if (!plain) ThrowNotANumber(text);
    double value = 0;
    const bool outOfRange = std::from_chars(plain->data(), plain->data() + plain->size(), value).ec != std::errc();
    // from_chars reports numbers too large and too small alike, leaving the value at 0. If only
    // zeros stand before the point, the number was too small and 0 is kept.
    const bool belowOne = plain->find_first_not_of('0') == plain->find('.');
    if ((outOfRange && !belowOne) || value > largest) throw OverflowException(text);
    return negative ? -value : value;
}

String NumberText::Unsigned(std::uint64_t value, int radix) {
    // Radix 2 needs the most room, 64 digits for 64 bits. to_chars writes no terminator, so its
    // end pointer sets the length.
    char digits[64];
    return String(digits, std::to_chars(digits, std::end(digits), value, radix >= 2 && radix <= 36 ? radix : 10).ptr);
}

String NumberText::Signed(std::int64_t value, int radix) {
    return value < 0 ? u"-" + Unsigned(0 - static_cast<std::uint64_t>(value), radix) : Unsigned(value, radix);
}

bool JCharacter::IsDigit(char16_t unit) {
    return std::ranges::any_of(ZEROS, [unit](char16_t zero) { return unit >= zero && unit < zero + 10; });
}

bool JCharacter::IsLowerCase(char16_t unit) { return Letters().is(std::ctype_base::lower, unit); }
bool JCharacter::IsUpperCase(char16_t unit) { return Letters().is(std::ctype_base::upper, unit); }
char16_t JCharacter::ToLowerCase(char16_t unit) {
    if (IsAscii(unit)) return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit;
    return static_cast<char16_t>(Letters().tolower(unit));
}
char16_t JCharacter::ToUpperCase(char16_t unit) { return static_cast<char16_t>(Letters().toupper(unit)); }

String Extensions::ToString(double value, int figures, int decimals) {
    const String whole = StringUtil::FormatString(ToLong(value), figures);
    if (decimals < 1) return whole;
    // The absolute value keeps a second minus out. For 3.0625 and two decimals, 6.25 is cut to 6
    // and padded to "06", giving "3.06". Up to nine decimals fit an int.
    const int fraction = ToInt(std::abs(GetDecimals(value)) * std::pow(10, decimals));
    return Concat(whole, u".", StringUtil::FormatString(fraction, decimals, u'0'));
}

std::optional<int> JInteger::TryParse(StringView text) {
    try {
        return ParseInt(text);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

}  // namespace morvo
