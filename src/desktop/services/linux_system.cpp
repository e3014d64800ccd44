/*
 * Answers questions about the machine from the environment, the system's zone link and system
 * calls. Locale and zone are read once, in the constructor, and later changes to them go unseen;
 * name, network and memory are asked for at each call. A fixed locale replaces all but the memory
 * figures with constant answers.
 */
#include "desktop/services/linux_system.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/base.h"

namespace morvo::desktop {
namespace {

std::string ReadLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

// From the form "ja_JP.UTF-8@modifier".
host::Locale ParseLocale(std::string name) {
    // "ja_JP.UTF-8" is cut to "ja_JP", then split into "ja" and "JP"; a bare "ja" gets an empty
    // region.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {u"en", u"US"};
    const std::size_t cut = name.find('_');
    return {FromUtf8(name.substr(0, cut)), cut == std::string::npos ? u"" : FromUtf8(name.substr(cut + 1))};
}

std::string ReadZoneName() {
    constexpr std::string_view ZONE_FOLDER = "zoneinfo/";
    std::error_code ignored;
    const char* variable = std::getenv("TZ");
    std::string name = variable ? variable : std::filesystem::read_symlink("/etc/localtime", ignored).string();
    if (name.starts_with(':')) name.erase(0, 1);
    // A link to "/usr/share/zoneinfo/Asia/Tokyo" leaves "Asia/Tokyo".
    if (const auto at = name.find(ZONE_FOLDER); at != std::string::npos) name.erase(0, at + ZONE_FOLDER.size());
    return name.empty() ? "UTC" : name;
}

host::TimeZone ReadZone() {
    tzset();
    // The C library counts seconds west of UTC, hence the sign: -32400 for Tokyo becomes 32400000
    // milliseconds.
    return {FromUtf8(ReadZoneName()), static_cast<int>(-timezone * 1000)};
}

}  // namespace

LinuxSystem::LinuxSystem(const std::optional<std::string>& fixedLocale)
    : fixed_(fixedLocale.has_value()),
      locale_(ParseLocale(fixed_ ? *fixedLocale : ReadLocaleName())),
      zone_(fixed_ ? host::TimeZone{u"UTC", 0} : ReadZone()) {}

String LinuxSystem::GetDeviceName() const {
    char name[256] = {};
    return !fixed_ && gethostname(name, sizeof name - 1) == 0 ? FromUtf8(name) : GetModel();
}

bool LinuxSystem::IsNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    // Where the interfaces cannot be listed, the network counts as reachable.
    if (fixed_ || getifaddrs(&interfaces) != 0) return true;
    const ScopeExit release([&] { freeifaddrs(interfaces); });
    for (const ifaddrs* link = interfaces; link; link = link->ifa_next) {
        // Loopback runs even on a machine that is offline, so it does not count.
        if ((link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
    }
    return false;
}

std::int64_t LinuxSystem::GetTotalMemory() const { return sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE); }

std::int64_t LinuxSystem::GetFreeMemory() const { return sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE); }

}  // namespace morvo::desktop
