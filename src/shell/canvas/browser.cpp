// Opening web pages and store pages.

#include "core/host_settings.h"
#include "core/log.h"
#include "core/text/jstring.h"
#include "graphics/screen_service.h"
#include "host/host.h"
#include "host/plugin.h"
#include "host/regex.h"
#include "platform/client_service.h"
#include "platform/game_appli.h"
#include "shell/app_event.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"
#include "text/language.h"

namespace morvo {
namespace {

std::optional<host::RegexMatch> Match(StringView pattern, const String& url) {
    return host::Get().GetRegex().Compile(pattern, true)->Find(url);
}

// The package that a link to a device's market asks for.
std::optional<String> MarketPackageOf(const String& url) {
    const auto match = Match(uR"(^market://details\?id=([a-z0-9._<>]+))", url);
    return match ? std::optional(match->groups[1]) : std::nullopt;
}

bool IsWebAddress(const String& url) { return Match(u"^https?://", url).has_value(); }

// Queries carry keys and user ids, which have no place in a log.
String WithoutQuery(const String& url) { return url.substr(0, url.find_first_of(u"?#")); }

String WindowsStorePage() { return GetSetting(SITES_WINDOWS_STORE) + Config::MAINPRODUCT_ID; }

String ForXbox(const String& url) {
    const String lower = StringEx::ToLowerCase(url);
    const String portal = StringEx::ToLowerCase(GetSetting(SITES_APP_PORTAL));
    const bool isReview = Match(Concat(u"[?&]gid=", Config::PID, u"&.*action=write-review"), lower).has_value();
    if (isReview && lower.starts_with(portal)) return WindowsStorePage();
    const bool isDeveloperPage = lower == StringEx::ToLowerCase(GetSetting(SITES_DESKTOP_STORE));
    return isDeveloperPage ? GetSetting(SITES_XBOX_PAGE) : lower;
}

// Of the editions of a package that iOS has, the first in the player's language, else the first.
std::optional<GameAppli> FindIosEdition(const String& package) {
    const auto isPackage = [&](const String& name) { return StringEx::EqualsIgnoreCase(name, package); };
    std::optional<GameAppli> found;
    for (const GameAppli& app : ClientService::Get().GetAppList()) {
        if (app.IOSId.empty() || !(isPackage(app.AndPkg) || isPackage(app.IOSPkg))) continue;
        if ((app.Language == u"ja") == Language::Japanese()) return app;
        if (!found) found = app;
    }
    return found;
}

// Nothing when a debug build has reported that it does not know the package.
std::optional<String> ForIos(const String& url) {
    const std::optional<String> package = MarketPackageOf(url);
    if (!package) return url;
    const std::optional<GameAppli> app = FindIosEdition(*package);
    if (app) return GetSetting(app->Language == u"ja" ? SITES_APP_STORE_JA : SITES_APP_STORE) + app->IOSId;
    if (!Config::DEBUG) return GetSetting(SITES_APP_STORE);
    const String text = Concat(u"ﾊﾟｯｹｰｼﾞ「", *package,
                               u"」からAppleIdへの変換に失敗しました。\n共有DBに登録されているか確認してください。");
    Dialog(Dialog::DIALOG_INFO, u"OpenBrowser", text).Show();
    return std::nullopt;
}

// What the browser gets: a market link as the store's own page, anything else with the player's language.
String ToPageAddress(String url) {
    if (const std::optional<String> package = MarketPackageOf(url)) {
        if (Config::IsXbox()) return WindowsStorePage();
        return Concat(GetSetting(SITES_ANDROID_STORE), *package,
                      u"&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_campaign%3Dgm", Config::PID);
    }
    const String language = Concat(url.find(u'?') == String::npos ? u"?" : u"&", u"_lh=", Language::GetLanguageCode());
    return url.insert(std::min(url.rfind(u'#'), url.size()), language);
}

bool OpenPage(const String& url) {
    const String address = ToPageAddress(url);
    // Addresses also come from servers and language packs, and other schemes start other programs.
    if (!IsWebAddress(address)) return false;

    if (Config::ENGINE_EDITOR && IApplication::instance_) IApplication::instance_->openBrowsing_ = true;
    ScreenService::Get().AnnounceBrowser(url);
    Canvas::lastOpenBrowserFrame_ = IApplication::TotalFrames();
    Log::Info(u"[OpenURL] " + WithoutQuery(address));
    return host::Get().GetPlugin().OpenWebPage(address);
}

}  // namespace

bool Canvas::OpenBrowser(const String& url) {
    try {
        std::optional<String> address = Config::IsXbox() ? ForXbox(url) : url;
        if (Config::APPLI_TYPE == Config::APPLITYPE_IPHONE) address = ForIos(*address);
        if (address && IApplication::RunOnUiThread([&] { return OpenPage(*address); })) return true;
    } catch (const std::exception& e) {
        Faults::Note(e);
    }
    Log::Info(u"ブラウザの起動に失敗しました。" + WithoutQuery(url));
    return false;
}

bool Canvas::JumpReview() {
    return OpenBrowser(Concat(GetSetting(SITES_APP_PORTAL), u"?gid=", Config::PID,
                              Language::Japanese() ? u"&lh=ja" : u"&lh=en", u"&action=write-review"));
}

}  // namespace morvo
