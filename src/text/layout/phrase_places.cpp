// Where a Japanese text's lines may break: between the phrases that the dictionary finds, told apart by how firmly
// they part the text, with the names and titles that a line keeps whole.

#include "text/layout/phrase_places.h"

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

// Whether a dictionary's phrase that begins at `at` of `plain` and runs to `end` is no phrase of its own to a reader.
// Kanji and katakana side by side are one word, as the names that the game puts together (密林ラン, アイデア賞)
// are; a few kana after a word are its ending (ください, 受賞しました).
bool ContinuesPhrase(StringView plain, std::size_t at, std::size_t end) {
    constexpr int MOST_ENDING_LETTERS = 4;
    const Script before = ScriptOf(plain[at - 1]);
    const Script after = ScriptOf(plain[at]);
    if (IsWordLetter(before) && IsWordLetter(after)) return true;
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
bool KeepNamesWhole(StringView plain, Array<BreakPlace>& places) {
    bool kept = false;
    for (const KeptNames::Span& name : KeptNames::Get().FindNames(plain)) {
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

}  // namespace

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
        const bool keepsNamesWhole = KeepNamesWhole(plain, plainPlaces);
        found.keepsAny = KeepTitlesWhole(plain, plainPlaces) || keepsNamesWhole;
    }
    for (int i = 0; i < Length(plain); i++) found.places[origins[i]] = plainPlaces[i];
    return found;
}

}  // namespace morvo
