/*
 * Builds the tables of content/tables in memory and turns what the records say into the cells the
 * game reads. The constructor keeps a fixed order: schema and art first, then the records of all
 * files, then the ids of all tables, and the cells last, because a cell may name a record of
 * another table and needs its id. Resolve leads from a written word to a number and asks Lookup
 * for names. Records point into files_ and tables point into schema_, so neither may change while
 * the Database is in use.
 */
#include "pack/data/database.h"

namespace quendrast::pack {
namespace {

// Keys that any record may have besides its columns.
const std::set<std::string> COMMON_KEYS = {"id", "tags", "order"};
// The fallback that stands for the record's own name.
const std::string OWN_NAME = "@name";

// A part that is no whole number counts as 0: "3,x,5" gives 3, 0, 5.
std::vector<int> NumbersIn(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& number : SplitList(text, ',')) numbers.push_back(ParseWhole(number).value_or(0));
    return numbers;
}

// Lines are parted by '&' and their numbers by ',': "1,2&3" gives {1, 2} and {3}.
Record::Rows RowsIn(const std::string& text) {
    Record::Rows rows;
    for (const std::string& row : SplitList(text, '&')) rows.push_back(NumbersIn(row));
    return rows;
}

// Numbers are read from the Japanese side of a cell. The cell is absent if FillCells failed on it
// or has not reached it yet, hence the throw.
const std::string& TextOf(const Record& record, const std::string& column) {
    const auto cell = record.cells.find(column);
    if (cell == record.cells.end()) throw SourceError(record.GetPlace(), record.name + " has no usable " + column);
    return cell->second.japanese;
}

// Gives nothing when no id is written, which leaves the choice to AssignIds. For a text, value_or
// yields -1, and the text is then looked up among the table's constants.
std::optional<int> WrittenId(const TableSchema& table, const Record& record) {
    const toml::node* id = record.source->get("id");
    if (!id) return std::nullopt;
    if (id->value_or(-1) >= 0) return id->value<int>();
    if (!table.constants.contains(AsText(*id))) Fail(*id, "the code has no id " + AsText(*id));
    return table.constants.at(AsText(*id));
}

}  // namespace

// All three separators split alike, so nesting is lost: "a|b&c" gives three texts. An empty cell
// still gives one empty text, and two separators in a row give an empty text between them.
std::vector<std::string> TextsOf(const std::string& cell) {
    std::vector<std::string> texts{""};
    for (const char c : cell) {
        if (c == '\t' || c == '|' || c == '&')
            texts.emplace_back();
        else
            texts.back() += c;
    }
    return texts;
}

bool Record::HasTag(const std::string& tag) const {
    return std::ranges::any_of(ElementsOf(source->get("tags")),
                               [&](const toml::node* own) { return AsText(*own) == tag; });
}

int Record::Int(const std::string& column) const { return ParseWhole(TextOf(*this, column)).value_or(0); }

std::vector<int> Record::Ints(const std::string& column) const { return NumbersIn(TextOf(*this, column)); }

Record::Rows Record::Lines(const std::string& column) const { return RowsIn(TextOf(*this, column)); }

// The numbers nest three deep: '|' parts the scripts, '&' their lines and ',' the numbers of a
// line.
std::vector<Record::Rows> Record::Scripts(const std::string& column) const {
    std::vector<Rows> scripts;
    const std::string& text = TextOf(*this, column);
    for (const std::string& script : SplitList(text.empty() ? text : text + "|", '|'))
        scripts.push_back(RowsIn(script));
    return scripts;
}

// The pointer leads into `records`, so adding or sorting records makes it invalid.
const Record* Table::Find(int id) const {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

const Record* Table::Find(const std::string& name) const {
    const auto found = std::ranges::find(records, name, &Record::name);
    return found == records.end() ? nullptr : &*found;
}

// Gaps count too: the ids 0 and 3 give 4.
int Table::GetIdCount() const {
    return records.empty() ? 0 : std::ranges::max_element(records, {}, &Record::id)->id + 1;
}

Database::Database(Project& project)
    : project_(project),
      schema_(project),
      art_(project, Tongue::Japanese),
      files_(ReadTomlFolder(project, "content/tables")) {
    for (const BankKind& kind : GetBankKinds()) banks_.try_emplace(kind.name, project, art_, kind);
    // Every table of the schema exists before a record is read, so AddRecords can tell an unknown
    // table by its absence.
    for (const auto& [name, schema] : schema_.tables) tables_[name].schema = &schema;
    for (const toml::table& file : files_) {
        for (const auto& [table, records] : InWrittenOrder(file))
            project.problems.Guard([&] { AddRecords(table, *records); });
    }
    for (auto& [name, table] : tables_) AssignIds(table);
    for (auto& [name, table] : tables_) {
        for (Record& record : table.records) FillCells(table, record);
    }
}

const Table& Database::GetTable(const std::string& name) const {
    if (!tables_.contains(name)) throw SourceError({"content/schema"}, "there is no table " + name);
    return tables_.at(name);
}

void Database::AddRecords(const std::string& tableName, const toml::node& records) {
    if (!tables_.contains(tableName)) Fail(records, "content/schema has no table " + tableName);
    Table& table = tables_.at(tableName);
    for (const auto& [name, source] : InWrittenOrder(records)) {
        if (!source->is_table()) Fail(*source, "a record begins with [" + tableName + ".its_name]");
        // The first record of a name stays; a later one is reported and left out, even if it comes
        // from another file.
        if (const Record* twin = table.Find(name)) {
            project_.problems.Add(PlaceOf(*source), name + " is also defined at " + twin->GetPlace().ToString());
        } else {
            table.records.push_back({name, -1, source->as_table()});
        }
    }
}

void Database::AssignIds(Table& table) {
    const TableSchema& schema = *table.schema;
    Problems& problems = project_.problems;
    // A record without an order counts as 0, so a negative order goes before it, and equal ones
    // keep the order in which they were read. This order also decides which record gets the lower
    // free id.
    std::ranges::stable_sort(table.records, {},
                             [](const Record& record) { return (*record.source)["order"].value_or(0); });
    for (Record& record : table.records) {
        problems.Guard([&] {
            const std::optional<int> id = WrittenId(schema, record);
            // Find sees the ids set so far in this loop, so of two records with the same id the
            // later one is reported.
            if (id && table.Find(*id))
                throw SourceError(record.GetPlace(), "its id is also that of " + table.Find(*id)->name);
            record.id = id.value_or(-1);
        });
    }

    // Free ids are given once all written ones are known, and they skip fixed ids even when no
    // record has them. With a first free id of 0, the fixed ids 0 and 1 and a written 3, the other
    // records get 2, 4, 5.
    int freeId = schema.firstFreeId;
    for (Record& record : table.records) {
        if (record.id >= 0) continue;
        while (schema.fixedIds.contains(freeId) || table.Find(freeId)) freeId++;
        record.id = freeId;
    }

    for (const int id : schema.fixedIds) {
        if (!table.Find(id)) problems.AddStandIn(schema.name + " " + std::to_string(id) + ", which the code relies on");
    }
    // The count is the highest id plus one: under a limit of 10, id 9 passes and id 10 does not.
    if (table.GetIdCount() > schema.limit)
        problems.Add(schema.place, "ids must stay below " + std::to_string(schema.limit));
    for (int id = 0; schema.dense && id < table.GetIdCount(); id++) {
        if (!table.Find(id))
            problems.Add(schema.place, "the ids of " + schema.name + " have a gap at " + std::to_string(id));
    }
}

void Database::FillCells(const Table& table, Record& record) {
    const std::vector<Column>& columns = table.schema->columns;
    // The loop over the columns below asks just for names the schema knows, so a misspelt key has
    // to be caught here.
    for (const auto& [key, value] : InWrittenOrder(*record.source)) {
        if (COMMON_KEYS.contains(key) || std::ranges::count(columns, key, &Column::name) > 0) continue;
        project_.problems.Add(PlaceOf(*value), table.schema->name + " has no column " + key);
    }
    // Columns are filled in the schema's order, so CompileSpots finds in the record just the cells
    // of the columns before its own.
    for (const Column& column : columns) {
        project_.problems.Guard([&] {
            const toml::node* value = record.source->get(column.name);
            if (column.form == "spots" && value) {
                record.cells[column.name] = CompileSpots(*this, record, *value);
            } else if (column.fallback == OWN_NAME && !value) {
                record.cells[column.name] = CompileCell(*this, *table.schema, column, toml::value(record.name));
            } else if (column.form != "id" && value) {
                // An "id" column is kept out here: its cell must show the assigned number, not the
                // name of a constant that may be written.
                record.cells[column.name] = CompileCell(*this, *table.schema, column, *value);
            } else if (column.form == "by") {
                // A "by" column without a value is compiled from an empty table, before a plain
                // fallback is considered.
                record.cells[column.name] = CompileCell(*this, *table.schema, column, toml::table());
            } else if (column.form == "id" || column.fallback) {
                // A fallback is taken as it stands, without CompileCell, and is the same in both
                // languages.
                const std::string text = column.form == "id" ? std::to_string(record.id) : *column.fallback;
                record.cells[column.name] = {text, text};
            } else {
                throw SourceError(record.GetPlace(), record.name + " lacks its " + column.name);
            }
        });
    }
}

std::optional<int> Database::Lookup(const Place& place, const std::string& names, const std::string& word) const {
    // A table hides an enum of the same name. An empty result means that the set exists but lacks
    // the word; an unknown set throws.
    if (const auto table = tables_.find(names); table != tables_.end()) {
        const Record* record = table->second.Find(word);
        return record ? std::optional(record->id) : std::nullopt;
    }
    if (const auto values = schema_.enums.find(names); values != schema_.enums.end()) {
        return values->second.contains(word) ? std::optional(values->second.at(word)) : std::nullopt;
    }
    const std::vector<std::string> art = SplitList(names, ':');
    if (art.size() == 2 && banks_.contains(art[1])) {
        return art[0] == "image" ? banks_.at(art[1]).FindImage(word) : banks_.at(art[1]).FindSprite(word);
    }
    throw SourceError(place, "\"" + word + "\" is no number" +
                                 (names.empty() || names == "int" ? "" : ", and nothing is called " + names));
}

int Database::Resolve(const Place& place, const std::string& names, const std::string& word) const {
    if (const std::optional<int> number = ParseWhole(word)) return *number;
    // Sums are split before dots, so in "item.herb+2" the table name holds for the left part
    // alone, and the result is the id of herb plus 2.
    if (const auto plus = word.find('+'); plus != std::string::npos) {
        return Resolve(place, names, word.substr(0, plus)) + Resolve(place, names, word.substr(plus + 1));
    }
    if (const auto dot = word.find('.'); dot != std::string::npos)
        return Resolve(place, word.substr(0, dot), word.substr(dot + 1));
    // An enum may define a "none" of its own, so it is asked first; if it has none, the word still
    // ends as -1 below.
    if (word == "none" && !schema_.enums.contains(names)) return -1;
    if (const std::optional<int> number = Lookup(place, names, word)) return *number;
    if (word == "none") return -1;
    if (names.find(':') == std::string::npos) throw SourceError(place, "there is no " + names + " \"" + word + "\"");
    project_.problems.AddStandIn(names + " " + word);
    return 0;
}

}  // namespace quendrast::pack
