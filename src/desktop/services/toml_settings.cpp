#include "desktop/services/toml_settings.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <toml++/toml.h>

#include <algorithm>

#include "core/host_settings.h"
#include "core/text/printable_text.h"
#include "desktop/services/curl_web.h"
#include "desktop/services/file_descriptor.h"

namespace morvo::desktop {
namespace {

using Lines = std::map<std::string, toml::source_region, std::less<>>;

// A sentence on a setting that the game reads otherwise than written, and the line of the file that it is about.
struct Note {
    std::uint32_t line;
    std::string text;
};

// A setting's key has two parts, its section's name and its own ([http] timeout_seconds). The reader nests a call
// for each part of a key or a section's name, so one of tens of thousands of parts overflows the stack; a file with a
// key of more parts than this is refused before it is read. Lists and inline tables the reader limits itself.
constexpr int MAX_KEY_PARTS = 8;

// Far more than a file of every setting with its comments, so that a file this long is not one, and is refused before
// it is read.
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

// The reader's lines can quote the file at length.
constexpr std::size_t MAX_READER_CHARACTERS = 200;

std::string Where(const std::filesystem::path& file, std::uint32_t line) {
    return file.string() + (line ? ":" + std::to_string(line) : "") + ": ";
}

[[noreturn]] void Reject(const std::filesystem::path& file, std::uint32_t line, std::string_view reason) {
    throw std::runtime_error(ToPrintableText(Where(file, line) + std::string(reason)));
}

[[noreturn]] void Reject(const std::filesystem::path& file, const toml::source_region& where, std::string_view reason) {
    Reject(file, where.begin.line, reason);
}

std::string DescribeKind(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return "is a folder, not a settings file";
    if (S_ISFIFO(status.st_mode)) return "is a pipe, not a settings file";
    if (S_ISSOCK(status.st_mode)) return "is a socket, not a settings file";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "is a device, not a settings file";
    return "is not a plain file, so not a settings file";
}

// Only a plain file is read: a pipe would wait for a writer and a device would never end, or read as empty. It is
// opened without waiting, and its kind is taken from what was opened, so that nothing swapped in meanwhile is read.
std::string ReadText(const std::filesystem::path& file) {
    const FileDescriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            Reject(file, 0, "is a link to a file that does not exist");
        }
        Reject(file, 0, "cannot be read: " + std::generic_category().message(error));
    }
    struct stat status {};
    if (fstat(opened.Get(), &status) != 0) Reject(file, 0, "cannot be read: " + std::generic_category().message(errno));
    if (!S_ISREG(status.st_mode)) Reject(file, 0, DescribeKind(status));
    const auto tooLong = [&] {
        Reject(file, 0, "is more than " + std::to_string(MAX_FILE_BYTES) + " bytes long, far more than settings are");
    };
    if (static_cast<std::uintmax_t>(status.st_size) > MAX_FILE_BYTES) tooLong();

    std::string text;
    char buffer[1 << 14];
    for (;;) {
        const ssize_t count = read(opened.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Reject(file, 0, "cannot be read: " + std::generic_category().message(errno));
        if (count == 0) return text;
        text.append(buffer, count);
        if (text.size() > MAX_FILE_BYTES) tooLong();  // it grew while it was read
    }
}

// Moves past the string that opens at `at`, counting its line breaks, to the character after its closing quote (or to
// the line break that ends one left open).
std::size_t SkipString(std::string_view text, std::size_t at, std::uint32_t& line) {
    const char quote = text[at];
    const auto isTriple = [&](std::size_t from) {
        return from + 2 < text.size() && text[from] == quote && text[from + 1] == quote && text[from + 2] == quote;
    };
    const bool multiline = isTriple(at);
    const bool escapes = quote == '"';
    for (at += multiline ? 3 : 1; at < text.size(); at++) {
        if (text[at] == '\n') {
            if (!multiline) return at;
            line++;
        } else if (escapes && text[at] == '\\') {
            if (at + 1 < text.size() && text[at + 1] == '\n') {
                if (!multiline) return at + 1;
                line++;
            }
            at++;
        } else if (!multiline && text[at] == quote) {
            return at + 1;
        } else if (isTriple(at)) {
            // Up to two quotes of the text itself may stand just before the closing three.
            for (at += 3; at < text.size() && text[at] == quote && !isTriple(at);) at++;
            return at;
        }
    }
    return at;
}

// The line of the first key or section name of more than MAX_KEY_PARTS parts, or 0. A dot counts only where a key
// stands: at a line's start, in a section's brackets and after the opening brace or a comma of an inline table, so
// that the dots of numbers and of texts in values do not.
std::uint32_t FindKeyOfTooManyParts(std::string_view text) {
    std::uint32_t line = 1;
    std::string open;  // the brackets and braces of the values around this point
    bool atKey = true;
    int dots = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            at = SkipString(text, at, line);
            continue;
        }
        if (c == '#') {
            at = text.find('\n', at);
            if (at == std::string_view::npos) break;
            continue;
        }
        at++;
        if (c == '\n') {
            line++;
            if (open.empty()) {
                atKey = true;
                dots = 0;
            }
        } else if (atKey && c == '.') {
            if (++dots >= MAX_KEY_PARTS) return line;
        } else if (atKey && (c == '=' || (c == ']' && open.empty()))) {
            atKey = false;
        } else if (c == '[' || c == '{') {
            if (atKey) continue;  // a section's name, or [[ ]]
            open += c;
            if (c == '{') {
                atKey = true;
                dots = 0;
            }
        } else if (c == ']' || c == '}') {
            if (!open.empty()) open.pop_back();
            atKey = false;
        } else if (c == ',' && !open.empty() && open.back() == '{') {
            atKey = true;
            dots = 0;
        }
    }
    return 0;
}

char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// How many letters must be put in, taken out or changed to make one name of the other, where case does not count.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    if (a.size() < b.size()) std::swap(a, b);
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); j++) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); i++) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); j++) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (LowerCase(a[i - 1]) != LowerCase(b[j - 1]))});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Of the keys and sections that the game does not know, so many are told of, and the rest counted.
constexpr std::size_t MOST_UNKNOWN_TOLD = 20;

// Names this close to a known one are taken for a slip of the keyboard, or a longer name for a few more.
constexpr std::size_t MOST_SLIPS = 2;
constexpr std::size_t LETTERS_A_SLIP = 6;

std::size_t MostSlips(std::string_view name) { return std::max(MOST_SLIPS, name.size() / LETTERS_A_SLIP); }

// A name from the file as a line shows it: cut if long, and with its backslashes doubled, so that a name written with a
// backslash does not read as one that holds what the line writes out as an escape.
std::string QuoteName(std::string_view name) {
    std::string quoted;
    for (const char c : AbridgeText(name)) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return quoted;
}

// Distance from one name to another is at least the difference of their lengths, so a name far longer than any that
// the game knows is measured against none.
bool CanBeWithin(std::string_view a, std::string_view b, std::size_t distance) {
    return (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) < distance;
}

std::string_view SectionOf(std::string_view key) { return key.substr(0, key.find('.')); }
std::string_view NameOf(std::string_view key) { return key.substr(key.find('.') + 1); }

bool IsSection(std::string_view name) {
    return std::ranges::any_of(HOST_SETTINGS, [&](const HostSetting& known) { return SectionOf(known.key) == name; });
}

// The known setting that an unknown key most likely meant: the same but for case, the same name in another section,
// or the nearest one a few slips away.
std::optional<std::string_view> GuessSetting(std::string_view key) {
    const auto sameButForCase = [](std::string_view a, std::string_view b) {
        return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
    };
    for (const HostSetting& known : HOST_SETTINGS) {
        if (sameButForCase(known.key, key)) return known.key;
    }
    for (const HostSetting& known : HOST_SETTINGS) {
        if (sameButForCase(NameOf(known.key), NameOf(key))) return known.key;
    }
    std::optional<std::string_view> nearest;
    std::size_t distance = MostSlips(key) + 1;
    for (const HostSetting& known : HOST_SETTINGS) {
        if (!CanBeWithin(known.key, key, distance)) continue;
        if (const std::size_t d = EditDistance(known.key, key); d < distance) {
            distance = d;
            nearest = known.key;
        }
    }
    return nearest;
}

std::optional<std::string> GuessSection(std::string_view name) {
    std::optional<std::string> nearest;
    std::size_t distance = MostSlips(name) + 1;
    for (const HostSetting& known : HOST_SETTINGS) {
        const std::string_view section = SectionOf(known.key);
        if (!CanBeWithin(section, name, distance)) continue;
        if (const std::size_t d = EditDistance(section, name); d < distance) {
            distance = d;
            nearest = std::string(section);
        }
    }
    return nearest;
}

// The characters that show as nothing, or as a space, or that turn or break the line: in an address they would hide
// what it leads to.
bool IsHiddenInAddress(char32_t c) {
    return c <= U' ' || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F ||
           c == 0x1160 || c == 0x1680 || (c >= 0x17B4 && c <= 0x17B5) || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) ||
           c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The code points of a text, a lone surrogate standing for itself.
std::u32string CodePoints(StringView text) {
    std::u32string points;
    for (std::size_t at = 0; at < text.size(); at++) {
        const char16_t c = text[at];
        const bool pair =
            c >= 0xD800 && c <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
        points += pair ? 0x10000 + ((c - 0xD800) << 10) + (text[++at] - 0xDC00) : char32_t{c};
    }
    return points;
}

// An address that a setting gives is whole as it stands: the game puts only its own queries after it.
bool IsSettingAddress(StringView address) {
    return IsWebAddress(address) && std::ranges::none_of(CodePoints(address), IsHiddenInAddress);
}

// The address as a line quotes it, cut if long, with what would hide in it written out and its backslashes doubled.
std::string QuoteAddress(StringView address) {
    std::string quoted;
    for (const char32_t c : CodePoints(FromUtf8(AbridgeText(ToUtf8(address))))) {
        if (c == U'\\') {
            quoted += "\\\\";
        } else if (c > U' ' && c != 0x7F && IsHiddenInAddress(c)) {
            char escape[16];
            std::snprintf(escape, sizeof escape, c > 0xFFFF ? "\\U%08X" : "\\u%04X", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            const char32_t above = c - 0x10000;
            quoted += ToUtf8(c > 0xFFFF ? String{static_cast<char16_t>(0xD800 + (above >> 10)),
                                                 static_cast<char16_t>(0xDC00 + (above & 0x3FF))}
                                        : String(1, static_cast<char16_t>(c)));
        }
    }
    return quoted;
}

std::string DescribeKindWanted(const HostSetting& setting) {
    return AbridgeText(setting.key) +
           (setting.kind == SettingKind::WholeNumber ? " must be a whole number" : " must be a text, in quotes");
}

// Takes the settings of the file's tables. Its tables are its sections, such as [http]; every setting is a value in one
// of them, so a table inside a section stands where a value belongs. A quoted key at the top, such as
// "http.timeout_seconds", names a setting too. What the game does not read is told of and passed over.
class TableReader {
public:
    TableReader(TomlSettings& settings, const std::filesystem::path& file) : settings_(settings), file_(file) {}

    const Lines& GetLines() const { return lines_; }

    // A note on each key and section that the game does not know, in the file's order.
    std::vector<Note> TellOfUnknown() {
        std::ranges::sort(unknown_, {}, &Unknown::line);
        std::vector<Note> notes;
        for (const Unknown& what : unknown_) {
            if (notes.size() == MOST_UNKNOWN_TOLD) {
                notes.push_back({what.line, "and " + std::to_string(unknown_.size() - MOST_UNKNOWN_TOLD) +
                                                " more keys or sections that the game does not know"});
                break;
            }
            if (what.kind == Unknown::Section) {
                const auto guess = GuessSection(what.name);
                notes.push_back({what.line, "the game does not know the section [" + QuoteName(what.name) + "]" +
                                                (guess ? "; did you mean [" + *guess + "]?" : ", and passes it over")});
            } else if (what.kind == Unknown::SectionGivenAValue) {
                notes.push_back({what.line, what.name +
                                                " is a section, not a setting, and is passed over; its settings "
                                                "stand under [" +
                                                what.name + "]"});
            } else {
                const auto guess = GuessSetting(what.name);
                notes.push_back(
                    {what.line, "the game does not know the setting " + QuoteName(what.name) +
                                    (guess ? "; did you mean " + std::string(*guess) + "?" : ", and passes it over")});
            }
        }
        return notes;
    }

    void Read(const toml::table& table, const std::string& prefix) {
        for (const auto& [name, node] : table) {
            const std::string key = prefix + std::string(name.str());
            if (const HostSetting* setting = FindSetting(key)) {
                Take(*setting, node);
            } else if (const auto* inner = node.as_table(); inner && prefix.empty() && IsSection(key)) {
                Read(*inner, key + ".");
            } else if (prefix.empty() && IsSection(key)) {
                unknown_.push_back({node.source().begin.line, key, Unknown::SectionGivenAValue});
            } else {
                const bool isSection = node.is_table() && prefix.empty();
                unknown_.push_back({node.source().begin.line, key, isSection ? Unknown::Section : Unknown::Setting});
            }
        }
    }

private:
    void Take(const HostSetting& setting, const toml::node& node) {
        const std::string key(setting.key);
        if (const auto first = lines_.find(key); first != lines_.end()) {
            // The table's order is not the file's, so the later of the two is the one that was given again.
            const auto [earlier, later] = std::minmax(first->second.begin, node.source().begin);
            Reject(file_, later.line, key + " is given twice; first on line " + std::to_string(earlier.line));
        }
        lines_[key] = node.source();
        if (const auto* text = node.as_string()) {
            settings_.Set(key, FromUtf8(text->get()));
        } else if (const auto* number = node.as_integer(); number && setting.kind == SettingKind::WholeNumber) {
            settings_.Set(key, Concat(number->get()));
        } else {
            Reject(file_, node.source(), DescribeKindWanted(setting));
        }
    }

    struct Unknown {
        enum Kind { Setting, Section, SectionGivenAValue };
        std::uint32_t line;
        std::string name;
        Kind kind;
    };

    TomlSettings& settings_;
    const std::filesystem::path& file_;
    Lines lines_;
    std::vector<Unknown> unknown_;
};

// The byte at which the character of a 1-based column starts in a line of UTF-8, or the line's end.
std::size_t ByteOfColumn(std::string_view line, std::uint32_t column) {
    std::size_t at = 0;
    for (std::uint32_t counted = 1; at < line.size(); at++) {
        if ((static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) continue;  // inside a character
        if (counted++ == column) return at;
    }
    return at;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What the file wrote of the key or section name that the reader found given again, on `line` with its value at
// `column`; empty where the line does not show one.
std::string_view WrittenTwice(std::string_view line, std::uint32_t column, bool isHeader) {
    const std::size_t end = isHeader ? line.size() : ByteOfColumn(line, column);
    std::size_t keyStart = 0, equals = std::string_view::npos, close = std::string_view::npos;
    for (std::size_t at = 0; at < end; at++) {
        const char c = line[at];
        if (c == '"' || c == '\'') {
            for (at++; at < end && line[at] != c; at++) {
                if (c == '"' && line[at] == '\\') at++;
            }
        } else if (c == '#') {
            break;
        } else if (c == '{' || c == ',') {
            keyStart = at + 1;
        } else if (c == '=') {
            equals = at;
        } else if (c == ']') {
            close = at;
        }
    }
    if (isHeader) return close == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, close + 1));
    return equals == std::string_view::npos || equals < keyStart ? std::string_view()
                                                                 : Trimmed(line.substr(keyStart, equals - keyStart));
}

// The reader's own line for a key given twice names the key garbled where it is quoted, so it is named as written.
std::string DescribeParseError(std::string_view text, const toml::parse_error& error) {
    const std::string_view description = error.description();
    if (description.find("cannot redefine existing") == std::string_view::npos) return std::string(description);
    std::string_view line = text;
    for (std::uint32_t skipped = 1; skipped < error.source().begin.line; skipped++) {
        const auto next = line.find('\n');
        if (next == std::string_view::npos) return std::string(description);
        line.remove_prefix(next + 1);
    }
    line = line.substr(0, line.find('\n'));
    const std::string_view written =
        WrittenTwice(line, error.source().begin.column, description.find("table header") != std::string_view::npos);
    return written.empty() ? std::string(description) : AbridgeText(written) + " is given twice";
}

}  // namespace

TomlSettings::TomlSettings(const std::filesystem::path& file) {
    if (file.empty()) return;
    const std::string text = ReadText(file);
    if (const std::uint32_t line = FindKeyOfTooManyParts(text)) {
        Reject(file, line,
               "a key of more than " + std::to_string(MAX_KEY_PARTS) +
                   " parts, where a setting has two, as [http] timeout_seconds");
    }
    TableReader reader(*this, file);
    try {
        reader.Read(toml::parse(text, file.string()), "");
    } catch (const toml::parse_error& error) {
        Reject(file, error.source(), AbridgeText(DescribeParseError(text, error), MAX_READER_CHARACTERS));
    }
    const Lines& lines = reader.GetLines();
    std::vector<Note> notes = reader.TellOfUnknown();
    for (const HostSetting& setting : HOST_SETTINGS) {
        const auto line = lines.find(setting.key);
        if (setting.kind != SettingKind::WholeNumber || line == lines.end()) continue;
        if (const auto note = DescribeOutOfRange(setting, Get(setting.key))) {
            notes.push_back({line->second.begin.line, ToUtf8(*note)});
        }
    }
    for (const HostSetting& setting : HOST_SETTINGS) {
        const auto line = lines.find(setting.key);
        if (!setting.HasSize() || line == lines.end()) continue;
        if (const auto reason = DescribeWrongSize(setting, Get(setting.key))) {
            Reject(file, line->second, ToUtf8(*reason));
        }
    }
    // An address that the game would send or open as it stands stops it at once, not when it is first used.
    for (const HostSetting& setting : HOST_SETTINGS) {
        const auto line = lines.find(setting.key);
        if (setting.kind != SettingKind::WebAddress || line == lines.end()) continue;
        const String address = Get(setting.key);
        if (address.empty()) continue;
        const std::string given = std::string(setting.key) + " = " + QuoteAddress(address);
        if (!IsSettingAddress(address)) {
            Reject(file, line->second,
                   given + " is not a web address: http:// or https://, a host, and no space or control character");
        }
        if (address.ends_with(u'/') && setting.followedByPath) {
            Reject(file, line->second, given + " ends in /, which the game puts after it itself; write it without");
        }
    }
    std::ranges::stable_sort(notes, {}, &Note::line);
    for (const Note& note : notes) notes_.push_back(ToPrintableText(Where(file, note.line) + note.text));
}

TomlSettings::TomlSettings(TomlSettings&& other) noexcept {
    std::lock_guard lock(other.mutex_);
    notes_ = std::move(other.notes_);
    values_ = std::move(other.values_);
}

String TomlSettings::Get(std::string_view key, StringView fallback) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    return found == values_.end() ? String(fallback) : found->second;
}

void TomlSettings::Set(std::string key, String value) {
    std::lock_guard lock(mutex_);
    values_[std::move(key)] = std::move(value);
}

}  // namespace morvo::desktop
