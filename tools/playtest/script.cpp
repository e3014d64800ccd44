/*
 * Cuts a script into numbered command lines, and a command's arguments into words, numbers and
 * text. `Arguments` keeps its unread rest trimmed, so each take starts on a word and blanks alone
 * count as empty.
 */
#include "playtest/script.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace quendrast::playtest {
namespace {

constexpr const char* BLANKS = " \t\r";

std::string Trim(std::string text) {
    // In a text of blanks alone nothing is found, and `npos + 1` wraps to 0, so this erases it
    // all.
    text.erase(text.find_last_not_of(BLANKS) + 1);
    return text.erase(0, text.find_first_not_of(BLANKS));
}

}  // namespace

Arguments::Arguments(std::string text) : rest_(Trim(std::move(text))) {}

std::string Arguments::TakeWord() {
    if (IsEmpty()) throw Failure("an argument is missing");
    const std::string word = rest_.substr(0, rest_.find_first_of(BLANKS));
    rest_ = Trim(rest_.substr(word.size()));
    return word;
}

int Arguments::TakeInt() {
    const std::string word = TakeWord();
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses "12px", where parsing stops after 12; a number too large for an int
    // sets `error`.
    if (error != std::errc{} || end != word.data() + word.size()) throw Failure("'" + word + "' is not a number");
    return value;
}

std::string Arguments::TakeText() {
    if (IsEmpty()) throw Failure("a text is missing");
    const std::string text = std::exchange(rest_, {});
    // The size check keeps a lone quote from serving as both ends.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

std::vector<ScriptLine> ParseScript(const std::string& script) {
    std::vector<ScriptLine> lines;
    std::istringstream stream(script);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Skipped lines count too, so numbers match the script's own, from 1.
        ++number;
        line = Trim(line);
        if (!line.empty() && line.front() != '#') lines.push_back({number, line});
    }
    return lines;
}

}  // namespace quendrast::playtest
