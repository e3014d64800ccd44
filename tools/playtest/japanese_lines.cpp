#include "playtest/japanese_lines.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quendrast::playtest::japanese {
namespace {

using std::u16string_view;

constexpr u16string_view CLOSING_BRACKETS = u"」』）］｝〉》】〕〗〙”’｣)]}";
constexpr u16string_view OPENING_BRACKETS = u"「『（［｛〈《【〔〖〘“‘｢([{";
constexpr u16string_view STOPS = u"。、，．｡､,.";
constexpr u16string_view OTHER_CLOSING =
    u"・：；？！!?:;‼⁇⁈⁉ゝゞヽヾ々〻ー〜～ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ･ｰｧｨｩｪｫｯｬｭｮﾞﾟ";
constexpr u16string_view TRAILING = u"…‥";
// What ends a sentence, after which a line begins anew.
constexpr u16string_view SENTENCE_ENDS = u"。．.！？!?…";

// Particles that follow a word, longest first so that 「には」 is taken whole before 「に」.
constexpr std::array<u16string_view, 19> PARTICLES{u"からの", u"までの", u"から", u"まで", u"より", u"って", u"には",
                                                   u"とは",   u"では",   u"へは", u"にも", u"とも", u"への", u"との",
                                                   u"での",   u"の",     u"が",   u"を",   u"に"};
constexpr u16string_view SHORT_PARTICLES = u"はとでへもや";
// Particles that no word after a noun begins with.
constexpr u16string_view BOUND_TO_NOUNS = u"にのへ";
// Words that begin a sentence with what looks like a particle.
constexpr std::array<u16string_view, 5> CONJUNCTIONS{u"でも", u"では", u"で、", u"が、", u"と、"};
// Endings that hold on to their stem: the polite forms, the past and the passive.
constexpr std::array<u16string_view, 17> ENDINGS{u"ださい", u"さい", u"ました", u"ません", u"します", u"しょう",
                                                 u"ます",   u"まし", u"した",   u"して",   u"すって", u"れる",
                                                 u"れた",   u"れて", u"られ",   u"った",   u"ってい"};

bool IsIn(u16string_view list, char16_t c) { return list.find(c) != u16string_view::npos; }

// The kana that a verb's stem ends in before できる, as 売り in お売りできる: of the i and e rows. に and で are
// particles there, as in 簡単にできる.
constexpr u16string_view STEMS_BEFORE_ABILITY = u"いきぎしじちぢひびみりえけげせぜてねべめれ";
constexpr std::array<u16string_view, 8> ABILITY{u"できる", u"できま", u"できな", u"できた",
                                                u"できて", u"できず", u"できれ", u"できそ"};

bool IsWordLetter(char16_t c) { return IsKanji(c) || IsKatakana(c); }

}  // namespace

bool IsHiragana(char16_t c) { return c >= u'ぁ' && c <= u'ゖ'; }

bool IsKatakana(char16_t c) { return (c >= u'ァ' && c <= u'ヺ') || c == u'ー' || (c >= u'ｦ' && c <= u'ﾟ'); }

bool IsKanji(char16_t c) { return (c >= u'一' && c <= u'鿿') || (c >= u'㐀' && c <= u'䶿') || c == u'々'; }

bool BeginsNoLine(char16_t c) { return IsIn(CLOSING_BRACKETS, c) || IsIn(STOPS, c) || IsIn(OTHER_CLOSING, c); }

bool EndsNoLine(char16_t c) { return IsIn(OPENING_BRACKETS, c); }

bool IsClosingBracket(char16_t c) { return IsIn(CLOSING_BRACKETS, c); }

bool IsTrailing(char16_t c) { return IsIn(TRAILING, c); }

bool IsMark(char16_t c) { return BeginsNoLine(c) || EndsNoLine(c) || IsTrailing(c); }

std::size_t CountTornParticle(u16string_view before, u16string_view line) {
    if (before.empty() || line.empty() || IsIn(STOPS, before.back())) return 0;
    if (IsIn(SENTENCE_ENDS, before.back()) &&
        std::ranges::any_of(CONJUNCTIONS, [&](u16string_view word) { return line.starts_with(word); }))
        return 0;
    std::size_t length = 0;
    for (const u16string_view particle : PARTICLES) {
        if (line.starts_with(particle)) {
            length = particle.size();
            break;
        }
    }
    if (length == 0 && IsIn(SHORT_PARTICLES, line.front())) length = 1;
    if (length == 0) return 0;
    // A particle's letter that a hiragana follows may begin a word, as の does in 「のんびり」 and も in 「もらう」;
    // but after a name or a noun に, の and へ belong to it whatever follows, as in 「中心」 and 「にすべて」. を
    // begins no word.
    if (line.front() == u'を' || length == line.size() || !IsHiragana(line[length])) return length;
    const char16_t last = before.back();
    const bool afterNoun = IsKanji(last) || (IsKatakana(last) && last != u'ﾞ' && last != u'ﾟ') ||
                           (last < 0x80 && std::isalnum(static_cast<unsigned char>(last)));
    return afterNoun && IsIn(BOUND_TO_NOUNS, line.front()) ? length : 0;
}

std::size_t CountTornEnding(u16string_view before, u16string_view line) {
    if (before.empty() || !(IsHiragana(before.back()) || IsKanji(before.back()))) return 0;
    for (const u16string_view ending : ENDINGS) {
        if (line.starts_with(ending)) return ending.size();
    }
    if (IsKanji(before.back()) || IsIn(STEMS_BEFORE_ABILITY, before.back())) {
        for (const u16string_view ability : ABILITY) {
            if (line.starts_with(ability)) return 2;
        }
    }
    return 0;
}

TornWord FindTornWord(u16string_view before, u16string_view line) {
    if (before.empty() || line.empty() || !IsWordLetter(before.back()) || !IsWordLetter(line.front())) return {};
    // A voicing mark or a stroke begins no word, and is a mark that `BeginsNoLine` sees to.
    if (BeginsNoLine(line.front())) return {};
    TornWord word;
    while (word.before < before.size() && IsWordLetter(before[before.size() - 1 - word.before])) word.before++;
    while (word.after < line.size() && IsWordLetter(line[word.after])) word.after++;
    // Kanji after katakana that a verb's or an adjective's kana ending follows begin a word of their own, as 「増えた」
    // after 「ステージ」 does; 「アイデア賞は」 is one word and its particle.
    const bool verbAfterKatakana = IsKatakana(before.back()) && IsKanji(line.front()) && word.after < line.size() &&
                                   IsHiragana(line[word.after]) &&
                                   CountTornParticle(u"ー", line.substr(word.after)) == 0;
    return verbAfterKatakana ? TornWord{} : word;
}

}  // namespace quendrast::playtest::japanese
