#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quendrast::pack {

// A line of a source file, as its author would look it up.
struct Place {
    std::string file;
    int line = 0;

    std::string ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

// A mistake in the sources. It ends the work on one record or picture; the others go on.
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& message)
        : std::runtime_error(place.ToString() + ": error: " + message) {}
};

// All that the authors should hear of, gathered so that one run shows every mistake.
class Problems {
public:
    void Add(const SourceError& error) {
        if (seen_.insert(error.what()).second) errors_.push_back(error.what());
    }
    void Add(const Place& place, const std::string& message) { Add(SourceError(place, message)); }

    void AddAll(const Problems& other) {
        for (const std::string& error : other.errors_) {
            if (seen_.insert(error).second) errors_.push_back(error);
        }
    }

    // Runs one piece of work; false if it ended in a mistake.
    bool Guard(auto&& work) {
        try {
            work();
            return true;
        } catch (const SourceError& error) {
            Add(error);
            return false;
        }
    }

    // A sprite or sound that the code names and no source defines.
    void AddStandIn(const std::string& name) { standIns_.insert(name); }

    const std::vector<std::string>& GetErrors() const { return errors_; }
    const std::set<std::string>& GetStandIns() const { return standIns_; }

private:
    std::set<std::string> seen_;
    std::vector<std::string> errors_;
    std::set<std::string> standIns_;
};

}  // namespace quendrast::pack
