// The words that programmes' titles are made of: each has its kinds, and every genre and theme make titles whose
// words go together. Read from the tables as they stand, apart from the game's own choosing.
#include "pack/rules/rules.h"

namespace quendrast::pack {
namespace {

// A title's parts, each with its kinds column.
struct Part {
    std::string texts;
    std::string kinds;
};
const std::vector<Part> PARTS = {
    {"openers", "opener_kinds"}, {"closers", "closer_kinds"}, {"words", "word_kinds"}, {"frames", "frame_kinds"}};

// A part's texts in one language, with the kinds of each.
struct Words {
    std::vector<std::string> texts;
    std::vector<int> kinds;
};

std::vector<std::string> TextsIn(const Record& record, const std::string& column, Tongue tongue) {
    const auto cell = record.cells.find(column);
    return cell == record.cells.end() ? std::vector<std::string>() : SplitList(cell->second.In(tongue), '&');
}

Words WordsOf(const Record& record, const Part& part, Tongue tongue) {
    return {TextsIn(record, part.texts, tongue),
            record.cells.contains(part.kinds) ? record.Ints(part.kinds) : std::vector<int>()};
}

std::string NameOf(const std::string& table, const Record& record) { return table + "." + record.name; }

const char* NameOf(Tongue tongue) { return tongue == Tongue::Japanese ? "Japanese" : "English"; }

// Every text has kinds of its own, and each kind is one that goes with some word.
void CheckKindsGiven(const std::string& table, const Record& record, Problems& problems) {
    for (const Part& part : PARTS) {
        for (const Tongue tongue : {Tongue::Japanese, Tongue::English}) {
            const Words words = WordsOf(record, part, tongue);
            if (words.texts.empty() || words.texts.size() == words.kinds.size()) continue;
            problems.Add(record.GetPlace(), NameOf(table, record) + " gives " + std::to_string(words.kinds.size()) +
                                                " " + part.kinds + " for its " + std::to_string(words.texts.size()) +
                                                " " + NameOf(tongue) + " " + part.texts);
        }
        if (!record.cells.contains(part.kinds)) continue;
        const std::vector<int> kinds = record.Ints(part.kinds);
        if (std::ranges::find(kinds, 0) != kinds.end())
            problems.Add(record.GetPlace(), NameOf(table, record) + " " + part.kinds + " has an entry of no kind");
    }
}

// What a title may put first and last of a genre or theme. English puts a topic's own front words, where it has
// them, in place of its words in front.
std::vector<Words> Fronts(const Record& topic, Tongue tongue) {
    const Words openers = WordsOf(topic, PARTS[0], tongue), words = WordsOf(topic, PARTS[2], tongue);
    if (tongue == Tongue::English && !openers.texts.empty()) return {openers};
    return {openers, words};
}

std::vector<Words> Backs(const Record& topic, Tongue tongue) {
    return {WordsOf(topic, PARTS[2], tongue), WordsOf(topic, PARTS[1], tongue)};
}

// A kind that a list leaves out is any.
int KindsAt(const Words& words, std::size_t at) { return at < words.kinds.size() ? words.kinds[at] : ~0; }

// The two-word titles of the first before the second, each with whether its words go together.
std::vector<std::pair<std::string, bool>> TitlesOf(const Record& first, const Record& second, Tongue tongue) {
    std::vector<std::pair<std::string, bool>> titles;
    for (const Words& fronts : Fronts(first, tongue)) {
        for (const Words& backs : Backs(second, tongue)) {
            for (std::size_t f = 0; f < fronts.texts.size(); f++) {
                for (std::size_t b = 0; b < backs.texts.size(); b++) {
                    const std::string title = fronts.texts[f] + (tongue == Tongue::English ? " " : "") + backs.texts[b];
                    titles.emplace_back(title, (KindsAt(fronts, f) & KindsAt(backs, b)) != 0);
                }
            }
        }
    }
    return titles;
}

// A genre and a theme whose words go together in no title would have the game pair words whose kinds clash.
void CheckPairs(const Table& genres, const Table& themes, Problems& problems) {
    for (const Record& genre : genres.records) {
        for (const Record& theme : themes.records) {
            for (const Tongue tongue : {Tongue::Japanese, Tongue::English}) {
                std::vector<std::pair<std::string, bool>> titles = TitlesOf(genre, theme, tongue);
                std::ranges::move(TitlesOf(theme, genre, tongue), std::back_inserter(titles));
                if (titles.empty() || std::ranges::any_of(titles, [](const auto& title) { return title.second; }))
                    continue;
                problems.Add(theme.GetPlace(), NameOf("genre", genre) + " and " + NameOf("theme", theme) + " make no " +
                                                   NameOf(tongue) + " title whose words' kinds go together, such as " +
                                                   titles.front().first);
            }
        }
    }
}

}  // namespace

void CheckTitles(const GameData& game, Problems& problems) {
    const Table& genres = game.database.GetTable("genre");
    const Table& themes = game.database.GetTable("theme");
    for (const Record& genre : genres.records) CheckKindsGiven("genre", genre, problems);
    for (const Record& theme : themes.records) CheckKindsGiven("theme", theme, problems);
    CheckPairs(genres, themes, problems);
}

}  // namespace quendrast::pack
