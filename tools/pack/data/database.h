#pragma once

#include "pack/art/bank.h"
#include "pack/data/schema.h"

namespace quendrast::pack {

// A cell as the game reads it, in each language.
struct Cell {
    std::string japanese;
    std::string english;

    const std::string& In(Tongue tongue) const { return tongue == Tongue::Japanese ? japanese : english; }
};

// The texts of one cell: the pages, list entries and scenes that its form joins.
std::vector<std::string> TextsOf(const std::string& cell);

struct Record {
    using Rows = std::vector<std::vector<int>>;

    std::string name;
    int id = -1;
    Ptr<const toml::table> source;
    std::map<std::string, Cell> cells;  // by column; one with a mistake is missing

    Place GetPlace() const { return PlaceOf(*source); }
    bool HasTag(const std::string& tag) const;

    // A cell's numbers, for the rules: one, a list, the lines of a script, or several scripts.
    int Int(const std::string& column) const;
    std::vector<int> Ints(const std::string& column) const;
    Rows Lines(const std::string& column) const;
    std::vector<Rows> Scripts(const std::string& column) const;
};

struct Table {
    Ptr<const TableSchema> schema;
    std::vector<Record> records;  // in the order in which the game lists them

    const Record* Find(int id) const;
    const Record* Find(const std::string& name) const;
    // One more than the highest id.
    int GetIdCount() const;
};

// All of content/tables, with every name resolved.
class Database {
public:
    explicit Database(Project& project);

    const Schema& GetSchema() const { return schema_; }
    const std::map<std::string, Table>& GetTables() const { return tables_; }
    const Table& GetTable(const std::string& name) const;

    // The number for a word: digits, "none" (-1), a name among `names`, or "table.name". `names` is a table, an enum,
    // "sprite:BANK" or "image:BANK". Names joined by "+" are added up.
    int Resolve(const Place& place, const std::string& names, const std::string& word) const;

private:
    void AddRecords(const std::string& table, const toml::node& records);
    void AssignIds(Table& table);
    void FillCells(const Table& table, Record& record);
    std::optional<int> Lookup(const Place& place, const std::string& names, const std::string& word) const;

    Project& project_;
    Schema schema_;
    Library art_;
    std::map<std::string, BankIndex> banks_;
    std::vector<toml::table> files_;
    std::map<std::string, Table> tables_;
};

// The cell for what a record says under a column.
Cell CompileCell(const Database& database, const TableSchema& table, const Column& column, const toml::node& value);

// The cell of the form "spots", for a piece whose footprint is already compiled.
Cell CompileSpots(const Database& database, const Record& chip, const toml::node& value);

}  // namespace quendrast::pack
