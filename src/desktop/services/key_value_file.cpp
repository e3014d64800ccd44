#include "desktop/services/key_value_file.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <variant>

#include "core/base.h"
#include "desktop/services/native_path.h"
#include "storage/file_names.h"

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
    if (file[begin - 1] != ':' || file[begin + length] != '\n') return std::nullopt;

    const std::string_view field = file.substr(begin, length);
    file.remove_prefix(begin + length + 1);
    return field;
}

// Far more than the preferences that the game writes, short values and the queues of what waits for the network, so
// that a file this long is not one of its own, and is set aside before it is read.
constexpr std::int64_t MAX_FILE_BYTES = 64 << 20;

// A file far longer than any that the game writes, which is set aside unread.
struct TooLong {};

std::string DescribeTooLong() {
    return "is more than " + std::to_string(MAX_FILE_BYTES) + " bytes long, far more than preferences are";
}

// Where the file is far longer than any that the game writes, it is not one of its own. A folder, a link that leads
// round to itself, a device, a pipe or a socket is the user's, and is given as the host's fault: it is left as it
// stands, as renaming a link would change what it leads to, and a folder may hold the user's files.
std::variant<host::Files::Data, TooLong, host::FileError> ReadWhole(host::Files& files, StringView path) {
    try {
        if (files.IsFolder(path)) {
            return host::FileError(ToUtf8(path) + ": is a folder, not a file", host::FileFault::FolderInTheWay,
                                   String(path));
        }
        if (files.GetSize(path).value_or(0) > MAX_FILE_BYTES) return TooLong{};
        auto data = files.Read(path).value_or(host::Files::Data{});
        if (static_cast<std::int64_t>(data.size()) > MAX_FILE_BYTES) return TooLong{};  // it grew as it was read
        return data;
    } catch (const host::FileError& error) {
        using enum host::FileFault;
        const host::FileFault fault = error.GetFault();
        if (fault == LinkLoop || fault == NotAFile || fault == FolderInTheWay) return error;
        // The host's message names the file already.
        std::throw_with_nested(std::runtime_error("the preferences cannot be read: " + std::string(error.what())));
    }
}

}  // namespace

// Of a damaged file, the entries before the damage are kept.
KeyValueFile::KeyValueFile(host::Files& files, String path) : files_(files), path_(std::move(path)) {
    const auto read = ReadWhole(files_, path_);
    if (const auto* unkeepable = std::get_if<host::FileError>(&read)) {
        unkeepable_ = *unkeepable;
        changed_ = true;  // the first save tells that nothing can be kept
        return;
    }
    if (std::holds_alternative<TooLong>(read)) {
        SetAside(DescribeTooLong());
        return;
    }
    // A link that leads to no file yet is written through at the first save, which tells where that cannot be done.
    changed_ = files_.IsTaken(path_) && !files_.IsFile(path_);
    const auto& data = std::get<host::Files::Data>(read);
    std::string_view file(reinterpret_cast<const char*>(data.data()), data.size());
    while (const auto key = TakeField(file)) {
        const auto value = TakeField(file);
        if (!value) break;
        entries_[FromUtf8(*key)] = *value;
    }
    if (!file.empty()) SetAside(std::nullopt);
}

// The damaged file is renamed, not copied, as it may be of any length; a later save writes what was read of it anew.
// One that could not be read at all (`unfit` says why) cannot be left where it is, as it would stop every start.
void KeyValueFile::SetAside(const std::optional<std::string>& unfit) {
    namespace fs = std::filesystem;
    const String kept = DamagedFileName(path_, [&](const String& name) {
        std::error_code unseen;
        return fs::symlink_status(NativePath(name), unseen).type() != fs::file_type::not_found;
    });
    try {
        files_.Rename(path_, kept);
    } catch (const host::FileError& error) {
        if (unfit)
            throw std::runtime_error(ToUtf8(path_) + ": " + *unfit + ", and cannot be set aside: " + error.what());
    }
    damageFound_ = true;
    changed_ = true;
}

std::optional<std::string> KeyValueFile::Get(StringView key) const {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

std::vector<String> KeyValueFile::GetKeys() const {
    std::lock_guard lock(mutex_);
    std::vector<String> keys;
    for (const auto& [key, value] : entries_) keys.push_back(key);
    return keys;
}

void KeyValueFile::Put(StringView key, std::string value) {
    std::lock_guard lock(mutex_);
    const auto [entry, added] = entries_.try_emplace(String(key));
    changed_ |= added || entry->second != value;
    entry->second = std::move(value);
}

void KeyValueFile::Remove(StringView key) {
    std::lock_guard lock(mutex_);
    changed_ |= entries_.erase(String(key)) > 0;
}

void KeyValueFile::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    changed_ = true;
}

bool KeyValueFile::TakeDamageFound() {
    std::lock_guard lock(mutex_);
    return std::exchange(damageFound_, false);
}

void KeyValueFile::Save() {
    std::lock_guard lock(mutex_);
    if (!changed_) return;
    if (unkeepable_) throw host::FileError(unkeepable_->what(), unkeepable_->GetFault(), unkeepable_->GetPath());
    std::string file;
    for (const auto& [key, value] : entries_) {
        AppendField(file, ToUtf8(key));
        AppendField(file, value);
    }
    files_.Write(path_, {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    changed_ = false;
}

std::optional<std::string> KeyValueFile::Find(std::string_view file, StringView key) {
    while (const auto stored = TakeField(file)) {
        const auto value = TakeField(file);
        if (!value) break;
        if (FromUtf8(*stored) == key) return std::string(*value);
    }
    return std::nullopt;
}

}  // namespace morvo::desktop
