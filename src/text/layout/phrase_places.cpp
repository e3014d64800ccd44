// Where a Japanese text's lines may break: between the phrases that the dictionary finds, told apart by how firmly
// they part the text, with the names and titles that a line keeps whole.

#include "text/layout/phrase_places.h"

#include <algorithm>

#include "text/kept_names.h"
#include "text/layout/markup.h"
#include "text/line_break_marks.h"
#include "text/phrase_breaks.h"

namespace morvo {
namespace {

enum class Script { Kanji, Katakana, Hiragana, Other };

Script ScriptOf(char16_t c) {
    const auto within = [c](char16_t first, char16_t last) { return c >= first && c <= last; };
    if (within(u'一', u'鿿') || c == u'々' || c == u'〆') return Script::Kanji;
    if (within(u'ァ', u'ヺ') || c == u'ー' || within(u'ｦ', u'ﾟ')) return Script::Katakana;
    if (within(u'ぁ', u'ゖ') || c == u'ゝ' || c == u'ゞ') return Script::Hiragana;
    return Script::Other;
}

bool IsWordLetter(Script script) { return script == Script::Kanji || script == Script::Katakana; }

// Whether できる, in any of its forms, begins at `at` after a verb's stem or a noun, which it makes one verb with:
// お売り|できる and 放送|できる are one word to a reader, where 簡単に|できる are two. A stem ends in a kanji or in
// the kana of its i-row (売り, 引き受け aside); に there is a particle.
bool IsAbilityAfterStem(StringView plain, std::size_t at) {
    constexpr StringView STEM_ENDINGS = u"いきぎしじちぢひびぴみりえけげせぜてでねへべぺめれ";
    constexpr StringView FORMS = u"るまなたてずれそ";
    if (at + 2 >= plain.size() + 1 || !plain.substr(at).starts_with(u"でき")) return false;
    if (at + 2 < plain.size() && FORMS.find(plain[at + 2]) == StringView::npos) return false;
    const char16_t stem = plain[at - 1];
    return ScriptOf(stem) == Script::Kanji || STEM_ENDINGS.find(stem) != StringView::npos;
}

// Whether a dictionary's phrase that begins at `at` of `plain` and runs to `end` is no phrase of its own to a reader.
// Kanji and katakana side by side are one word, as the names that the game puts together (密林ラン, アイデア賞)
// are; a few kana after a word are its ending (ください, 受賞しました).
bool ContinuesPhrase(StringView plain, std::size_t at, std::size_t end) {
    constexpr int MOST_ENDING_LETTERS = 4;
    const Script before = ScriptOf(plain[at - 1]);
    const Script after = ScriptOf(plain[at]);
    if (IsWordLetter(before) && IsWordLetter(after)) return true;
    if (IsAbilityAfterStem(plain, at)) return true;
    // The polite お and ご begin the word that follows them: お売り, ご覧.
    if ((plain[at - 1] == u'お' || plain[at - 1] == u'ご') && after == Script::Kanji) return true;
    if (before == Script::Other || after != Script::Hiragana) return false;
    int letters = 0;
    for (std::size_t i = at; i < end; i++) {
        const char16_t c = plain[i];
        if (c == u'\n') break;
        if (line_break_marks::IsClosing(c) || line_break_marks::IsTrailing(c)) continue;
        if (ScriptOf(c) != Script::Hiragana || ++letters > MOST_ENDING_LETTERS) return false;
    }
    return true;
}

// Whether the dictionary's phrase at `at` begins after a half-width space between two Japanese letters, as in
// 密林 ラン: a name's own space, written where the given name begins, and no place to part it.
bool IsNamesOwnSpace(StringView plain, std::size_t at) {
    return at >= 2 && plain[at - 1] == u' ' && ScriptOf(plain[at - 2]) != Script::Other &&
           ScriptOf(plain[at]) != Script::Other;
}

// A name of the game's goes down whole where it fits on a line: a line breaks before it rather than at a phrase
// inside it. Its start is a phrase's, unless a kanji or katakana meets one there that the dictionary reads as one
// word with it.
bool KeepNamesWhole(StringView plain, const Array<KeptNames::Span>& names, Array<BreakPlace>& places) {
    bool kept = false;
    for (const KeptNames::Span& name : names) {
        const int end = std::min(name.start + name.length, Length(plain));
        if (name.start < 0 || name.start >= end) continue;
        kept = true;
        for (int i = name.start + 1; i < end; i++) places[i] = std::min(places[i], BreakPlace::InsideName);
        if (name.start == 0) continue;
        const char16_t before = plain[name.start - 1];
        const bool parted = places[name.start] > BreakPlace::InsideName || !IsWordLetter(ScriptOf(before)) ||
                            !IsWordLetter(ScriptOf(plain[name.start]));
        if (parted && !line_break_marks::IsOpening(before)) places[name.start] = BreakPlace::Phrase;
    }
    return kept;
}

// The end of the title that an opening bracket at `open` begins, one past its closing bracket; none where the bracket
// is not closed on its line, or where what it holds reads as speech, with a comma or a full stop in it.
std::optional<std::size_t> FindTitleEnd(StringView plain, std::size_t open) {
    const char16_t closing = plain[open] == u'『' ? u'』' : u'」';
    for (std::size_t i = open + 1; i < plain.size(); i++) {
        const char16_t c = plain[i];
        if (c == closing) return i + 1;
        if (c == u'\n' || line_break_marks::KindOf(c) == line_break_marks::MarkKind::Stop) return std::nullopt;
    }
    return std::nullopt;
}

// After a title that ends at `end` and the particle that it keeps, the reader begins a new phrase, though the
// dictionary may read the few kana there as a word's ending, as in 『…』の|おかげで. A line ends there rather than
// inside the title; a title at the text's start has no other place before it to go down from.
void PartAfterTitle(StringView plain, std::size_t end, Array<BreakPlace>& places) {
    constexpr std::size_t MAX_PARTICLE = 2;
    if (!line_break_marks::BeginsBracketsParticle(plain[end - 1], plain.substr(end))) return;
    for (std::size_t i = end + 1; i < plain.size() && i <= end + MAX_PARTICLE; i++) {
        BreakPlace& place = places[static_cast<int>(i)];
        if (place == BreakPlace::DictionaryPhrase) place = BreakPlace::Phrase;
        if (place != BreakPlace::Letters || !line_break_marks::IsParticle(plain[i])) return;
    }
}

// A title in 『』 or 「」 goes down whole where it fits on a line. One longer than a line parts after a particle, so
// that a verb stays whole: 『イリュージョンを|召し上がれ』, not 『イリュージョンを召し|上がれ』.
bool KeepTitlesWhole(StringView plain, Array<BreakPlace>& places) {
    bool kept = false;
    for (std::size_t open = 0; open < plain.size(); open++) {
        if (plain[open] != u'『' && plain[open] != u'「') continue;
        const auto end = FindTitleEnd(plain, open);
        if (!end) continue;
        kept = true;
        for (std::size_t i = open + 1; i < *end; i++) {
            BreakPlace& place = places[static_cast<int>(i)];
            if (place < BreakPlace::TitlePhrase) continue;
            const bool afterParticle = line_break_marks::IsParticle(plain[i - 1]) && i >= open + 3;
            place = afterParticle ? BreakPlace::TitlePhrase : BreakPlace::DictionaryPhrase;
        }
        PartAfterTitle(plain, *end, places);
        open = *end - 1;
    }
    return kept;
}

// The items of a guide's list, each from its ▽ to the next, to the cast's 【 or to the line's end, begin phrases of
// their own and go down whole where they fit on a line, as titles do.
bool KeepListItemsWhole(StringView plain, Array<BreakPlace>& places) {
    bool kept = false;
    for (std::size_t mark = 0; mark < plain.size(); mark++) {
        if (plain[mark] != u'▽') continue;
        kept = true;
        if (mark > 0) places[static_cast<int>(mark)] = BreakPlace::Phrase;
        std::size_t end = mark + 1;
        for (; end < plain.size() && plain[end] != u'▽' && plain[end] != u'【' && plain[end] != u'\n'; end++) {
            BreakPlace& place = places[static_cast<int>(end)];
            if (place < BreakPlace::TitlePhrase) continue;
            const bool afterParticle = line_break_marks::IsParticle(plain[end - 1]) && end >= mark + 3;
            place = afterParticle ? BreakPlace::TitlePhrase : BreakPlace::DictionaryPhrase;
        }
        if (end < plain.size() && plain[end] == u'【') places[static_cast<int>(end)] = BreakPlace::Phrase;
        mark = end - 1;
    }
    return kept;
}

}  // namespace

Array<KeptNames::Span> FindColouredTerms(StringView text) {
    constexpr std::size_t NONE = StringView::npos;
    Array<KeptNames::Span> terms;
    std::size_t start = NONE;
    const auto end = [&](std::size_t at) {
        std::size_t first = std::exchange(start, NONE);
        if (first == NONE) return;
        while (first < at && text[first] == u' ') first++;
        while (at > first && text[at - 1] == u' ') at--;
        if (at > first) terms.Add({static_cast<int>(first), static_cast<int>(at - first)});
    };
    for (std::size_t i = 0; i < text.size(); i++) {
        if (text[i] == u'\n') end(i);
        if (text[i] != u'<') continue;
        const std::size_t close = text.find(u'>', i);
        if (close == NONE || close + 1 - i > MarkupTag::MAX_LENGTH) continue;
        const auto tag = MarkupTag::Parse(text.substr(i, close + 1 - i));
        if (!tag || (tag->kind != MarkupTag::Kind::Color && tag->kind != MarkupTag::Kind::EndColor)) continue;
        end(i);
        if (tag->kind == MarkupTag::Kind::Color) start = close + 1;
        i = close;
    }
    end(text.size());
    return terms;
}

PhrasePlaces FindPhrases(StringView text, bool keepsNames) {
    constexpr char16_t OBJECT = u'\uFFFC';
    String plain;
    Array<int> origins;  // where each character of `plain` stands in `text`
    for (std::size_t i = 0; i < text.size(); i++) {
        if (text[i] == u'<') {
            const std::size_t close = text.find(u'>', i);
            if (close != StringView::npos && close + 1 - i > MarkupTag::MAX_LENGTH) continue;
            const auto tag = close == StringView::npos ? std::nullopt : MarkupTag::Parse(text.substr(i, close + 1 - i));
            if (tag) {
                if (tag->kind == MarkupTag::Kind::Pictograph || tag->kind == MarkupTag::Kind::Button) {
                    plain += OBJECT;
                    origins.Add(static_cast<int>(i));
                }
                i = close;
                continue;
            }
        }
        plain += text[i];
        origins.Add(static_cast<int>(i));
    }
    Array<BreakPlace> plainPlaces(static_cast<int>(plain.size()) + 1, BreakPlace::Letters);
    const Array<int> starts = PhraseBreaks::Get().FindPhraseStarts(plain);
    for (int k = 0; k < starts.Size(); k++) {
        const std::size_t at = starts[k];
        if (at == 0 || at >= plain.size()) continue;
        const std::size_t end = k + 1 < starts.Size() ? starts[k + 1] : plain.size();
        if (IsNamesOwnSpace(plain, at)) continue;
        plainPlaces[static_cast<int>(at)] =
            ContinuesPhrase(plain, at, end) ? BreakPlace::DictionaryPhrase : BreakPlace::Phrase;
    }
    PhrasePlaces found{Array<BreakPlace>(static_cast<int>(text.size()) + 1, BreakPlace::Letters)};
    if (keepsNames) {
        Array<KeptNames::Span> names = KeptNames::Get().FindNames(plain);
        // A term in colour, as the plain text holds it.
        const auto toPlain = [&origins](int at) {
            return static_cast<int>(std::ranges::lower_bound(origins, at) - origins.begin());
        };
        for (const KeptNames::Span& term : FindColouredTerms(text)) {
            const int start = toPlain(term.start);
            names.Add({start, toPlain(term.start + term.length) - start});
        }
        const bool keepsNamesWhole = KeepNamesWhole(plain, names, plainPlaces);
        const bool keepsTitlesWhole = KeepTitlesWhole(plain, plainPlaces);
        found.keepsAny = KeepListItemsWhole(plain, plainPlaces) || keepsTitlesWhole || keepsNamesWhole;
    }
    for (int i = 0; i < Length(plain); i++) found.places[origins[i]] = plainPlaces[i];
    return found;
}

}  // namespace morvo
