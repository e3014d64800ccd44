#pragma once

#include <string>
#include <string_view>

namespace morvo::desktop {

// Dear ImGui holds only characters of the basic plane, one code unit each. A character beyond it, such as an emoji,
// goes through as a character of the private-use area, the same one for as long as the game runs, and comes back as
// it was. The private-use characters of a text go through the same way, so that none is taken for another. UI thread
// only.
class BasicPlane {
public:
    static bool IsFirstHalf(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
    static bool IsSecondHalf(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
    static char32_t Join(char16_t first, char16_t second) {
        return 0x10000 + ((char32_t{first} - 0xD800) << 10) + (second - 0xDC00);
    }

    // The one unit that stands for `character` inside Dear ImGui.
    static char16_t Fold(char32_t character);
    static std::u16string Fold(std::u16string_view text);
    static std::u16string Unfold(std::u16string_view text);

    // How many code units the character that `unit` stands for takes.
    static int UnfoldedLength(char16_t unit);
};

}  // namespace morvo::desktop
