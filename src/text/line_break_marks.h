#pragma once

#include <optional>

#include "core/base.h"

namespace morvo {

// The marks that Japanese typesetting keeps off a line's edges. They hold only in texts of the Japanese style, where
// lines break between any two characters; half-width katakana and ASCII punctuation count as well, as the game's
// Japanese texts use both.
namespace line_break_marks {

// What a mark is to a line's edges; every rule below follows from it.
enum class MarkKind {
    // A full stop or a comma: it never begins a line, and it may hang past a line's end into the margin rather than
    // take a character down with it.
    Stop,
    // A closing bracket: as a full stop, and a particle after it stays on its line (below).
    ClosingBracket,
    // Any other mark that never begins a line: a middle dot, a colon, a question or exclamation mark, a small kana, a
    // long-vowel, wave, repetition or voicing mark.
    Closing,
    // An opening bracket, which never ends a line.
    Opening,
    // A mark that trails a word, as an ellipsis does. A line may begin with it, but like the closing marks it is no
    // letter of a paragraph's last line: 「す…」 alone there reads as torn from its word.
    Trailing,
};

struct MarkGroup {
    MarkKind kind;
    StringView characters;
};

inline constexpr FixedArray MARKS{
    MarkGroup{MarkKind::Stop, u"。、，．｡､,."},
    MarkGroup{MarkKind::ClosingBracket, u"」』）］｝〉》】〕〗〙”’｣)]}"},
    MarkGroup{MarkKind::Closing,
              u"・：；？！‼⁇⁈⁉ゝゞヽヾ々〻ー〜～"
              u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
              u"･ｰｧｨｩｪｫｯｬｭｮﾞﾟ"
              u"!?:;"},
    MarkGroup{MarkKind::Opening, u"「『（［｛〈《【〔〖〘“‘｢([{"},
    MarkGroup{MarkKind::Trailing, u"…‥"},
};

// The particles, by their first character, that a closing bracket keeps with it, as in 『とびだせ歌声』の: begun with
// the particle, the next line reads as cut off.
inline constexpr StringView PARTICLES = u"のがをにはとでへもや";

// The kind of `c`, or none for a character that may stand at either edge.
constexpr std::optional<MarkKind> KindOf(char16_t c) {
    for (const MarkGroup& group : MARKS) {
        if (group.characters.find(c) != StringView::npos) return group.kind;
    }
    return std::nullopt;
}

// Each mark has one kind.
constexpr bool EachMarkOnce() {
    int count = 0;
    for (const MarkGroup& group : MARKS) {
        for (const char16_t c : group.characters) {
            if (KindOf(c) != group.kind || group.characters.find(c) != group.characters.rfind(c)) return false;
            count++;
        }
    }
    return count > 0;
}
static_assert(EachMarkOnce(), "a mark stands twice in MARKS");

// Whether `c` may not begin a line.
inline bool IsClosing(char16_t c) {
    const auto kind = KindOf(c);
    return kind && kind != MarkKind::Opening && kind != MarkKind::Trailing;
}

// Whether `c` may hang past a line's end.
inline bool IsHanging(char16_t c) {
    const auto kind = KindOf(c);
    return kind == MarkKind::Stop || kind == MarkKind::ClosingBracket;
}

// Whether `c` may not end a line.
inline bool IsOpening(char16_t c) { return KindOf(c) == MarkKind::Opening; }

inline bool IsClosingBracket(char16_t c) { return KindOf(c) == MarkKind::ClosingBracket; }

inline bool IsTrailing(char16_t c) { return KindOf(c) == MarkKind::Trailing; }

inline bool IsParticle(char16_t c) { return PARTICLES.find(c) != StringView::npos; }

// Whether `c` ends a word that a particle after it binds, as a name or a noun does: a kanji, a katakana, a Latin
// letter or a digit. A hiragana says nothing, as the particle's character may as well begin the next word.
inline bool EndsNoun(char16_t c) {
    const auto within = [c](char16_t first, char16_t last) { return c >= first && c <= last; };
    return within(u'一', u'鿿') || c == u'々' || within(u'ァ', u'ヺ') || c == u'ー' || within(u'ｦ', u'ﾝ') ||
           within(u'0', u'9') || within(u'A', u'Z') || within(u'a', u'z') || within(u'０', u'９') ||
           within(u'Ａ', u'Ｚ') || within(u'ａ', u'ｚ');
}

// Whether `c` ends a sentence as a question or an exclamation does, or a name that ends as one (ダジャレでポン!).
inline bool EndsSentence(char16_t c) { return StringView(u"！？‼⁇⁈⁉!?").find(c) != StringView::npos; }

// Whether `c`, after `before`, is a particle that a closing bracket keeps on its line.
inline bool IsBracketsParticle(char16_t before, char16_t c) { return IsClosingBracket(before) && IsParticle(c); }

}  // namespace line_break_marks
}  // namespace morvo
