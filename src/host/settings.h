#pragma once

#include <string>
#include <string_view>

namespace morvo::host {

// The installation's `settings.toml`: server addresses and the keys that go with them. Any thread.
class Settings {
public:
    virtual ~Settings() = default;

    // The value under a dotted key such as "servers.common", as text.
    virtual std::u16string Get(std::string_view key, std::u16string_view fallback = {}) const = 0;
};

}  // namespace morvo::host
