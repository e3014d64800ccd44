#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/base.h"

namespace morvo {

// Lets a table keyed by String be searched with a view, without a copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(StringView text) const { return std::hash<StringView>()(text); }
};

template <class Value>
using TextMap = std::unordered_map<String, Value, TextHash, std::equal_to<>>;

// Small scanners over views of a text. They run for every label of every frame, where a regular expression would not
// do.
namespace scan {

inline constexpr std::size_t NOT_FOUND = StringView::npos;

inline bool Contains(StringView text, StringView part) { return text.find(part) != NOT_FOUND; }
inline bool Contains(StringView text, char16_t unit) { return text.find(unit) != NOT_FOUND; }
inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
inline bool IsAlphanumeric(char16_t c) { return IsDigit(c) || IsLetter(c); }
bool IsBlank(char16_t c);
// False for the empty text.
bool ConsistsOf(StringView text, bool (*accepts)(char16_t));

StringView Trim(StringView text);
StringView Trim(StringView text, StringView units);
// ASCII letters only.
String ToLower(StringView text);
String ToUpper(StringView text);
bool StartsWithIgnoreCase(StringView text, StringView prefix);
bool EndsWithIgnoreCase(StringView text, StringView suffix);
bool EqualsIgnoreCase(StringView a, StringView b);

// The text up to the first `separator`, or all of it.
inline StringView Before(StringView text, char16_t separator) { return text.substr(0, text.find(separator)); }
// Every part, empty ones too; the empty text is one empty part.
std::vector<StringView> Cut(StringView text, char16_t separator);
String ReplaceAll(StringView text, StringView from, StringView to);

// A whole number with an optional sign and blanks around it.
std::optional<int> ToDecimal(StringView text);
// Up to eight bare digits.
std::optional<int> ToHexadecimal(StringView text);

// The "<po=...>" that a text begins with, or the empty text.
StringView LeadingPositionTag(StringView text);
inline StringView AfterPositionTag(StringView text) { return text.substr(LeadingPositionTag(text).size()); }

// Offers what stands between each "<" and the next ">" to `rewrite`, whose answer replaces the whole tag.
String RewriteTags(StringView text, const std::function<std::optional<String>(StringView inside)>& rewrite);

}  // namespace scan
}  // namespace morvo
