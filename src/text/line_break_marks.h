#pragma once

#include "core/base.h"

namespace morvo {

// The marks that Japanese typesetting keeps off a line's edges. A closing mark (a full stop, a comma, a closing
// bracket, a small kana, a long-vowel, wave or voicing mark) never begins a line, and an opening bracket never ends
// one. They hold only in texts of the Japanese style, where lines break between any two characters; half-width katakana
// and ASCII punctuation count as well, as the game's Japanese texts use both.
namespace line_break_marks {

inline constexpr StringView CLOSING =
    u"。、，．・：；？！‼⁇⁈⁉ゝゞヽヾ々〻ー〜～」』）］｝〉》】〕〗〙”’"
    u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    u"｡､･ｰ｣ｧｨｩｪｫｯｬｭｮﾞﾟ"
    u")]}!?,.:;";

inline constexpr StringView OPENING = u"「『（［｛〈《【〔〖〘“‘｢([{";

// The closing marks that may hang past a line's end into the margin, rather than take a character down with them:
// full stops, commas and closing brackets.
inline constexpr StringView HANGING = u"。、，．」』）］｝〉》】〕〗〙”’｡､｣)],.";

// The closing brackets, after which a particle that binds the bracketed words to the rest of the sentence, as in
// 『とびだせ歌声』の, stays on the bracket's line: begun with the particle, the next line reads as cut off.
inline constexpr StringView CLOSING_BRACKETS = u"」』）］｝〉》】〕〗〙”’｣)]}";

// The particles, by their first character, that such a bracket keeps with it.
inline constexpr StringView PARTICLES = u"のがをにはとでへもや";

// Whether `c` may not begin a line.
inline bool IsClosing(char16_t c) { return CLOSING.find(c) != StringView::npos; }

// Whether `c` may hang past a line's end.
inline bool IsHanging(char16_t c) { return HANGING.find(c) != StringView::npos; }

// Whether `c` may not end a line.
inline bool IsOpening(char16_t c) { return OPENING.find(c) != StringView::npos; }

inline bool IsClosingBracket(char16_t c) { return CLOSING_BRACKETS.find(c) != StringView::npos; }

inline bool IsParticle(char16_t c) { return PARTICLES.find(c) != StringView::npos; }

// Whether `c`, after `before`, is a particle that a closing bracket keeps on its line.
inline bool IsBracketsParticle(char16_t before, char16_t c) { return IsClosingBracket(before) && IsParticle(c); }

}  // namespace line_break_marks
}  // namespace morvo
