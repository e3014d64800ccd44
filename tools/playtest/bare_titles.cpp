/*
 * Looks for programme titles in the texts that were drawn and reports a text once, however many
 * titles stand bare in it. A title counts as bare where other Japanese words share its text and 『』
 * do not enclose it directly. Positions and lengths are in UTF-16 units.
 */
#include "playtest/bare_titles.h"

#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast::playtest {
namespace {

// A title of one letter would be found wherever its letter stands.
constexpr std::size_t SHORTEST_TITLE = 2;

// Kana, half-width katakana and the common kanji count. Digits, Latin letters, punctuation and the
// full-width long vowel mark do not, so a title followed by a number still stands alone.
bool IsJapaneseWord(char16_t c) {
    return (c >= u'ぁ' && c <= u'ゖ') || (c >= u'ァ' && c <= u'ヺ') || (c >= u'ｦ' && c <= u'ﾝ') ||
           (c >= 0x4E00 && c <= 0x9FFF);
}

// Whether the text holds words of its own beside the title that stands at `at`.
bool HasOwnWords(const std::u16string& text, std::size_t at, std::size_t length) {
    for (std::size_t i = 0; i < text.size(); i++) {
        if ((i < at || i >= at + length) && IsJapaneseWord(text[i])) return true;
    }
    return false;
}

// Both brackets have to touch the title; a title at either end of the text has no room for one.
bool IsBracketed(const std::u16string& text, std::size_t at, std::size_t length) {
    return at > 0 && text[at - 1] == u'『' && at + length < text.size() && text[at + length] == u'』';
}

}  // namespace

std::vector<TextFault> FindBareTitles(const std::vector<morvo::desktop::DrawnText>& texts,
                                      const std::vector<std::u16string>& titles) {
    std::vector<TextFault> faults;
    for (const morvo::desktop::DrawnText& text : texts) {
        const bool bare = std::ranges::any_of(titles, [&](const std::u16string& title) {
            if (title.size() < SHORTEST_TITLE) return false;
            // The search goes on after a bracketed title, since the same one may stand bare
            // further along.
            for (std::size_t at = text.text.find(title); at != std::u16string::npos;
                 at = text.text.find(title, at + 1)) {
                if (HasOwnWords(text.text, at, title.size()) && !IsBracketed(text.text, at, title.size())) return true;
            }
            return false;
        });
        if (bare) faults.push_back({.kind = TextFault::Kind::BareTitle, .text = text});
    }
    return faults;
}

std::vector<std::u16string> ListStationTitles() {
    const AppData& game = AppData::GetInstance();
    std::vector<std::u16string> titles;
    // There may be no programme in the making, and then the pointer is null.
    if (game.bangumi_) titles.push_back(game.bangumi_->name_);
    for (const Ref<Bangumi>& programme : game.bangumiList_) titles.push_back(programme->name_);
    return titles;
}

}  // namespace quendrast::playtest
