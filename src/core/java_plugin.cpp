/*
 * Answers questions on the device's locale, time zone and memory. In a device build they go to the
 * host on the UI thread while the caller waits; in others a fixed answer stands in. A zone's
 * offset comes from the device when it is the device's own zone, and from a built-in table
 * otherwise.
 */
#include "core/java_plugin.h"

#include "core/config.h"
#include "host/host.h"
#include "host/system.h"

namespace morvo {
namespace {

// type_identity_t keeps the fixed answer out of template deduction, so callers can pass a braced
// list or a plain 0.
template <class Answer>
Answer AskDevice(Answer (host::System::*query)() const, std::type_identity_t<Answer> elsewhere) {
    return Config::IsDeviceBuild() ? PluginBase::Call(query, host::Get().GetSystem()) : elsewhere;
}

}  // namespace

void JavaPlugin::Init() {
    if (Config::IsDeviceBuild()) host::Get().GetSystem();
}

FixedArray<String, 2> JavaPlugin::GetDefaultLocale() {
    const host::Locale locale = AskDevice(&host::System::GetLocale, {u"ja", u"JP"});
    return {locale.language, locale.country};
}

String JavaPlugin::GetDefaultTimeZone() { return AskDevice(&host::System::GetTimeZone, {u"Asia/Tokyo"}).id; }

int JavaPlugin::GetUtcOffset(const String& zone) {
    const host::TimeZone own = AskDevice(&host::System::GetTimeZone, {});
    if (own.id == zone) return own.rawOffsetMillis;

    static const std::map<String, int> table = CreateUtcOffsetTable();
    const auto entry = table.find(zone);
    return entry == table.end() ? 0 : entry->second;
}

std::map<String, int> JavaPlugin::CreateUtcOffsetTable() {
    static constexpr struct {
        const char16_t* id;
        int seconds;
    } ZONES[] = {
#include "core/zone_offsets.inc"
    };
    std::map<String, int> table;
    // An entry of 32400 seconds becomes 32400000 ms. If an id occurs twice, the later entry wins.
    for (const auto& zone : ZONES) table[zone.id] = zone.seconds * 1000;
    return table;
}

std::int64_t JavaPlugin::FreeMemory() { return AskDevice(&host::System::GetFreeMemory, 0); }

std::int64_t JavaPlugin::TotalMemory() { return AskDevice(&host::System::GetTotalMemory, 0); }

}  // namespace morvo
