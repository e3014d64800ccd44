#pragma once

#include "core/text/jstring.h"

namespace morvo {

class InputStream;

struct StringUtil {
    // Whether filling a placeholder drops an honorific that it would double.
    static inline bool SanSanRemove = false;

    // The text of stored or received bytes: UTF-8 where they are valid as that, and Shift_JIS otherwise.
    static String GetString(const Bytes& bytes);
    static String GetCode(const Bytes& bytes);

    // Fills "<0>", "<1>"... with the translations of the tab-separated arguments.
    static String Replace(StringView value, StringView args);
    static String Replace(StringView value, StringView oldText, StringView newText);

    // An empty text has no parts at all. With `escape`, a backslash protects a separator and the parts are unescaped.
    static Array<String> Split(StringView text, StringView separator, bool trim, bool excludeZeroLength, bool escape);
    // Trims the parts.
    static Array<String> Split(StringView text, StringView separator, bool zeroSkip = false) {
        return Split(text, separator, true, zeroSkip, false);
    }
    static Array<int> SplitIntegers(StringView text, StringView separator);
    // The lines of a text file: the rest of a stream, or an entry of an archive, none where it has no such entry.
    // Lines are not trimmed, so a carriage return before a line feed stays.
    static Array<String> LoadStringArray(InputStream& stream, bool zeroSkip = false);
    template <class Archive>
    requires requires(const Archive& archive, const String& name) { archive.GetInputStream(name); }
    static std::optional<Array<String>> LoadStringArray(const Archive& archive, const String& fileName,
                                                        bool zeroSkip = false) {
        const auto stream = archive.GetInputStream(fileName);
        if (!stream) return std::nullopt;
        return LoadStringArray(*stream, zeroSkip);
    }
    // Resolves \t, \n and \\; any other sequence vanishes.
    static String Escape(StringView text);

    // Arrays among the values are flattened. No separator comes while the result is still empty.
    template <class... Values>
    static String Join(StringView separator, const Values&... values) {
        String joined;
        (JoinInto(joined, separator, values), ...);
        return joined;
    }
    template <class Value>
    static void JoinInto(String& joined, StringView separator, const Value& value) {
        if constexpr (requires { value.begin(); } && !std::is_convertible_v<Value, StringView>) {
            for (const auto& element : value) JoinInto(joined, separator, element);
        } else {
            if (!joined.empty()) joined += separator;
            joined += JString::ValueOf(value);
        }
    }

    // Pads to a width in UTF-8 bytes, and never cuts. With `left` the text comes first.
    static String FormatString(StringView value, int width, char16_t padding = u' ', bool left = false);
    static String FormatString(std::int64_t value, int width, char16_t padding = u' ', bool left = false) {
        return FormatString(Concat(value), width, padding, left);
    }
    static String Format(std::int64_t value, int width, char16_t padding = u' ', bool left = false) {
        return FormatString(value, width, padding, left);
    }

    // Printable ASCII, but for the space, in its full-width forms.
    static String ToWideString(StringView text);
};

}  // namespace morvo
