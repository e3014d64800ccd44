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
    // Throws, with a one-line message that names the file, where it cannot be read or is far longer than any that the
    // game writes. A missing file holds nothing.
    KeyValueFile(host::Files& files, std::u16string path);

    std::optional<std::string> Get(std::u16string_view key) const;
    std::vector<std::u16string> GetKeys() const;
    void Put(std::u16string_view key, std::string value);
    void Remove(std::u16string_view key);
    void Clear();

    // Writes the file if anything has changed.
    void Save();

private:
    using Entries = std::map<std::u16string, std::string, std::less<>>;

    host::Files& files_;
    const std::u16string path_;
    mutable std::mutex mutex_;
    Entries entries_;
    bool changed_ = false;
};

}  // namespace morvo::desktop
