#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "host/settings.h"

namespace morvo::desktop {

class TomlSettings : public host::Settings {
public:
    // An empty path gives no settings. Throws, with a one-line message, for a missing or malformed file, anything but
    // a plain file, a setting given twice, a value of a kind that no setting takes, or a key of a length that cannot
    // work.
    explicit TomlSettings(const std::filesystem::path& file);
    TomlSettings(TomlSettings&& other) noexcept;

    std::u16string Get(std::string_view key, std::u16string_view fallback = {}) const override;
    void Set(std::string key, std::u16string value);
    // A line for each setting that the game reads otherwise than written, such as a number out of its range.
    const std::vector<std::string>& GetNotes() const { return notes_; }

private:
    std::vector<std::string> notes_;
    mutable std::mutex mutex_;
    std::map<std::string, std::u16string, std::less<>> values_;
};

}  // namespace morvo::desktop
