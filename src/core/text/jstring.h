#pragma once

#include "core/base.h"

namespace morvo {

// Text from bytes and values. The encodings are "UTF-8" and "Shift_JIS".
struct JString {
    static String New() { return {}; }
    static String New(StringView text) { return String(text); }
    // The whole-array forms skip a byte-order mark.
    static String New(const Bytes& bytes, StringView encoding = u"UTF-8");
    static String New(const Bytes& bytes, int offset, int length, StringView encoding = u"UTF-8");

    // Code page 932. An unknown code gives U+0000; a lead byte at the very end throws.
    static String GetSJIS(const Bytes& bytes);
    static char16_t GetUnicode(int code);

    template <class Value>
    static String ValueOf(const Value& value) {
        if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else if constexpr (requires { value->ToString(); }) {
            return value ? value->ToString() : u"null";
        } else {
            return Concat(value);
        }
    }
    static String ValueOf(const Array<char16_t>& chars) { return String(chars.begin(), chars.end()); }
    static String ValueOf(const Array<char16_t>& chars, int offset, int count) {
        return ValueOf(chars.Slice(offset, count));
    }
};

// Text operations with int positions: -1 for "not found", an exception for a position outside the text.
struct StringEx {
    static int Length(StringView text) { return morvo::Length(text); }
    static char16_t CharAt(StringView text, int index);

    static int IndexOf(StringView text, char16_t unit, int from = 0) {
        return IndexOf(text, StringView(&unit, 1), from);
    }
    static int IndexOf(StringView text, StringView part, int from = 0);
    static int LastIndexOf(StringView text, char16_t unit) { return static_cast<int>(text.rfind(unit)); }
    static int LastIndexOf(StringView text, char16_t unit, int from);
    static bool Contains(StringView text, StringView part) { return text.find(part) != StringView::npos; }

    // From `begin` up to, but without, `end`.
    static String SubstringJ(StringView text, int begin, int end);
    static String SubstringJ(StringView text, int begin) { return SubstringJ(text, begin, Length(text)); }
    // Without the spaces and control characters at both ends.
    static String Trim(StringView text);

    static bool StartsWith(StringView text, StringView prefix, int offset = 0);
    static bool EqualsIgnoreCase(StringView text, StringView other);
    static String ToLowerCase(StringView text);
    static String ToUpperCase(StringView text);

    static Bytes GetBytes(StringView text, StringView encoding = u"UTF-8");
};

}  // namespace morvo
