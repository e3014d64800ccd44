#include "desktop/services/folders.h"
#include "edited_content.h"
#include "pack/art/statement.h"
#include "pack/data/database.h"

namespace quendrast::pack {
namespace {

std::vector<std::string> EnglishWords(const Record& record, const std::string& column) {
    const auto cell = record.cells.find(column);
    return cell == record.cells.end() ? std::vector<std::string>() : SplitList(cell->second.english, '&');
}

std::vector<std::string> Either(std::vector<std::string> words, const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// What an English title may put first and last of a genre or theme: its front words stand in for its words in front.
std::vector<std::string> Fronts(const Record& topic) {
    const std::vector<std::string> front = EnglishWords(topic, "openers");
    return front.empty() ? EnglishWords(topic, "words") : front;
}

std::vector<std::string> Backs(const Record& topic) {
    return Either(EnglishWords(topic, "words"), EnglishWords(topic, "closers"));
}

// A plural noun that would modify the next word, judged by its last word: "Robots", "UFOs" and "Pop Stars" are;
// "Fitness", "Tennis" and "Shogun's" are not, nor is a front that stands apart, such as "Oops!" or "Quiz Me:".
bool IsPlural(const std::string& words) {
    const std::string last = words.substr(words.rfind(' ') == std::string::npos ? 0 : words.rfind(' ') + 1);
    if (last.size() < 3 || last.back() != 's' || last.ends_with("'s")) return false;
    static const std::set<std::string> SINGULAR = {"News", "Athletics", "Gymnastics", "Physics", "Politics"};
    return !last.ends_with("ss") && !last.ends_with("us") && !last.ends_with("is") && !SINGULAR.contains(last);
}

// Every two-word title that English can make of each genre and theme, in either order: none has a plural noun in
// front, where English wants the noun as a modifier ("Robot Lounge", not "Robots Lounge").
TEST(Titles, PutNoPluralNounInFront) {
    EXPECT_TRUE(IsPlural("Pop Stars") && IsPlural("UFOs") && !IsPlural("Fitness") && !IsPlural("Shogun's") &&
                !IsPlural("Oops!"));

    const desktop::TemporaryFolder cache;
    Project project(QUENDRAST_SOURCE_DIR, cache.GetPath());
    const Database database(project);
    const auto& genres = database.GetTable("genre").records;
    const auto& themes = database.GetTable("theme").records;
    ASSERT_FALSE(genres.empty());
    ASSERT_FALSE(themes.empty());

    int titles = 0;
    std::vector<std::string> plural;
    for (const Record& genre : genres) {
        for (const Record& theme : themes) {
            std::set<std::string> made;
            for (const auto& [first, second] : {std::pair(&genre, &theme), std::pair(&theme, &genre)}) {
                for (const std::string& front : Fronts(*first)) {
                    for (const std::string& back : Backs(*second)) {
                        if (!made.insert(front + " " + back).second) continue;
                        if (IsPlural(front)) plural.push_back(front + " " + back);
                    }
                }
            }
            titles += static_cast<int>(made.size());
        }
    }
    EXPECT_GT(titles, genres.size() * themes.size());
    EXPECT_THAT(plural, testing::IsEmpty()) << plural.size() << " of " << titles << " titles";
}

// The tables give each word of a title its kinds, and every genre and theme make titles whose words' kinds go together:
// the real ones do, and each edit below breaks that.
TEST(Titles, PairWordsWhoseKindsGoTogether) {
    const std::vector<Rule> titleRules = {CheckTitles};
    EXPECT_THAT(ComplaintsAfter({"tables/programmes/genres.toml", "", ""}, titleRules), testing::IsEmpty());

    const std::string cooking =
        "opener_kinds = [\"food\", \"food\"]\n"
        "closers = [[\"食堂\", \"Diner\"], [\"キッチン\", \"Kitchen\"]]\n"
        "closer_kinds = [\"person+place+food\", \"any\"]";
    const std::string foodOnly =
        "opener_kinds = [\"food\", \"food\"]\n"
        "closers = [[\"食堂\", \"Diner\"], [\"キッチン\", \"Kitchen\"]]\n"
        "closer_kinds = [\"food\", \"food\"]";
    const std::string sushi =
        "words = [[\"寿司\", \"Sushi\"], [\"大トロ\", \"Tuna\"]]\nword_kinds = [\"food\", \"food\"]";
    const struct {
        Edit edit;
        std::string complaint;
    } cases[] = {
        // A cooking show that takes food alone has nothing to say of pets, in either order or language.
        {{"tables/programmes/genres.toml", cooking, foodOnly},
         "genre.cooking and theme.pets make no Japanese title whose words' kinds go together"},
        {{"tables/programmes/genres.toml", cooking, foodOnly},
         "genre.cooking and theme.pets make no English title whose words' kinds go together"},
        {{"tables/programmes/themes.toml", sushi, sushi.substr(0, sushi.rfind(',')) + "]"},
         "theme.sushi gives 1 word_kinds for its 2 Japanese words"},
        {{"tables/programmes/themes.toml", sushi, sushi.substr(0, sushi.rfind(',')) + ", 0]"},
         "theme.sushi word_kinds has an entry of no kind"},
        // The English front words of a theme are its own list, with kinds of their own.
        {{"tables/programmes/themes.toml", "opener_kinds = [\"animal\", \"animal\"]", "opener_kinds = [\"animal\"]"},
         "theme.pets gives 1 opener_kinds for its 2 English openers"},
    };
    for (const auto& [edit, complaint] : cases) {
        EXPECT_THAT(ComplaintsAfter(edit, titleRules), testing::Contains(testing::HasSubstr(complaint))) << edit.to;
    }
}

// The kinds of the English text `text` among a record's openers, closers, words and frames; none where it has no such
// text.
int KindsOf(const Record& record, const std::string& text) {
    for (const auto& [texts, kinds] : {std::pair("openers", "opener_kinds"), std::pair("closers", "closer_kinds"),
                                       std::pair("words", "word_kinds"), std::pair("frames", "frame_kinds")}) {
        const std::vector<std::string> words = EnglishWords(record, texts);
        const auto at = std::ranges::find(words, text);
        if (at == words.end()) continue;
        const std::vector<int> all = record.cells.contains(kinds) ? record.Ints(kinds) : std::vector<int>();
        const auto index = static_cast<std::size_t>(at - words.begin());
        return index < all.size() ? all[index] : ~0;
    }
    return 0;
}

// Parts of a genre that read well only beside some kinds of word, each with a theme's word that is none of them: a
// portrait is of a person, a star rating is for food, and one cannot buy ruins nor spend a day on a palace.
TEST(Titles, KeepPartsFromWordsThatTheyDoNotFit) {
    const desktop::TemporaryFolder cache;
    Project project(QUENDRAST_SOURCE_DIR, cache.GetPath());
    const Database database(project);
    const Table& genres = database.GetTable("genre");
    const Table& themes = database.GetTable("theme");

    const struct {
        const char* genre;
        const char* part;
        const char* theme;
        const char* word;
    } cases[] = {
        {"documentary", "Portrait", "aliens", "UFO"},
        {"documentary", "Portrait", "space", "Galaxy"},
        {"documentary", "Portrait", "beach", "Beach"},
        {"documentary", "Portrait", "elections", "Election"},
        {"cooking", "Three-Star", "tennis", "Tennis"},
        {"cooking", "Three-Star", "health", "Fitness"},
        {"cooking", "Three-Star", "ninjas", "Shuriken"},
        {"cooking", "Cook-Off:", "school", "School"},
        {"cooking", "Cook-Off:", "heroes", "Rangers"},
        {"shopping", "Shop at Home:", "stocks", "Millions"},
        {"shopping", "Shop at Home:", "ruins", "Ruins"},
        {"shopping", "Shop at Home:", "samurai", "Swordsmen"},
        {"shopping", "Two-for-One <0>", "songs", "Karaoke"},
        {"shopping", "Two-for-One <0>", "elections", "Candidates"},
        {"action", "Mighty", "time_travel", "Time Warps"},
        {"action", "Mighty", "ocean", "Deep Waters"},
        {"history_drama", "Shogun's", "time_travel", "Time Warps"},
        {"reality", "Unscripted", "beach", "Beaches"},
        {"sports", "Go for Gold:", "ruins", "Ruins"},
        {"travel", "Local", "space", "Space"},
        {"sports", "Extreme", "elections", "Elections"},
        {"telethon", "All-Day <0>", "palaces", "Palaces"},
        {"telethon", "All-Day <0>", "fashion", "Style"},
        {"science", "Testing <0>", "beach", "Summer"},
        {"reality", "Living with", "health", "Health"},
        {"music", "Music for", "trivia", "Trivia"},
        {"comedy", "Follies", "jokes", "Gag"},
    };
    for (const auto& [genreName, part, themeName, word] : cases) {
        const Record* genre = genres.Find(genreName);
        const Record* theme = themes.Find(themeName);
        ASSERT_TRUE(genre && theme) << genreName << " " << themeName;
        const int partKinds = KindsOf(*genre, part), wordKinds = KindsOf(*theme, word);
        ASSERT_NE(partKinds, 0) << genreName << " has no " << part;
        ASSERT_NE(wordKinds, 0) << themeName << " has no " << word;
        EXPECT_EQ(partKinds & wordKinds, 0) << part << " goes with " << word;
    }
}

}  // namespace
}  // namespace quendrast::pack
