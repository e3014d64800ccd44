#include "desktop/services/toml_settings.h"

#include <toml++/toml.h>

#include "core/config.h"
#include "desktop/services/printable_text.h"

namespace morvo::desktop {
namespace {

using Lines = std::map<std::string, toml::source_region, std::less<>>;

std::string Where(const std::filesystem::path& file, const toml::source_region& where) {
    return file.string() + (where.begin.line ? ":" + std::to_string(where.begin.line) : "") + ": ";
}

[[noreturn]] void Reject(const std::filesystem::path& file, const toml::source_region& where, std::string_view reason) {
    throw std::runtime_error(ToPrintableText(Where(file, where) + std::string(reason)));
}

// The file's tables are its sections, such as [http]; every setting is a value in one of them, so a table inside a
// section stands where a value belongs.
void AddTable(TomlSettings& settings, Lines& lines, const std::filesystem::path& file, const toml::table& table,
              const std::string& prefix) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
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
    if (std::filesystem::is_directory(file)) Reject(file, {}, "is a folder, not a settings file");
    Lines lines;
    try {
        AddTable(*this, lines, file, toml::parse_file(file.string()), "");
    } catch (const toml::parse_error& error) {
        Reject(file, error.source(), error.description());
    }
    for (const RangedSetting& setting : Config::RANGED_SETTINGS) {
        const auto line = lines.find(setting.key);
        if (line == lines.end()) continue;
        if (const auto note = Config::DescribeOutOfRange(setting, Get(setting.key))) {
            notes_.push_back(ToPrintableText(Where(file, line->second) + ToUtf8(*note)));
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
