#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/problems.h"

namespace quendrast::pack {

// One line of an art source: a verb, its arguments, and options such as `scale=2` or `flip`.
struct Statement {
    static constexpr std::string_view ROW = "|";  // the verb of a row of pixels

    Place place;
    std::string verb;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    [[noreturn]] void Fail(const std::string& message) const { throw SourceError(place, verb + ": " + message); }

    int Count() const { return static_cast<int>(words.size()); }
    const std::string& Word(int index) const;
    double Number(int index) const { return ToNumber(Word(index)); }
    // Rounded down.
    int Int(int index) const;
    int Int(int index, int missing) const { return index < Count() ? Int(index) : missing; }

    bool Has(const std::string& option) const { return options.contains(option); }
    std::optional<std::string> Option(const std::string& name) const;
    double NumberOption(const std::string& name, double missing) const;
    int IntOption(const std::string& name, int missing) const;

    double ToNumber(const std::string& text) const;
    // The position of a word among the choices.
    int Choose(const std::string& word, std::initializer_list<std::string_view> choices) const;

    // The same instruction, wherever it was written.
    bool operator==(const Statement& other) const {
        return verb == other.verb && words == other.words && options == other.options;
    }
};

// The pieces of a list such as "red:blue,green:teal".
std::vector<std::string> SplitList(std::string_view text, char separator);

}  // namespace quendrast::pack
