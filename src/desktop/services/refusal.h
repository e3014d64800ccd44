#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace morvo::desktop {

// A reason not to start, in words that a player knows, in English and in Japanese: what is wrong, where, and what to
// do. A line break in a text is where the box breaks it; standard error takes the text as one line.
struct Wording {
    std::string english;
    std::string japanese;
};

// The game cannot start. `systemWords` are the system's own words on the cause, such as "Permission denied", which
// standard error adds after the player's; where `shown`, the wording holds them already.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(Wording wording, std::string systemWords = {}, bool shown = false);

    // For the box.
    const std::string& Say(bool japanese) const { return japanese ? wording_.japanese : wording_.english; }
    // For standard error: one line, with the system's words after the player's.
    std::string SayInOneLine(bool japanese) const;

private:
    Wording wording_;
    std::string systemWords_;
    bool shown_;
};

// A path as the texts show it: its characters that a terminal would obey are written out.
std::string Quote(const std::filesystem::path& path);

// The refusals that more than one place makes.
Refusal NoDisplayRefusal(const std::string& systemWords = {});
// A file that the game needs as it starts, which the account may not read (`forbidden`) or the system would not let it
// use otherwise, as its words say.
Refusal UnreadableFileRefusal(const std::filesystem::path& file, const std::string& systemWords, bool forbidden);

// Whether the player reads Japanese: as the language kept in the data folder's preferences says, where they can be
// read, and otherwise as the system's locale does. Reads and changes nothing else.
bool SpeaksJapanese(const std::optional<std::filesystem::path>& dataFolder);

}  // namespace morvo::desktop
