#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace quendrast::playtest {

// Why a command, and with it the run, failed.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What follows a command's name, taken from left to right. Each `Take` throws `Failure` when there is no such thing.
class Arguments {
public:
    explicit Arguments(std::string text);

    bool IsEmpty() const { return rest_.empty(); }
    std::string TakeWord();
    int TakeInt();

    // The rest of the line, in UTF-8. Double quotes round it are dropped, so they can protect blanks or give no text.
    std::string TakeText();

private:
    std::string rest_;
};

struct ScriptLine {
    int number = 0;
    std::string text;
};

// The lines that hold a command: not blank ones, nor comments, which begin with "#".
std::vector<ScriptLine> ParseScript(const std::string& script);

}  // namespace quendrast::playtest
