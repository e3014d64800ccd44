#pragma once

#include <cstddef>
#include <string_view>

// What the text finder knows of how Japanese is set in lines, in lists of its own: the marks that keep off a line's
// edges, the particles that belong to the word before them, and the endings that never begin a word. The layout keeps
// rules of its own; these are written apart from them, so that a line that the layout lets pass is still judged by
// what a reader expects.
namespace quendrast::playtest::japanese {

bool IsHiragana(char16_t c);
// Full or half width, with the long-vowel stroke and the half-width voicing marks.
bool IsKatakana(char16_t c);
bool IsKanji(char16_t c);

// A mark that never begins a line: a full stop, a comma, a closing bracket, a question or exclamation mark, a small
// kana, a long-vowel stroke or a voicing mark.
bool BeginsNoLine(char16_t c);
// An opening bracket, which never ends a line.
bool EndsNoLine(char16_t c);
bool IsClosingBracket(char16_t c);
// A mark that trails a word, as an ellipsis does: a line may begin with one, but not in the middle of a pair, 「……」.
bool IsTrailing(char16_t c);
// Any of them: no letter of a line.
bool IsMark(char16_t c);

// How many characters of `line` make a particle that belongs to the word that ends `before`, where `line` follows it
// on the next line: 0 where it begins with none, or where the word before ended its sentence and `line` begins a new
// one, as 「でも、」 does.
std::size_t CountTornParticle(std::u16string_view before, std::u16string_view line);

// How many characters of `line` make an ending of a verb or of a polite form that belongs to the stem that ends
// `before`, as 「くだ」 and 「さい」 or 「開か」 and 「れる」 do, or the できる that makes one verb with it, as
// 「お売り」 and 「できる」 do; 0 where it begins with none.
std::size_t CountTornEnding(std::u16string_view before, std::u16string_view line);

// The letters on either side of a break that a word of kanji and katakana runs across, as 「組」 and 「合せ」 or
// 「アイデア」 and 「賞」: 0 and 0 where the break falls between two words.
struct TornWord {
    std::size_t before = 0;
    std::size_t after = 0;
};
TornWord FindTornWord(std::u16string_view before, std::u16string_view line);

}  // namespace quendrast::playtest::japanese
