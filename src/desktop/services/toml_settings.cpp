#include "desktop/services/toml_settings.h"

#include <toml++/toml.h>

#include "core/base.h"

namespace morvo::desktop {
namespace {

[[noreturn]] void Reject(const std::filesystem::path& file, const toml::source_region& where, std::string_view reason) {
    const std::string line = where.begin.line ? ":" + std::to_string(where.begin.line) : "";
    throw std::runtime_error(file.string() + line + ": " + std::string(reason));
}

void AddTable(TomlSettings& settings, const std::filesystem::path& file, const toml::table& table,
              const std::string& prefix) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const auto* inner = node.as_table()) {
            AddTable(settings, file, *inner, key + ".");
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
    try {
        AddTable(*this, file, toml::parse_file(file.string()), "");
    } catch (const toml::parse_error& error) {
        Reject(file, error.source(), error.description());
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
