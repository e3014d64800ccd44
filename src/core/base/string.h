#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvo {

using String = std::u16string;
using StringView = std::u16string_view;

// What cannot be converted becomes U+FFFD.
std::string ToUtf8(StringView text);
String FromUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

// The number of code units, as an int.
inline int Length(StringView text) { return static_cast<int>(text.size()); }

// Appends a value's text: integers in decimal, floats with up to 7 digits, doubles with up to 15, "True" or "False".
inline void AppendText(String& out, StringView text) { out.append(text); }
inline void AppendText(String& out, const char16_t* text) { out.append(text); }
inline void AppendText(String& out, char16_t unit) { out.push_back(unit); }
void AppendText(String& out, const char* text) = delete;
void AppendText(String& out, char unit) = delete;
void AppendText(String& out, bool value);
void AppendText(String& out, int value);
void AppendText(String& out, unsigned value);
void AppendText(String& out, std::int64_t value);
void AppendText(String& out, std::uint64_t value);
void AppendText(String& out, float value);
void AppendText(String& out, double value);

// Joins texts and numbers: Concat(u"Lv", 3).
template <class... Parts>
String Concat(const Parts&... parts) {
    String text;
    (AppendText(text, parts), ...);
    return text;
}

}  // namespace morvo
