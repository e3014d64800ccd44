#pragma once

#include "pack/data/toml_source.h"

namespace quendrast::pack {

struct Column {
    std::string name;
    std::string form;                     // "int", "text", "list", "actions"...
    std::string names;                    // whose names its numbers may be written as
    std::string keys;                     // for the form "by": whose names index it
    std::optional<std::string> fallback;  // the cell of a record that leaves it out
    int length = -1;                      // of a list, where that is fixed
};

// The shape of one data file.
struct TableSchema {
    std::string name;
    Place place;
    std::string file;
    std::vector<Column> columns;
    char separator = '\n';  // between records
    bool dense = false;     // ids run from 0 without gaps
    int firstFreeId = 0;
    int limit = INT32_MAX;                 // on the number of ids
    std::map<std::string, int> constants;  // ids that the code names
    std::set<int> fixedIds;                // all the ids that the code relies on
};

// A script's verb: its code, and whose names each argument may be. The last kind repeats.
struct Verb {
    int code = 0;
    std::vector<std::string> arguments;
    std::size_t required = 0;
    bool open = false;  // takes any number of the last argument
};

// All of content/schema.
struct Schema {
    explicit Schema(Project& project);

    std::map<std::string, TableSchema> tables;
    std::map<std::string, std::map<std::string, int>> enums;
    std::map<std::string, Verb> actions;
    std::map<std::string, Verb> conditions;
};

}  // namespace quendrast::pack
