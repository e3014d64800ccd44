/*
 * Reads the TOML sources and ties whatever is wrong in them to a file and line. A syntax error
 * goes into the project's problems and the work carries on without that file, whereas the typed
 * readers and the text checks throw a SourceError through Fail, so their callers have no result to
 * test. Pointers and references returned from here lead into the parsed tables, which must outlive
 * them.
 */
#include "pack/data/toml_source.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace quendrast::pack {

namespace {

std::optional<toml::table> Parse(Project& project, const std::string& file) {
    try {
        // The name given here is what PlaceOf later finds in each node of the table.
        return toml::parse(project.ReadText(file), std::string(file));
    } catch (const toml::parse_error& error) {
        project.problems.Add({file, static_cast<int>(error.source().begin.line)}, std::string(error.description()));
        return std::nullopt;
    }
}

}  // namespace

std::vector<toml::table> ReadTomlFolder(Project& project, const std::string& folder) {
    std::vector<toml::table> files;
    for (const std::string& file : project.ListFiles(folder, ".toml")) {
        if (auto table = Parse(project, file)) files.push_back(std::move(*table));
    }
    return files;
}

bool EveryTomlFileParses(Project& project) {
    // The search stops at the first failure, so later files are not even read.
    return std::ranges::all_of(project.ListFiles("content", ".toml"),
                               [&](const std::string& file) { return Parse(project, file).has_value(); });
}

Place PlaceOf(const toml::node& node) {
    return {node.source().path ? *node.source().path : "", static_cast<int>(node.source().begin.line)};
}

void Fail(const toml::node& node, const std::string& message) { throw SourceError(PlaceOf(node), message); }

std::vector<std::pair<std::string, const toml::node*>> InWrittenOrder(const toml::node& table) {
    if (!table.is_table()) Fail(table, "a table is expected here");
    std::vector<std::pair<std::string, const toml::node*>> entries;
    for (const auto& [key, node] : *table.as_table()) entries.emplace_back(key.str(), &node);
    // The library keeps a table sorted by key, so the written order has to be won back from the
    // source positions.
    std::ranges::stable_sort(
        entries, [](const auto& a, const auto& b) { return a.second->source().begin < b.second->source().begin; });
    return entries;
}

const std::string& AsText(const toml::node& node) {
    if (!node.is_string()) Fail(node, "a text is expected here");
    return node.as_string()->get();
}

const toml::array& AsList(const toml::node& node) {
    if (!node.is_array()) Fail(node, "a list is expected here");
    return *node.as_array();
}

std::vector<const toml::node*> ElementsOf(const toml::node* list) {
    std::vector<const toml::node*> elements;
    if (!list) return elements;
    for (const toml::node& element : AsList(*list)) elements.push_back(&element);
    return elements;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

// The whole text must be one number that fits an int: "-3" gives -3, while an empty text, "+3", "
// 3", "12a" and a number too large give nothing.
std::optional<int> ParseWhole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

bool HoldsJapanese(std::string_view utf8) {
    return std::ranges::any_of(FromUtf8(utf8), [](char16_t c) {
        // Counts kana, the main block of ideographs and half-width katakana. Full-width digits or
        // punctuation alone do not make a text Japanese.
        return (c >= u'ぁ' && c <= u'ヺ') || (c >= 0x4E00 && c <= 0x9FFF) || (c >= u'ｦ' && c <= u'ﾝ');
    });
}

std::set<std::string> PlaceholdersIn(std::string_view text) {
    constexpr auto IS_NAME = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
    std::set<std::string> found;
    // The search goes on just behind the opening bracket, not behind the closing one, so a stray
    // bracket in front of a placeholder does not hide it.
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        // Colour tags fall out here, since neither the equals sign nor the slash belongs to a
        // name.
        if (!name.empty() && name != "br" && std::ranges::all_of(name, IS_NAME))
            found.emplace(text.substr(open, close - open + 1));
    }
    return found;
}

void CheckColourTags(std::string_view text, const toml::node& where) {
    constexpr std::string_view OPEN = "<co=", CLOSE = "</co>";
    // The number of tags open at this point of the text. It may not drop below zero on the way, so
    // a closing tag ahead of its opening one fails although their totals agree.
    int open = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (text.substr(at).starts_with(OPEN)) {
            open++;
        } else if (text.substr(at).starts_with(CLOSE) && --open < 0) {
            Fail(where, "a </co> closes no <co=...>: " + std::string(text));
        }
    }
    if (open > 0) Fail(where, "a <co=...> is never closed with </co>: " + std::string(text));
}

void CheckPlaceholders(std::string_view japanese, const toml::node& english) {
    CheckPlaceholders(PlaceholdersIn(japanese), PlaceholdersIn(AsText(english)), english);
}

void CheckPlaceholders(const std::set<std::string>& inJapanese, const std::set<std::string>& inEnglish,
                       const toml::node& english) {
    // Runs once in each direction, because a mark may be missing on either side. Sets are
    // compared, so how often or in what order a language uses a mark does not matter.
    for (const auto& [have, lack, language] :
         {std::tuple{&inJapanese, &inEnglish, "English"}, std::tuple{&inEnglish, &inJapanese, "Japanese"}}) {
        for (const std::string& mark : *have) {
            if (!lack->contains(mark)) Fail(english, "the " + std::string(language) + " lacks the other's " + mark);
        }
    }
}

}  // namespace quendrast::pack
