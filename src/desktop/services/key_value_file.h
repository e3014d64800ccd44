#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/files.h"

namespace morvo::desktop {

// Byte strings under text keys, read from one file when first used. Any thread.
class KeyValueFile {
public:
    KeyValueFile(host::Files& files, std::u16string path) : files_(files), path_(std::move(path)) {}

    std::optional<std::string> Get(std::u16string_view key) const;
    std::vector<std::u16string> GetKeys() const;
    void Put(std::u16string_view key, std::string value);
    void Remove(std::u16string_view key);
    void Clear();

    // Writes the file if anything has changed.
    void Save();

private:
    using Entries = std::map<std::u16string, std::string, std::less<>>;

    Entries& Loaded() const;

    host::Files& files_;
    const std::u16string path_;
    mutable std::mutex mutex_;
    mutable std::optional<Entries> entries_;
    bool changed_ = false;
};

}  // namespace morvo::desktop
