/*
 * Keeps one list of characters for the whole process and lets a private-use unit stand for each
 * entry. Fold finds a character in the list or appends it, then answers with the unit at its
 * index; Unfold and UnfoldedLength go from the unit back to the entry. Entries are never removed
 * or moved, so a unit that was handed out keeps its meaning.
 */
#include "desktop/ui/basic_plane.h"

#include <algorithm>
#include <vector>

namespace morvo::desktop {
namespace {

constexpr char16_t FIRST_PRIVATE_USE = 0xE000;
constexpr char16_t LAST_PRIVATE_USE = 0xF8FF;
// Once every private-use character stands for another, a new one goes through as this and stays so.
constexpr char16_t REPLACEMENT_CHARACTER = 0xFFFD;

bool IsPrivateUse(char32_t character) { return character >= FIRST_PRIVATE_USE && character <= LAST_PRIVATE_USE; }

// The characters that have been folded, each at the offset of its private-use character.
std::vector<char32_t>& Folded() {
    static std::vector<char32_t> folded;
    return folded;
}

// Null means that the unit stands for itself, as a private-use unit does that has not been handed
// out yet.
const char32_t* FindFolded(char16_t unit) {
    const std::vector<char32_t>& folded = Folded();
    const int offset = unit - FIRST_PRIVATE_USE;
    return IsPrivateUse(unit) && offset < std::ssize(folded) ? &folded[offset] : nullptr;
}

// U+1F600 less 0x10000 is 0xF600, which splits into 0xD83D and 0xDE00.
void Append(std::u16string& text, char32_t character) {
    if (character < 0x10000) return text.push_back(static_cast<char16_t>(character));
    character -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (character >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (character & 0x3FF)));
}

}  // namespace

char16_t BasicPlane::Fold(char32_t character) {
    if (character < 0x10000 && !IsPrivateUse(character)) return static_cast<char16_t>(character);
    std::vector<char32_t>& folded = Folded();
    const auto known = std::ranges::find(folded, character);
    if (known != folded.end()) return static_cast<char16_t>(FIRST_PRIVATE_USE + (known - folded.begin()));
    // The range has 6400 units, so the last free index is 6399.
    if (std::ssize(folded) > LAST_PRIVATE_USE - FIRST_PRIVATE_USE) return REPLACEMENT_CHARACTER;
    folded.push_back(character);
    return static_cast<char16_t>(FIRST_PRIVATE_USE + folded.size() - 1);
}

// A half without its partner stays as it is.
std::u16string BasicPlane::Fold(std::u16string_view text) {
    std::u16string folded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isPair = IsFirstHalf(text[i]) && i + 1 < text.size() && IsSecondHalf(text[i + 1]);
        folded.push_back(isPair ? Fold(Join(text[i], text[i + 1])) : Fold(text[i]));
        // A pair has used up two units, so the second half is skipped.
        i += isPair;
    }
    return folded;
}

std::u16string BasicPlane::Unfold(std::u16string_view text) {
    std::u16string unfolded;
    for (const char16_t unit : text) {
        const char32_t* character = FindFolded(unit);
        Append(unfolded, character ? *character : unit);
    }
    return unfolded;
}

// A folded private-use character counts as 1, since it unfolds to a single unit.
int BasicPlane::UnfoldedLength(char16_t unit) {
    const char32_t* character = FindFolded(unit);
    return character && *character >= 0x10000 ? 2 : 1;
}

}  // namespace morvo::desktop
