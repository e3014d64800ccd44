/*
 * Fits names into texts so that no name gets a second honorific and Japanese sentences show names
 * without the space between their halves. NameText and WithoutSecondHonorifics both ask
 * EndsInHonorific about the translated name and then cut さん from the text, never from the name.
 */
#include "game/data/people/honorifics.h"

#include "core/text/matched_text.h"
#include "core/text/string_util.h"
#include "text/language.h"

namespace quendrast {
namespace {

constexpr StringView NAME_AND_HONORIFIC = u"<0>さん";
constexpr StringView NAME = u"<0>";

// The long vowel mark ー lies outside the range ァ to ヺ, so it is tested by itself.
bool IsKatakana(char16_t c) { return (c >= u'ァ' && c <= u'ヺ') || c == u'ー'; }
bool IsJapaneseLetter(char16_t c) {
    return IsKatakana(c) || (c >= u'ぁ' && c <= u'ゖ') || (c >= 0x4E00 && c <= 0x9FFF) || c == u'々';
}

}  // namespace

bool EndsInHonorific(StringView name) {
    // Titles that stand in place of さん count too: nobody says 卿さん or 夫人さん.
    constexpr MatchedText HONORIFICS[] = {u"さん"_matched, u"くん"_matched, u"君"_matched,   u"ちゃん"_matched,
                                          u"様"_matched,   u"さま"_matched, u"殿"_matched,   u"氏"_matched,
                                          u"先生"_matched, u"卿"_matched,   u"夫人"_matched, u"博士"_matched,
                                          u"教授"_matched, u"伯爵"_matched, u"姫"_matched};
    return std::ranges::any_of(HONORIFICS, [name](MatchedText honorific) { return honorific.IsSuffixOf(name); });
}

String NameText(const String& text, const String& name) {
    String pattern = Language::TranslateText(text);
    if (EndsInHonorific(Language::TranslateText(name))) {
        // This has to happen while "<0>" is still in the pattern, as the placeholder marks which
        // さん belongs to the name.
        pattern = StringUtil::Replace(pattern, NAME_AND_HONORIFIC, NAME);
    }
    return StringUtil::Replace(pattern, name);
}

String WithoutSecondHonorifics(String text, const String& args) {
    constexpr MatchedText HONORIFIC = u"さん"_matched;
    constexpr StringView CLOSE_COLOUR = u"</co>";
    int number = 0;
    for (const String& argument : StringUtil::Split(args, u"\t", false, false, false)) {
        // The number goes up for each argument, also for those skipped below, so that it stays in
        // step with the placeholders.
        const String placeholder = Concat(u"<", number++, u">");
        if (!EndsInHonorific(Language::TranslateText(argument))) continue;
        // Only text behind the placeholder is erased, so `at` stays valid and the search can go on
        // one character later.
        for (std::size_t at = text.find(placeholder); at != String::npos; at = text.find(placeholder, at + 1)) {
            std::size_t after = at + placeholder.size();
            if (StringView(text).substr(after).starts_with(CLOSE_COLOUR)) after += CLOSE_COLOUR.size();
            if (HONORIFIC.IsPrefixOf(StringView(text).substr(after))) text.erase(after, HONORIFIC.Size());
        }
    }
    return text;
}

String NameInSentence(const String& name) { return Language::Japanese() ? NameAsJapaneseSentencesSetIt(name) : name; }

String NameAsJapaneseSentencesSetIt(const String& name) {
    String shown;
    for (std::size_t at = 0; at < name.size(); at++) {
        // The space goes if either neighbour is a Japanese letter, so "John Smith" keeps it. The
        // position tests come first and keep the neighbours within the name; a space at either end
        // stays.
        const bool between = name[at] == u' ' && at > 0 && at + 1 < name.size() && name[at + 1] != u' ' &&
                             (IsJapaneseLetter(name[at - 1]) || IsJapaneseLetter(name[at + 1]));
        if (!between)
            shown += name[at];
        else if (IsKatakana(name[at - 1]) && IsKatakana(name[at + 1]))
            shown += u'・';
    }
    return shown;
}

}  // namespace quendrast
