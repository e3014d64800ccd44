// Reading the scripts of the tables, for the rules that are about them.
#pragma once

#include "pack/rules/rules.h"

namespace quendrast::pack {

using Line = std::vector<int>;

// One script of a record, with the column that holds it.
struct OwnedScript {
    std::string column;
    Record::Rows lines;
};

std::vector<OwnedScript> GetActionScripts(const Table& table, const Record& record);
std::vector<OwnedScript> GetConditionScripts(const Table& table, const Record& record);

// A line of a condition script.
struct Condition {
    explicit Condition(const Line& line)
        : negated(line.at(0) == 1), code(line.at(1)), arguments(line.begin() + 2, line.end()) {}

    bool negated;
    int code;
    std::vector<int> arguments;
};

}  // namespace quendrast::pack
