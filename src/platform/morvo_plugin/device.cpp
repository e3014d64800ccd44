// MorvoPlugin: life cycle, facts about the device, permissions and the advertising id.

#include <algorithm>

#include "core/java_plugin.h"
#include "core/jsystem.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "graphics/application_service.h"
#include "host/engine.h"
#include "host/system.h"
#include "platform/device_call.h"
#include "platform/morvo_plugin.h"

namespace morvo {
namespace {

using host::Plugin;

constexpr int FALLBACK_API_LEVEL = 21;
constexpr int FIRST_MULTI_USER_API_LEVEL = 17;
constexpr FixedArray<StringView, 7> MODELS_SILENT_AFTER_RESUME{u"SC-56B", u"SM-A226B", u"SM-A225F", u"SM-A225M",
                                                               u"SCV48",  u"SC-41A",   u"SM-A415x"};

bool IsVersionCharacter(char16_t c) { return c == u'.' || (c >= u'0' && c <= u'9'); }

}  // namespace

void MorvoPlugin::Init(int language, bool log) {
    JavaPlugin::Init();
    TellDevice(&Plugin::Init, language, log);
    SetParam(u"ENGINE_VERSION", host::Get().GetEngine().GetVersion());
}

void MorvoPlugin::Finish() { TellDevice(&Plugin::Finish); }

void MorvoPlugin::SetParam(const String& key, const String& value) { TellDevice(&Plugin::SetParam, key, value); }

std::optional<String> MorvoPlugin::GetParam(const String& key) {
    return AskDevice<std::optional<String>>(u"", &Plugin::GetParam, key);
}

void MorvoPlugin::LogAndroidOnly(const String& text) {
    if (Config::IsDeviceBuild() && Config::PRINT) Log::Info(text);
}

int MorvoPlugin::GetSDK() {
    static Cached<int> level;
    return level.Get([] { return AskDevice(FALLBACK_API_LEVEL, &Plugin::GetApiLevel); });
}

String MorvoPlugin::GetRelease() {
    static Cached<String> release;
    return release.Get([] { return AskDevice<String>(u"5.0", &Plugin::GetRelease); });
}

String MorvoPlugin::GetReleaseNumber() {
    String number = GetRelease();
    std::erase_if(number, std::not_fn(IsVersionCharacter));
    return number.empty() ? u"7.0" : number;
}

int MorvoPlugin::GetEngineVarsion() {
    static const int number = [] {
        const String version = host::Get().GetEngine().GetVersion();
        String digits(version.begin(), std::ranges::find_if_not(version, IsVersionCharacter));
        std::erase(digits, u'.');
        return JInteger::ParseInt(digits);
    }();
    return number;
}

String MorvoPlugin::GetModel() {
    return AskDevice<String>(Config::ENGINE_EDITOR ? u"Editor" : u"Android", &Plugin::GetModel);
}

String MorvoPlugin::GetPackageName() {
    static Cached<String> name;
    return name.Get([] { return AskDevice(String(), &Plugin::GetPackageName); });
}

bool MorvoPlugin::IsTablet() {
    static Cached<bool> tablet;
    return tablet.Get([] { return AskDevice(false, &Plugin::IsTablet); });
}

bool MorvoPlugin::SupportsDepth24() { return AskDevice(true, &Plugin::SupportsDepth24); }

FixedArray<int, 2> MorvoPlugin::GetBatteryInfo() {
    const auto battery = AskDevice(Plugin::Battery{}, &Plugin::GetBattery);
    return {battery.status, battery.level};
}

bool MorvoPlugin::IsDeviceSoundStopOnResume() {
    const String model = Config::GetPlatform().value_or(u"");
    return std::ranges::any_of(MODELS_SILENT_AFTER_RESUME,
                               [&](StringView silent) { return model.find(silent) != String::npos; });
}

std::int64_t MorvoPlugin::GetSerialNumberForUser() {
    return GetSDK() < FIRST_MULTI_USER_API_LEVEL ? 0 : AskDevice<std::int64_t>(0, &Plugin::GetUserSerialNumber);
}

void MorvoPlugin::Vibrator(const Array<std::int64_t>& pattern) { TellDevice(&Plugin::Vibrate, ToHostList(pattern)); }

bool MorvoPlugin::SetClockTime(std::int64_t time, int precision) {
    LogAndroidOnly(u"[MorvoPlugin.SetClockTime] 1");
    const bool kept = AskDevice(false, [&](Plugin& plugin) {
        LogAndroidOnly(u"[MorvoPlugin.SetClockTime] [RunOnUiThread] 1-1");
        LogAndroidOnly(u"[MorvoPlugin.SetClockTime] [RunOnUiThread] 1-2");
        const bool accepted = plugin.SetClockTime(time, precision);
        LogAndroidOnly(u"[MorvoPlugin.SetClockTime] [RunOnUiThread] 1-3");
        return accepted;
    });
    LogAndroidOnly(u"[MorvoPlugin.SetClockTime] 2");
    return kept;
}

std::int64_t MorvoPlugin::GetClockTime() {
    return AskDevice(std::optional<std::int64_t>(), &Plugin::GetClockTime).value_or(JSystem::CurrentTimeMillis());
}

void MorvoPlugin::RequestPermission(const String& name, bool changeReboot) {
    ApplicationService::Get().RequestPermission(name, changeReboot);
}

void MorvoPlugin::RequestPermission2(const String& name) {
    if (!name.empty()) TellDevice(&Plugin::RequestPermission, name);
}

bool MorvoPlugin::HasPermission(const String& name) {
    return name.empty() || AskDevice(true, &Plugin::HasPermission, name);
}

bool MorvoPlugin::CheckPermissionConfirmAfter(const String& name) {
    return !name.empty() && AskDevice(false, &Plugin::CheckPermissionConfirmAfter, name);
}

void MorvoPlugin::LaunchSetting() { TellDevice(&Plugin::LaunchSetting); }

void MorvoPlugin::ShowDetailsSettings() { TellDevice(&Plugin::ShowDetailsSettings); }

void MorvoPlugin::StartAdvertisingId() { TellDevice(&Plugin::StartAdvertisingId); }

int MorvoPlugin::CheckAdvertisingId() { return AskDevice(0, &Plugin::CheckAdvertisingId); }

String MorvoPlugin::GetAdvertisingId() {
    if (Config::ENGINE_EDITOR) return host::Get().GetSystem().GetDeviceName();
    return AskDevice(String(), &Plugin::GetAdvertisingId);
}

}  // namespace morvo
