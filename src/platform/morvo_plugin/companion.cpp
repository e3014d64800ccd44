// MorvoPlugin: the maker's companion application, and the account that it keeps.

#include "core/config.h"
#include "core/host_settings.h"
#include "core/text/url_coding.h"
#include "graphics/canvas_service.h"
#include "graphics/device.h"
#include "platform/client_service.h"
#include "platform/device_call.h"
#include "platform/local_database.h"
#include "platform/morvo_plugin.h"
#include "platform/social/vurud_ozer.h"
#include "platform/social/zada_manager.h"

namespace morvo {
namespace {

constexpr int ZADA_DATA_VERSION = 100;
constexpr const char16_t* ACCOUNT_TABLE = u"club_user";

host::Plugin::Intent CreateZadaIntent(const String& data, int type) {
    const String package = VurudOzer::PACKAGE_NAME();
    const String maker = package.substr(0, package.rfind(u'.'));
    return {.action = type == ZadaManager::TYPE_CHAT      ? maker + u".ZADA_CHAT"
                      : type == ZadaManager::TYPE_RANKING ? maker + u".ZADA_RANKING"
                                                          : u"android.intent.action.MAIN",
            .package = package,
            .extras = Concat(maker, u".ZadaDataVersion = \"", ZADA_DATA_VERSION, u"\" , ", maker, u".ZadaData = \"",
                             data, u"\"")};
}

// Nothing without an account.
std::optional<Bytes> AskCloud(StringView mode, const std::optional<Bytes>& send) {
    const std::optional<String> account = MorvoPlugin::GetAccount();
    if (!account) return std::nullopt;
    return ClientService::Get().ConnectWithoutLogin(
        GetSetting(SERVERS_CLOUD),
        Concat(u"/android/", GetSetting(SERVERS_CLOUD_SEGMENT), u"/cgi/user.php?mode=", mode, u"&userid=",
               URLEncoder::EscapeUnsafe(*account)),
        send);
}

}  // namespace

bool MorvoPlugin::CloseVurudOzer() { return AskDevice(Config::ENGINE_EDITOR, &host::Plugin::CloseCompanion); }

bool MorvoPlugin::IsInstalledVurudOzer() { return IsInstalledApplication(VurudOzer::PACKAGE_NAME()); }

void MorvoPlugin::LaunchZada(const String& data, int type) {
    if (AskDevice(false, &host::Plugin::StartActivity, CreateZadaIntent(data, type), VurudOzer::ZADA_CLASS_NAME()))
        return;
    OnUiThread([] { CanvasService::Get().OpenBrowser(VurudOzer::SITE_URL()); });
}

std::optional<String> MorvoPlugin::GetAccount() {
    if (!IsInstalledVurudOzer() || !LocalDatabase::ExistsSQL(ACCOUNT_TABLE, u"")) return std::nullopt;
    const auto rows = LocalDatabase::SelectSQL(ACCOUNT_TABLE, u"", u"");
    if (!rows || rows->IsEmpty()) return std::nullopt;
    for (const auto& [column, value] : (*rows)[0]) {
        if (column == u"account" && std::holds_alternative<String>(value)) return std::get<String>(value);
    }
    return std::nullopt;
}

std::optional<Bytes> MorvoPlugin::GetCloudData() {
    const std::optional<Bytes> data = AskCloud(u"get_data", std::nullopt);
    return data && !data->IsEmpty() ? data : std::nullopt;
}

void MorvoPlugin::SetCloudData(const Bytes& data) { AskCloud(u"set_data", data); }

}  // namespace morvo
