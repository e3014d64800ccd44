#pragma once

#include "core/base.h"

namespace morvo {

// A piece of text that other texts are searched for, and that is never shown itself, such as an honorific that names
// may end in. It cannot become a String, so nothing can draw it, and the content check asks no English for it.
// Written u"さん"_matched.
class MatchedText {
public:
    constexpr bool IsPrefixOf(StringView text) const { return text.starts_with(text_); }
    constexpr bool IsSuffixOf(StringView text) const { return text.ends_with(text_); }
    constexpr std::size_t Size() const { return text_.size(); }

private:
    constexpr explicit MatchedText(StringView text) : text_(text) {}
    friend constexpr MatchedText operator""_matched(const char16_t* text, std::size_t size);

    StringView text_;
};

constexpr MatchedText operator""_matched(const char16_t* text, std::size_t size) {
    return MatchedText(StringView(text, size));
}

}  // namespace morvo
