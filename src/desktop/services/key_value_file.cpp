#include "desktop/services/key_value_file.h"

#include <charconv>

#include "core/base.h"

namespace morvo::desktop {
namespace {

// The file is keys and values in turn, each written as its length in decimal, a colon, its bytes and a line feed.
void AppendField(std::string& file, const std::string& field) {
    file += std::to_string(field.size()) + ':' + field + '\n';
}

std::optional<std::string_view> TakeField(std::string_view& file) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(file.data(), file.data() + file.size(), length);
    const std::size_t begin = end - file.data() + 1;
    if (error != std::errc{} || begin >= file.size() || length >= file.size() - begin) return std::nullopt;

    const std::string_view field = file.substr(begin, length);
    file.remove_prefix(begin + length + 1);
    return field;
}

}  // namespace

// Of a damaged file, the entries before the damage are kept.
KeyValueFile::Entries& KeyValueFile::Loaded() const {
    if (entries_) return *entries_;
    const auto data = files_.Read(path_).value_or(host::Files::Data{});
    std::string_view file(reinterpret_cast<const char*>(data.data()), data.size());
    entries_.emplace();
    while (const auto key = TakeField(file)) {
        if (const auto value = TakeField(file)) (*entries_)[FromUtf8(*key)] = *value;
    }
    return *entries_;
}

std::optional<std::string> KeyValueFile::Get(StringView key) const {
    std::lock_guard lock(mutex_);
    const auto found = Loaded().find(key);
    if (found == Loaded().end()) return std::nullopt;
    return found->second;
}

std::vector<String> KeyValueFile::GetKeys() const {
    std::lock_guard lock(mutex_);
    std::vector<String> keys;
    for (const auto& [key, value] : Loaded()) keys.push_back(key);
    return keys;
}

void KeyValueFile::Put(StringView key, std::string value) {
    std::lock_guard lock(mutex_);
    const auto [entry, added] = Loaded().try_emplace(String(key));
    changed_ |= added || entry->second != value;
    entry->second = std::move(value);
}

void KeyValueFile::Remove(StringView key) {
    std::lock_guard lock(mutex_);
    changed_ |= Loaded().erase(String(key)) > 0;
}

void KeyValueFile::Clear() {
    std::lock_guard lock(mutex_);
    entries_.emplace();
    changed_ = true;
}

void KeyValueFile::Save() {
    std::lock_guard lock(mutex_);
    if (!changed_) return;
    std::string file;
    for (const auto& [key, value] : Loaded()) {
        AppendField(file, ToUtf8(key));
        AppendField(file, value);
    }
    files_.Write(path_, {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    changed_ = false;
}

}  // namespace morvo::desktop
