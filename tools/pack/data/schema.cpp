/*
 * Reads content/schema, which says how tables, enums and script verbs are written, into the maps
 * that the Database works from. The constructor loads the script constants first, because ReadVerb
 * turns the first word of an action or condition into its code. It then hands each definition to
 * `add`, which picks the reader by kind and rejects a second definition of the same name.
 */
#include "pack/data/schema.h"

namespace quendrast::pack {
namespace {

const std::string SCRIPT_CODES = "src/game/data/script_codes.h";

// "name form [keys] [names] [xLENGTH] [= fallback]"
Column ReadColumn(const toml::node& node) {
    const std::string& text = AsText(node);
    // The first '=' ends the column's words, so a fallback may itself hold spaces and further '='
    // signs.
    const auto equals = text.find('=');
    std::vector<std::string> words = SplitWords(text.substr(0, equals));
    Column column;
    // A bare '=' gives an empty fallback, which differs from none: without a fallback, a record
    // that leaves the column out is an error.
    if (equals != std::string::npos)
        column.fallback = text.substr(std::min(text.find_first_not_of(' ', equals + 1), text.size()));
    // The length goes first, so the remaining words can be read by position: "a b c x8 = 0" has
    // the length 8 and the names c. A last word such as "xyz" has no number after its x and stays
    // a word.
    if (words.size() > 2 && words.back()[0] == 'x' && ParseWhole(words.back().substr(1))) {
        column.length = *ParseWhole(words.back().substr(1));
        words.pop_back();
    }
    if (words.size() < 2) Fail(node, "a column is its name and its form");
    // Optional words that were not written become empty.
    words.resize(4);
    column.name = words[0];
    column.form = words[1];
    column.keys = column.form == "by" ? words[2] : "";
    // In a "by" column the keys take the third word and push the names to the fourth.
    column.names = words[column.form == "by" ? 3 : 2];
    return column;
}

TableSchema ReadTable(const Project& project, const std::string& name, const toml::node& node) {
    const toml::node_view<const toml::node> source(node);
    TableSchema table{name, PlaceOf(node), source["file"].value_or(name + ".txt")};
    for (const toml::node* column : ElementsOf(source["columns"].node())) table.columns.push_back(ReadColumn(*column));
    // One character is used, and at(0) throws on an empty separator.
    table.separator = source["separator"].value_or(std::string("\n")).at(0);
    // Without an id column, a record is known by its position.
    table.dense = source["dense"].value_or(std::ranges::count(table.columns, "id", &Column::form) == 0);
    table.firstFreeId = source["first_free_id"].value_or(0);
    table.limit = source["limit"].value_or(INT32_MAX);
    if (source["constants"]) {
        table.constants =
            project.ReadConstants(source["constants"][0].value_or(""), source["constants"][1].value_or(""));
    }
    // Constants and fixed_ids together form the ids that AssignIds keeps free of other records and
    // expects to find.
    for (const auto& [constant, id] : table.constants) table.fixedIds.insert(id);
    for (const toml::node* id : ElementsOf(source["fixed_ids"].node())) table.fixedIds.insert(id->value_or(0));
    return table;
}

// "SCR_TALK talk strtbl..." or "SCR_MONEY int report?"
Verb ReadVerb(const toml::node& node, const std::map<std::string, int>& codes) {
    const std::vector<std::string> words = SplitWords(AsText(node));
    if (words.empty() || !codes.contains(words[0])) Fail(node, "a verb begins with a constant of " + SCRIPT_CODES);
    Verb verb{codes.at(words[0])};
    for (const std::string& word : std::span(words).subspan(1)) {
        // Set anew for each word, so the last one decides whether the verb is open. "SCR_TALK talk
        // strtbl..." is open and requires 1 argument; "SCR_MONEY int report?" is not open and
        // requires 1 as well.
        verb.open = word.ends_with("...");
        verb.required += !verb.open && !word.ends_with('?');
        verb.arguments.push_back(word.substr(0, word.find_last_not_of(".?") + 1));
    }
    return verb;
}

}  // namespace

Schema::Schema(Project& project) {
    std::map<std::string, int> codes = project.ReadConstants(SCRIPT_CODES, "SCR_");
    codes.merge(project.ReadConstants(SCRIPT_CODES, "TERM_"));

    const auto add = [&](const std::string& kind, const std::string& name, const toml::node& node) {
        bool isNew = true;
        if (kind == "table") {
            isNew = tables.emplace(name, ReadTable(project, name, node)).second;
        } else if (kind == "enum") {
            // Asked before the loop, because enums[name] creates the entry. Values of a second
            // enum of that name are still merged in before the error is raised.
            isNew = !enums.contains(name);
            for (const auto& [key, value] : InWrittenOrder(node)) enums[name][key] = value->value_or(0);
        } else if (kind == "action" || kind == "condition") {
            isNew = (kind == "action" ? actions : conditions).emplace(name, ReadVerb(node, codes)).second;
        } else {
            Fail(node, "a schema holds only table, enum, action and condition");
        }
        if (!isNew) Fail(node, kind + " " + name + " is defined twice");
    };
    for (const toml::table& file : ReadTomlFolder(project, "content/schema")) {
        for (const auto& [kind, group] : InWrittenOrder(file)) {
            // Each definition has its own Guard, so one with a mistake does not keep the next from
            // being read.
            for (const auto& [name, node] : InWrittenOrder(*group))
                project.problems.Guard([&] { add(kind, name, *node); });
        }
    }
}

}  // namespace quendrast::pack
