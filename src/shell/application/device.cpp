// Facts about the device, and the editor's switches.

#include "core/jsystem.h"
#include "core/text/jstring.h"
#include "host/files.h"
#include "host/host.h"
#include "host/preferences.h"
#include "platform/morvo_plugin.h"
#include "shell/iapplication.h"

namespace morvo {
namespace {

// The first two are places in the array from GetBatteryInfo, the third is a value found at
// BATTERY_STATUS.
constexpr int BATTERY_STATUS = 0;
constexpr int BATTERY_LEVEL = 1;
constexpr int STATUS_CHARGING = 2;

// Spaces separate words, except between double quotes, where a word may also be empty.
Array<String> SplitArguments(const String& text) {
    Array<String> words;
    String word;
    bool quoted = false;
    const auto endWord = [&] {
        // Called with quoted still set, it keeps the word even if it is empty or blank; outside
        // quotes a blank word is dropped.
        if (quoted || !StringEx::Trim(word).empty()) words.Add(word);
        word.clear();
    };
    for (const char16_t c : text) {
        // A quote also ends the word before it, so a"b c"d gives the three words a, b c and d.
        if (c == u'"') {
            endWord();
            quoted = !quoted;
        } else if (!quoted && (c == u' ' || c == u'\u3000')) {
            endWord();
        } else {
            word += c;
        }
    }
    // A closing quote may be missing. The rest then counts as an ordinary word, and a lone quote
    // at the end adds no empty one.
    quoted = false;
    endWord();
    return words;
}

// The fallback is for a preference that is not set; a value other than "on" means off.
bool IsSwitchedOn(StringView preference, bool fallback) {
    const std::optional<String> value = host::Get().GetPreferences().GetString(preference);
    return value ? *value == u"on" : fallback;
}

}  // namespace

bool IApplication::IsTablet() {
    // Here -1 means not asked yet; the plugin's answer is kept for the later calls.
    static std::atomic<int> isTabletResult = -1;
    if (isTabletResult == -1) isTabletResult = MorvoPlugin::IsTablet();
    return isTabletResult == 1;
}

int IApplication::GetSystemBarHeight() {
    static std::atomic<int> getSystemBarHeightResult = -1;
    if (getSystemBarHeightResult == -1) getSystemBarHeightResult = MorvoPlugin::GetSystemBarHeight();
    return getSystemBarHeightResult;
}

int IApplication::GetBattery() { return MorvoPlugin::GetBatteryInfo()[BATTERY_LEVEL]; }

bool IApplication::IsBatteryCharging() { return MorvoPlugin::GetBatteryInfo()[BATTERY_STATUS] == STATUS_CHARGING; }

String IApplication::GetPackageName() { return MorvoPlugin::GetPackageName(); }

std::optional<String> IApplication::GetProperty(const String& key) {
    // These two keys are answered from platform_, the others by JSystem.
    return key == u"microedition.platform" || key == u"Platform" ? platform_ : JSystem::GetProperty(key);
}

const Array<String>& IApplication::GetLaunchArguments() {
    if (!launchArguments_) launchArguments_ = SplitArguments(MorvoPlugin::GetLaunchArguments());
    return *launchArguments_;
}

Bytes IApplication::LoadBytes(const String& path) {
    auto data = host::Get().GetFiles().Read(path);
    // Read answers a missing file with an empty optional, which becomes an exception here. Callers
    // that expect a file to be absent have to check first, as ActionReplay::Restore does.
    if (!data) throw IOException(u"no such file: " + path);
    return std::move(*data);
}

bool IApplication::IsPaintModeEnable() { return Config::ENGINE_EDITOR && IsSwitchedOn(u"DEVCMD_PAINTMODE", false); }

// Outside the editor this is always on, and the preference is not read.
bool IApplication::IsMetaKeyEnable() { return !Config::ENGINE_EDITOR || IsSwitchedOn(u"DEVCMD_METAKEY", true); }

bool IApplication::IsTimeSkipEnable() { return Config::ENGINE_EDITOR && IsSwitchedOn(u"DEVCMD_TIMESKIP", true); }

}  // namespace morvo
