#pragma once

#include <optional>

#include "core/base.h"

namespace morvo {

// Lists of texts as one text, the form in which other applications exchange them with us. Each element is quoted and
// escaped; an absent one is left empty. The readers nest "," in "&" in "@" and the writers the other way round, so
// only a flat list reads back as it was written.
class NativeStringUtil {
public:
    using Element = std::optional<String>;
    using List = Array<Element>;

    static constexpr StringView ESCAPES = u",&@\\";

    static String Escape(const Element& element);
    static Element Unescape(StringView text);
    // Cuts at every separator that no backslash protects.
    static Array<String> Split(StringView text, char16_t separator);

    static List GetStrArray(StringView text);
    static Array<List> GetStrArray2(StringView text);
    static Array<Array<List>> GetStrArray3(StringView text);
    static String GetString(const List& list);
    static String GetString(const Array<List>& lists);
    static String GetString(const Array<Array<List>>& lists);
};

}  // namespace morvo
