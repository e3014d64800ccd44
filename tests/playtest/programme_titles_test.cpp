// The titles that the game makes of every genre and theme of the real tables, read as English builds them.

#include <algorithm>
#include <cwctype>
#include <map>
#include <set>
#include <sstream>

#include "game/screens/subwindow/kits/game.h"
#include "game/screens/subwindow/making/production.h"
#include "playtest/played_game_test.h"

namespace quendrast::playtest {
namespace {

using windows::Game;

class ProgrammeTitles : public PlayedGameTest {
protected:
    void SetUp() override { Play("scene midgame"); }

    template <class Check>
    static void ForEveryPair(Check check) {
        for (const GenruData& genru : Game().genruData_) {
            for (const ThemeData& theme : Game().themeData_) check(genru, theme);
        }
    }
};

// A title puts a theme's word where English wants a noun that stands alone, as in "All About <word>" or
// "Wacky <word>". Plurals do; so do these, which English does not count, plurals without an s, and names.
const std::set<String> STAND_ALONE_SINGULARS = {
    u"Art",    u"Big Fish",    u"Bonsai",    u"Boxing",   u"Cake",    u"Camping",  u"Climbing",  u"Comfort Food",
    u"Dance",  u"Fashion",     u"Fishing",   u"Fitness",  u"Health",  u"Homework", u"Karaoke",   u"Magic",
    u"Matcha", u"Mecha",       u"Ramen",     u"Rock",     u"Romance", u"Samurai",  u"School",    u"Shuriken",
    u"Soccer", u"Space",       u"Style",     u"Sumo",     u"Summer",  u"Sushi",    u"Swordsmen", u"Tea",
    u"Tennis", u"Time Travel", u"Townsfolk", u"Treasure", u"Trivia",  u"Tuna"};

bool IsPlural(const String& word) {
    return !STAND_ALONE_SINGULARS.contains(word) && word.ends_with(u's') && !word.ends_with(u"ss");
}

Array<String> EnglishWordsOf(const ThemeData& theme) {
    Array<String> words;
    for (const String& word : theme.namePA_) words.Add(MyFormBase::LT(word));
    return words;
}

// "Local" is an adjective, and "Spa" a thing that wants "a" or "the": neither stands alone.
TEST_F(ProgrammeTitles, GiveEveryThemeWordsThatStandAlone) {
    for (const ThemeData& theme : Game().themeData_) {
        for (const String& word : EnglishWordsOf(theme)) {
            EXPECT_TRUE(IsPlural(word) || STAND_ALONE_SINGULARS.contains(word))
                << ToUtf8(word) << " of " << ToUtf8(MyFormBase::LT(theme.name_));
        }
    }
}

// English puts a noun before another in its singular: "Game Showdown", never "Games Showdown".
TEST_F(ProgrammeTitles, PutNoPluralBeforeAnotherWord) {
    ForEveryPair([](const GenruData& genru, const ThemeData& theme) {
        for (const String& title : windows::ListProgrammeTitles(genru, theme)) {
            for (const String& word : EnglishWordsOf(theme)) {
                const std::size_t at = title.find(word + u" ");
                const bool before = at != String::npos && at + word.size() + 1 < title.size();
                EXPECT_FALSE(IsPlural(word) && before) << ToUtf8(title);
            }
        }
    });
}

// Words that say one thing, so that a title holding both says it twice: "Love and Romance", "Sing! Songs", "Music
// for Songs", "Music for Ballads", "Super Superheroes".
const std::map<String, String> SAME_SENSE = {{u"romance", u"love"}, {u"song", u"sing"},   {u"melody", u"sing"},
                                             {u"music", u"sing"},   {u"ballad", u"sing"}, {u"superhero", u"super"}};

// "Pop Star Star" and "Stock Market Market" say one word twice; a plural counts as its singular, and a title that
// opens "Go Go" says one word twice for fun.
TEST_F(ProgrammeTitles, SayNoWordTwice) {
    const auto sense = [](const String& word) {
        String bare = word;
        while (!bare.empty() && std::iswpunct(bare.back())) bare.pop_back();
        for (char16_t& letter : bare) letter = static_cast<char16_t>(std::towlower(letter));
        if (bare.ends_with(u"oes"))
            bare.resize(bare.size() - 2);
        else if (bare.ends_with(u's') && !bare.ends_with(u"ss"))
            bare.pop_back();
        const auto same = SAME_SENSE.find(bare);
        return same == SAME_SENSE.end() ? bare : same->second;
    };
    ForEveryPair([&](const GenruData& genru, const ThemeData& theme) {
        for (const String& title : windows::ListProgrammeTitles(genru, theme)) {
            std::set<String> senses;
            String previous;
            for (std::size_t start = 0; start < title.size();) {
                const std::size_t end = std::min(title.find(u' ', start), title.size());
                const String word = title.substr(start, end - start);
                const bool openingTwice = word == previous && start == previous.size() + 1;
                EXPECT_TRUE(openingTwice || senses.insert(sense(word)).second) << ToUtf8(title);
                previous = word;
                start = end + 1;
            }
        }
    });
}

// A theme's word may be one that English does not count, which no article or verb like "See" may then lead in.
TEST_F(ProgrammeTitles, LeadInNoThemeWordWithAnArticle) {
    const std::set<String> WANTS_AN_ARTICLE = {u"a", u"an", u"the", u"see", u"meet", u"visit", u"next", u"first"};
    for (const GenruData& genru : Game().genruData_) {
        for (const String& opener : genru.namePre_) {
            const String english = MyFormBase::LT(opener);
            String last = english.substr(english.rfind(u' ') + 1);
            for (char16_t& letter : last) letter = static_cast<char16_t>(std::towlower(letter));
            EXPECT_FALSE(WANTS_AN_ARTICLE.contains(last)) << ToUtf8(english);
        }
    }
}

// A title that names one person, as "Captain" does, takes a name and never a crowd: "Captain Puns" reads wrong.
TEST_F(ProgrammeTitles, NameNoCrowdAsOnePerson) {
    const std::set<String> ONE_PERSON = {u"Captain", u"Doctor", u"Professor", u"Agent", u"King", u"Queen", u"Mister"};
    ForEveryPair([&](const GenruData& genru, const ThemeData& theme) {
        for (const String& title : windows::ListProgrammeTitles(genru, theme)) {
            const std::size_t space = title.find(u' ');
            if (space == String::npos || !ONE_PERSON.contains(title.substr(0, space))) continue;
            EXPECT_FALSE(IsPlural(title.substr(space + 1))) << ToUtf8(title);
        }
    });
}

// A genre's word that follows a theme's front word ("Dinosaur <word>") must be a noun for the front word to modify;
// one that leads a theme's word ("<word> Neighbours") must be one that English puts before any noun.
TEST_F(ProgrammeTitles, JoinFrontWordsOnlyToNouns) {
    const std::set<String> NO_NOUN = {u"Live", u"Tonight", u"Today", u"Now", u"Again", u"Forever", u"Alive"};
    const std::set<String> NO_MODIFIER = {u"Melody", u"Harmony", u"Rhythm", u"Song"};
    for (const GenruData& genru : Game().genruData_) {
        for (const String& closer : genru.nameAft_)
            EXPECT_FALSE(NO_NOUN.contains(MyFormBase::LT(closer))) << ToUtf8(MyFormBase::LT(closer));
        for (const String& opener : genru.namePre_)
            EXPECT_FALSE(NO_MODIFIER.contains(MyFormBase::LT(opener))) << ToUtf8(MyFormBase::LT(opener));
    }
}

// What vanishes or goes missing is a thing, never an activity: "Vanished Camping" reads wrong.
TEST_F(ProgrammeTitles, LetNoActivityVanish) {
    const std::set<String> WANTS_A_THING = {u"Vanished", u"Missing", u"Lost", u"Stolen"};
    ForEveryPair([&](const GenruData& genru, const ThemeData& theme) {
        for (const String& title : windows::ListProgrammeTitles(genru, theme)) {
            const std::size_t space = title.find(u' ');
            const bool leadsAThing = space != String::npos && WANTS_A_THING.contains(title.substr(0, space));
            EXPECT_FALSE(leadsAThing && title.ends_with(u"ing")) << ToUtf8(title);
        }
    });
}

// Every word of a theme ends some title of the theme, so that the checks above meet them all; with a genre whose parts
// take none of the word's kinds it makes none.
TEST_F(ProgrammeTitles, MakeTitlesOfEveryThemesWords) {
    int titles = 0;
    for (const ThemeData& theme : Game().themeData_) {
        std::set<String> ended;
        for (const GenruData& genru : Game().genruData_) {
            const Array<String> made = windows::ListProgrammeTitles(genru, theme);
            titles += made.Size();
            for (const String& word : EnglishWordsOf(theme)) {
                if (std::ranges::any_of(made, [&](const String& title) { return title.ends_with(word); }))
                    ended.insert(word);
            }
        }
        for (const String& word : EnglishWordsOf(theme)) EXPECT_TRUE(ended.contains(word)) << ToUtf8(word);
    }
    EXPECT_GT(titles, Game().genruData_.Size() * Game().themeData_.Size() * 8);
}

// Two fragments go together where their kinds share one, and one without kinds goes with all: the game makes no
// title of others, in either order or in a phrase, and draws among all of those that do.
TEST_F(ProgrammeTitles, PairOnlyFragmentsWhoseKindsGoTogether) {
    constexpr int PERSON = 1, FOOD = 16;
    GenruData& genru = *Game().genruData_[0];
    ThemeData& theme = *Game().themeData_[0];
    genru.namePre_ = {u"Cook-Off:", u"Tonight's"};
    genru.kindsPre_ = {FOOD};
    genru.nameAft_ = {u"Portrait"};
    genru.kindsAft_ = {PERSON};
    genru.namePA_ = {};
    genru.nameHasamu_ = {u"Cooking with <0>"};
    genru.kindsHasamu_ = {FOOD};
    theme.namePre_ = {u"Ninja", u"Sushi"};
    theme.kindsPre_ = {PERSON, FOOD};
    theme.namePA_ = {u"Ninjas", u"Sushi"};
    theme.kindsPA_ = {PERSON, FOOD};
    theme.nameAft_ = {};
    theme.nameHasamu_ = {};

    const std::set<String> fitting = {u"Cooking with Sushi", u"Cook-Off: Sushi", u"Tonight's Ninjas",
                                      u"Tonight's Sushi", u"Ninja Portrait"};
    const Array<String> listed = windows::ListProgrammeTitles(genru, theme);
    EXPECT_EQ(std::set<String>(listed.begin(), listed.end()), fitting);
    std::set<String> made;
    for (int k = 0; k < 300; k++) made.insert(windows::MakeProgrammeTitle(genru, theme));
    EXPECT_EQ(made, fitting);
}

// The titles that a reader counts: made as the game makes them, for pairs drawn at random, the same for one seed.
class RandomProgrammeTitles : public PlayedGameTest {};

TEST_F(RandomProgrammeTitles, AreTheSameForOneSeed) {
    Play("scene midgame\ntitles 300 7\ntitles 300 7\ntitles 300 8");
    std::vector<std::string> lines;
    std::istringstream printed(out_.str());
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 900u);
    const std::vector<std::string> first(lines.begin(), lines.begin() + 300);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), lines.begin() + 300));
    EXPECT_FALSE(std::equal(first.begin(), first.end(), lines.begin() + 600));

    std::set<std::string> made;
    for (const GenruData& genru : Game().genruData_) {
        for (const ThemeData& theme : Game().themeData_) {
            const std::string pair =
                "  (" + ToUtf8(MyFormBase::LT(genru.name_)) + ", " + ToUtf8(MyFormBase::LT(theme.name_)) + ")";
            for (const String& title : windows::ListProgrammeTitles(genru, theme)) made.insert(ToUtf8(title) + pair);
        }
    }
    for (std::size_t k = 0; k < first.size(); k++) {
        const std::string number = std::to_string(k + 1) + ". ";
        ASSERT_TRUE(first[k].starts_with(number)) << first[k];
        EXPECT_TRUE(made.contains(first[k].substr(number.size()))) << first[k];
    }
}

class ProgrammeTitlesInJapanese : public PlayedGameTest {
protected:
    ProgrammeTitlesInJapanese() : PlayedGameTest("ja_JP") {}
    void SetUp() override { Play("scene midgame"); }
};

bool IsKanji(char16_t letter) { return letter >= u'\u4e00' && letter <= u'\u9fff'; }
bool IsKatakana(char16_t letter) { return (letter >= u'\u30a1' && letter <= u'\u30fa') || letter == u'\u30fc'; }

// The words that a text holds: each two kanji side by side, as a word of kanji is often made of such, and each whole
// run of katakana.
std::set<String> WordsIn(const String& text) {
    std::set<String> words;
    for (std::size_t at = 0; at + 1 < text.size(); at++) {
        if (IsKanji(text[at]) && IsKanji(text[at + 1])) words.insert(text.substr(at, 2));
    }
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        while (end < text.size() && IsKatakana(text[end])) end++;
        if (end - at >= 2) words.insert(text.substr(at, end - at));
        at = std::max(end, at + 1);
    }
    return words;
}

// A genre's part and a theme's word that share a word say it twice in their title: 「特売特売」, 「世界の世界飯」.
TEST_F(ProgrammeTitlesInJapanese, SayNoWordTwice) {
    for (const GenruData& genru : Game().genruData_) {
        for (const ThemeData& theme : Game().themeData_) {
            for (const Array<String>* genreParts :
                 {&genru.namePre_, &genru.nameAft_, &genru.namePA_, &genru.nameHasamu_}) {
                for (const String& part : *genreParts) {
                    const std::set<String> partsWords = WordsIn(MyFormBase::LT(part));
                    for (const String& word : theme.namePA_) {
                        for (const String& inWord : WordsIn(MyFormBase::LT(word)))
                            EXPECT_FALSE(partsWords.contains(inWord)) << ToUtf8(part) << " and " << ToUtf8(word);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace quendrast::playtest
