#pragma once

#include <optional>
#include <string>

#include "host/system.h"

namespace morvo::desktop {

class LinuxSystem : public host::System {
public:
    // With `fixedLocale`, such as "ja_JP", the machine's own locale, zone, name and network are not consulted, so that
    // a run is the same everywhere.
    explicit LinuxSystem(const std::optional<std::string>& fixedLocale);

    host::Locale GetLocale() const override { return locale_; }
    host::TimeZone GetTimeZone() const override { return zone_; }
    std::u16string GetModel() const override { return u"Desktop"; }
    std::u16string GetDeviceName() const override;
    bool IsNetworkReachable() const override;
    std::int64_t GetTotalMemory() const override;
    std::int64_t GetFreeMemory() const override;

private:
    bool fixed_;
    host::Locale locale_;
    host::TimeZone zone_;
};

}  // namespace morvo::desktop
