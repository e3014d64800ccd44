#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/files.h"

namespace morvo::desktop {

// Byte strings under text keys, read from one file as it is made. Any thread.
class KeyValueFile {
public:
    // A missing file holds nothing. One that is damaged, or far longer than any that the game writes, is set aside
    // beside it, under a name of its own, and the store holds what could be read of it. A folder, a link that leads
    // round to itself, a device, a pipe or a socket is left as it stood: the store begins empty, and cannot be kept.
    // Throws, with a one-line message that names the file, where it cannot be read.
    KeyValueFile(host::Files& files, std::u16string path);

    std::optional<std::string> Get(std::u16string_view key) const;
    std::vector<std::u16string> GetKeys() const;
    void Put(std::u16string_view key, std::string value);
    void Remove(std::u16string_view key);
    void Clear();

    // Writes the file if anything has changed. Throws `host::FileError` where it cannot, the store being unchanged.
    void Save();

    // True once where the file was found damaged and set aside.
    bool TakeDamageFound();

    // Why what stood at the path as the store was made is no file that may be written, for the store's life; none where
    // it can be kept.
    const std::optional<host::FileError>& GetUnkeepable() const { return unkeepable_; }

    // The value under `key` in the bytes of such a file, as far as they can be read; none where it is not there.
    static std::optional<std::string> Find(std::string_view file, std::u16string_view key);

private:
    void SetAside(const std::optional<std::string>& unfit);

    using Entries = std::map<std::u16string, std::string, std::less<>>;

    host::Files& files_;
    const std::u16string path_;
    mutable std::mutex mutex_;
    Entries entries_;
    bool changed_ = false;
    bool damageFound_ = false;
    std::optional<host::FileError> unkeepable_;  // why what stands at the path is no file that may be written
};

}  // namespace morvo::desktop
