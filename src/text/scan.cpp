/*
 * Scans and rewrites UTF-16 text one code unit at a time, with no regular expression or locale.
 * Functions that answer with views point into the text they were given, which must outlive the
 * result; those that change characters build a new String. The searching loops share one shape:
 * find a delimiter, deal with what precedes it, drop the consumed front, and take the remainder
 * last. The number parsers answer with nothing rather than with part of a value.
 */
#include "text/scan.h"

#include <algorithm>
#include <limits>

namespace morvo::scan {
namespace {

char16_t LowerUnit(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }
char16_t UpperUnit(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }

String MapUnits(StringView text, char16_t (*map)(char16_t)) {
    String mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

// Both loops test for emptiness first, as front() and back() are undefined on an empty view; a
// text made up only of dropped units ends empty in the first loop.
template <class Test>
StringView TrimWhile(StringView text, Test drops) {
    while (!text.empty() && drops(text.front())) text.remove_prefix(1);
    while (!text.empty() && drops(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00A0' || c == u'\u3000'; }

// all_of holds for an empty range, so the first test is what makes ToDecimal refuse "" and a lone
// "+".
bool ConsistsOf(StringView text, bool (*accepts)(char16_t)) {
    return !text.empty() && std::ranges::all_of(text, accepts);
}

StringView Trim(StringView text) { return TrimWhile(text, IsBlank); }

StringView Trim(StringView text, StringView units) {
    return TrimWhile(text, [units](char16_t c) { return Contains(units, c); });
}

String ToLower(StringView text) { return MapUnits(text, LowerUnit); }

String ToUpper(StringView text) { return MapUnits(text, UpperUnit); }

bool EqualsIgnoreCase(StringView a, StringView b) { return std::ranges::equal(a, b, {}, LowerUnit, LowerUnit); }

bool StartsWithIgnoreCase(StringView text, StringView prefix) {
    // substr stops at the text's end, so a text shorter than the prefix compares unequal by
    // length.
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(StringView text, StringView suffix) {
    // The sizes are compared first because the subtraction would otherwise wrap round and substr
    // would throw.
    return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::vector<StringView> Cut(StringView text, char16_t separator) {
    std::vector<StringView> parts;
    // A separator at the end leaves an empty last part: "a,,b," gives "a", "", "b" and "".
    for (std::size_t end; (end = text.find(separator)) != NOT_FOUND; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

String ReplaceAll(StringView text, StringView from, StringView to) {
    String result;
    // An empty `from` would be found at 0 for ever without consuming anything, so it returns the
    // text unchanged. What was put in is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != NOT_FOUND; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::optional<int> ToDecimal(StringView text) {
    text = Trim(text);
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+')) text.remove_prefix(1);
    if (!ConsistsOf(text, IsDigit)) return std::nullopt;
    std::int64_t value = 0;
    for (char16_t digit : text) {
        value = value * 10 + (digit - u'0');
        // Testing after each digit keeps the 64-bit value from overflowing on long input. The sign
        // comes later, so -2147483648 is refused too.
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

std::optional<int> ToHexadecimal(StringView text) {
    constexpr StringView DIGITS = u"0123456789abcdef";
    text = Trim(text);
    if (text.empty() || text.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char16_t c : text) {
        const std::size_t digit = DIGITS.find(LowerUnit(c));
        if (digit == NOT_FOUND) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    // Eight digits fill all 32 bits, so "ffffffff" comes out as -1.
    return static_cast<int>(value);
}

StringView LeadingPositionTag(StringView text) {
    const std::size_t close = text.starts_with(u"<po=") ? text.find(u'>') : NOT_FOUND;
    return close == NOT_FOUND ? StringView() : text.substr(0, close + 1);
}

String RewriteTags(StringView text, const std::function<std::optional<String>(StringView)>& rewrite) {
    String result;
    for (std::size_t close; (close = text.find(u'>')) != NOT_FOUND; text.remove_prefix(close + 1)) {
        // Searching backwards picks the nearest "<": "1 < 2 <b>" offers "b" and copies "1 < 2 " as
        // it stands.
        const std::size_t open = text.rfind(u'<', close);
        const auto replacement = open == NOT_FOUND ? std::nullopt : rewrite(text.substr(open + 1, close - open - 1));
        if (replacement) {
            result.append(text.substr(0, open)).append(*replacement);
        } else {
            result.append(text.substr(0, close + 1));
        }
    }
    return result.append(text);
}

}  // namespace morvo::scan
