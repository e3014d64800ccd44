#pragma once

#include <cstdint>
#include <string>

namespace morvo::host {

struct Locale {
    std::u16string language;  // "ja"
    std::u16string country;   // "JP", or empty
};

struct TimeZone {
    std::u16string id;        // "Asia/Tokyo"
    int rawOffsetMillis = 0;  // east of UTC, without daylight saving
};

// Facts about the machine and its user. Any thread.
class System {
public:
    virtual ~System() = default;

    virtual Locale GetLocale() const = 0;
    virtual TimeZone GetTimeZone() const = 0;
    virtual std::u16string GetModel() const = 0;
    virtual std::u16string GetDeviceName() const = 0;
    virtual bool IsNetworkReachable() const = 0;

    // In bytes.
    virtual std::int64_t GetTotalMemory() const = 0;
    virtual std::int64_t GetFreeMemory() const = 0;
};

}  // namespace morvo::host
