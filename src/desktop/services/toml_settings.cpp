#include "desktop/services/toml_settings.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <toml++/toml.h>

#include <algorithm>

#include "core/config.h"
#include "core/text/printable_text.h"
#include "desktop/services/file_descriptor.h"

namespace morvo::desktop {
namespace {

using Lines = std::map<std::string, toml::source_region, std::less<>>;

// A setting's key has two parts, its section's name and its own ([http] timeout_seconds). The reader nests a call
// for each part of a key or a section's name, so one of tens of thousands of parts overflows the stack; a file with a
// key of more parts than this is refused before it is read. Lists and inline tables the reader limits itself.
constexpr int MAX_KEY_PARTS = 8;

// Far more than a file of every setting with its comments, so that a file this long is not one, and is refused before
// it is read.
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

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

// The file's tables are its sections, such as [http]; every setting is a value in one of them, so a table inside a
// section stands where a value belongs. A quoted key at the top, such as "http.timeout_seconds", names a setting too.
void AddTable(TomlSettings& settings, Lines& lines, const std::filesystem::path& file, const toml::table& table,
              const std::string& prefix) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const auto first = lines.find(key); first != lines.end()) {
            // The table's order is not the file's, so the later of the two is the one that was given again.
            const auto [earlier, later] = std::minmax(first->second.begin, node.source().begin);
            Reject(file, later.line, key + " is given twice; first on line " + std::to_string(earlier.line));
        }
        lines[key] = node.source();
        if (const auto* inner = node.as_table(); inner && prefix.empty()) {
            AddTable(settings, lines, file, *inner, key + ".");
        } else if (const auto* text = node.as_string()) {
            settings.Set(key, FromUtf8(text->get()));
        } else if (const auto* number = node.as_integer()) {
            settings.Set(key, Concat(number->get()));
        } else if (const auto* flag = node.as_boolean()) {
            settings.Set(key, flag->get() ? u"true" : u"false");
        } else {
            Reject(file, node.source(), key + " must be a text, a whole number, true or false");
        }
    }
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
    Lines lines;
    try {
        AddTable(*this, lines, file, toml::parse(text, file.string()), "");
    } catch (const toml::parse_error& error) {
        Reject(file, error.source(), error.description());
    }
    for (const RangedSetting& setting : Config::RANGED_SETTINGS) {
        const auto line = lines.find(setting.key);
        if (line == lines.end()) continue;
        if (const auto note = Config::DescribeOutOfRange(setting, Get(setting.key))) {
            notes_.push_back(ToPrintableText(Where(file, line->second.begin.line) + ToUtf8(*note)));
        }
    }
    for (const SizedSetting& setting : Config::SIZED_SETTINGS) {
        const auto line = lines.find(setting.key);
        if (line == lines.end()) continue;
        if (const auto reason = Config::DescribeWrongSize(setting, Get(setting.key))) {
            Reject(file, line->second, ToUtf8(*reason));
        }
    }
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
