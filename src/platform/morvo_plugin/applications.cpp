// MorvoPlugin: starting other applications, and being started by them.

#include "core/math/numbers.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "graphics/canvas_service.h"
#include "platform/async_thread.h"
#include "platform/bundle.h"
#include "platform/device_call.h"
#include "platform/morvo_plugin.h"
#include "platform/native_string_util.h"

namespace morvo {
namespace {

using host::Plugin;

constexpr int BONUS_UNAVAILABLE = -2;

std::optional<Plugin::Intent> GetIntent() { return AskDevice(std::optional<Plugin::Intent>(), &Plugin::GetIntent); }

std::optional<String> FindQueryValue(StringView query, const String& key) {
    while (true) {
        const auto equals = query.find(u'=');
        if (equals == StringView::npos) return std::nullopt;
        const auto end = std::min(query.find(u'&', equals), query.size());
        if (StringEx::Trim(query.substr(0, equals)) == key) return String(query.substr(equals + 1, end - equals - 1));
        query.remove_prefix(std::min(end + 1, query.size()));
    }
}

}  // namespace

bool MorvoPlugin::IsInstalledApplication(const String& package) {
    return AskDevice(false, &Plugin::IsInstalledApplication, package);
}

std::optional<String> MorvoPlugin::InstalledApplicationList() {
    return AskDevice(std::optional<String>(), &Plugin::InstalledApplicationList);
}

bool MorvoPlugin::LaunchApplication(const String& package, const String& arguments, bool notInstalledMarket) {
    return AskDevice(false, [&](Plugin& plugin) {
        const bool launched = plugin.LaunchApplication(package, arguments);
        if (!launched && notInstalledMarket) CanvasService::Get().OpenBrowser(u"market://details?id=" + package);
        return launched;
    });
}

MorvoPlugin::BonusReply MorvoPlugin::LaunchBonusFlow(const String& data, int requestCode) {
    const auto answer =
        AsyncThread::CallStatic([&](Plugin& plugin) { return plugin.LaunchBonusFlow(data, requestCode); });
    if (!answer) return {BONUS_UNAVAILABLE, {}, {}};
    const NativeStringUtil::List fields = NativeStringUtil::GetStrArray(*answer);
    const auto bonus = fields[2] == u"" ? std::nullopt : fields[2];
    return {JInteger::ParseInt(fields[0].value_or(u"")), fields[1].value_or(u""), bonus};
}

String MorvoPlugin::GetLaunchArguments() { return AskDevice(String(), &Plugin::GetLaunchArguments); }

std::optional<String> MorvoPlugin::GetInstallReferrer(const std::optional<String>& key) {
    const auto referrer = AskDevice(std::optional<String>(), &Plugin::GetInstallReferrer);
    return referrer && key ? FindQueryValue(*referrer, *key) : referrer;
}

bool MorvoPlugin::HasIntent() { return GetIntent().has_value(); }

std::optional<String> MorvoPlugin::GetIntentAction() { return GetIntent().value_or(Plugin::Intent{}).action; }

std::optional<String> MorvoPlugin::GetIntentPackage() { return GetIntent().value_or(Plugin::Intent{}).package; }

std::optional<String> MorvoPlugin::GetIntentScheme() { return GetIntent().value_or(Plugin::Intent{}).scheme; }

Ref<Bundle> MorvoPlugin::GetIntentExtras() {
    const auto intent = GetIntent();
    return intent ? MakeRef<Bundle>(intent->extras) : nullptr;
}

void MorvoPlugin::setEmptyIntent() { TellDevice(&Plugin::DropIntent); }

void MorvoPlugin::SetResult(int resultCode, const Array<std::pair<String, String>>& extras) {
    String text;
    for (const auto& [key, value] : extras) {
        text += Concat(text.empty() ? u"" : u" , ", key, u" = \"", StringUtil::Replace(value, u"\"", u"\\\""), u"\" ");
    }
    TellDevice(&Plugin::SetResult, resultCode, text);
}

}  // namespace morvo
