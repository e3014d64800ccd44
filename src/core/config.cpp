#include "core/config.h"

#include <algorithm>

#include "core/app_service.h"
#include "core/host_settings.h"
#include "core/io/utf8_bytes.h"
#include "core/language_service.h"
#include "core/math/numbers.h"
#include "core/text/printable_text.h"
#include "core/text/string_util.h"
#include "core/time/jcalendar.h"
#include "host/files.h"
#include "host/host.h"
#include "host/preferences.h"
#include "host/settings.h"

namespace morvo {

String Config::PID_NAME = u"tDpt";
String Config::APPLI_NAME = u"mv_android_ja";
String Config::OUTPUT_CSV_NAME = u"output";
String Config::UID = u"7xQmB4ekRvTh";
String Config::APPLI_TITLE, Config::BUILD_TIMESTAMP, Config::MAINPRODUCT_ID, Config::APP_ID;
String Config::ROOT_FOLDER, Config::OLD_SAVENAME, Config::AD_UNIT_ID;
String Config::MORVO_ACOUNT_SERVER, Config::NUMB_SERVER, Config::MORVO_NOTIFICATION_SERVER;
String Config::URL_RANKING, Config::URL_REGIST_SCORE, Config::URL_GET_SCORE, Config::URL_DATA, Config::URL_SITE;
String Config::URL_SP, Config::URL_PACKAGE, Config::URL_REVIEW, Config::URL_PHP, Config::URL_VERSIONUP;

namespace {

// The settings that belong to the root application.
const void* const SKIP_OVERRIDE_STATIC_FIELD_NAMES[] = {
    &Config::DEBUG,           &Config::PTW,           &Config::COUNT_ENABLE,  &Config::PRINT,
    &Config::USE_UNUSE_CHECK, &Config::NUMPADCONTROL, &Config::ENGINE_EDITOR, &Config::AD_UNIT_ID,
    &Config::DEBUG_CMD,       &Config::DEBUG_SEND_SC, &Config::DEBUG_CMD_DEV, &Config::SHOW_DEBUG,
    &Config::SHOW_FPS,        &Config::SHOW_MEM,      &Config::MUTE_SE,       &Config::FPS_UNLIMITED,
    &Config::SHOW_GUIDEPOINT, &Config::DEBUG_SLOW,    &Config::DEBUG_FAST,    &Config::DEBUG_MONEYUP,
    &Config::MU_VC_APPEND_JA,
};

bool BelongsToRoot(const Config::Override& value) {
    return std::ranges::count(SKIP_OVERRIDE_STATIC_FIELD_NAMES, value.setting) > 0;
}

bool IsPackagedBuild() {
    return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE ||
           Config::APPLI_TYPE == Config::APPLITYPE_STEAM;
}

String FormatNow() {
    const JCalendar now = JCalendar::GetInstance();
    const auto twoDigits = [](int value) { return StringUtil::Format(value, 2, u'0'); };
    return Concat(twoDigits(now.Get(JCalendar::YEAR) % 100), u"/", now.Get(JCalendar::MONTH) + 1, u"/",
                  now.Get(JCalendar::DATE), u" ", twoDigits(now.Get(JCalendar::HOUR_OF_DAY)), u":",
                  twoDigits(now.Get(JCalendar::MINUTE)));
}

void ApplyEditorPreferences() {
    const auto emulation = host::Get().GetPreferences().GetString(u"BUILD_EMULATION");
    if (emulation == u"mu") Config::LANGUAGE = -1;
    if (emulation == u"ja") Config::LANGUAGE = 0;
    if (emulation == u"en") Config::LANGUAGE = 1;
    if (Config::BUILD_TIMESTAMP.empty()) Config::BUILD_TIMESTAMP = FormatNow();
}

void EnableAllLanguages() {
    for (bool* language :
         {&Config::LANG_EN_ENABLE, &Config::LANG_CN_ENABLE, &Config::LANG_TW_ENABLE, &Config::LANG_KR_ENABLE,
          &Config::LANG_AR_ENABLE, &Config::LANG_TH_ENABLE, &Config::LANG_FR_ENABLE, &Config::LANG_DE_ENABLE,
          &Config::LANG_IT_ENABLE, &Config::LANG_ES_ENABLE, &Config::LANG_PT_ENABLE, &Config::LANG_RU_ENABLE,
          &Config::LANG_HI_ENABLE, &Config::LANG_TR_ENABLE}) {
        *language = true;
    }
}

// The scheme and host of an address, with the slash that follows them.
String OriginOf(const String& folder) {
    constexpr int SCHEME_LENGTH = 7;
    const auto slash = folder.find(u'/', SCHEME_LENGTH);
    if (slash == String::npos) throw ArgumentException(Concat(u"not an address: ", folder));
    return folder.substr(0, slash + 1);
}

String AndroidSite(const String& siteRoot) {
    if (Config::BUILD_TYPE == Config::BUILDTYPE_SUGO) {
        return GetSetting(Config::DEBUG ? SITES_CARRIER_STAGING : SITES_CARRIER);
    }
    const StringView store = Config::BUILD_TYPE == Config::BUILDTYPE_AMAZON ? u"amazon/"
                             : Config::BUILD_TYPE == Config::BUILDTYPE_AU   ? u"au/"
                                                                            : u"";
    return Concat(siteRoot, u"/android/", store, LanguageService::Get().IsJapanesePackage() ? u"" : u"en/", u"?pid=",
                  Config::PID, u"&from=on50");
}

String SiteAddress(const String& siteRoot, const String& packageFolder) {
    switch (Config::APPLI_TYPE) {
        case Config::APPLITYPE_ANDROID: return AndroidSite(siteRoot);
        case Config::APPLITYPE_IPHONE:
            return Concat(siteRoot, u"/iphone/", LanguageService::Get().IsJapanesePackage() ? u"" : u"en/", u"?pid=",
                          Config::PID, u"&from=on50");
        case Config::APPLITYPE_STEAM: return GetSetting(SITES_DESKTOP_STORE);
        default: return Concat(OriginOf(packageFolder), u"?&from=gm", Config::PID);
    }
}

void BuildGameAddresses(const String& sourceUrl) {
    const String siteRoot = GetSetting(SITES_ROOT);
    Config::URL_PACKAGE = IsPackagedBuild() ? Concat(siteRoot, u"/", GetSetting(SITES_ACCESS_SEGMENT), u"/gm",
                                                     Config::PID, u"/", Config::APPLI_NAME, u".jar")
                                            : sourceUrl;
    const String folder = Config::URL_PACKAGE.substr(0, Config::URL_PACKAGE.rfind(u'/') + 1);
    const String cgi = Config::APPLI_TYPE == Config::APPLITYPE_ANDROID ? folder : folder + u"../../cgi/";
    const String query = Concat(u"?&pid=", Config::PID);
    Config::URL_RANKING = cgi + u"ranking.php" + query;
    Config::URL_REGIST_SCORE = cgi + u"regist_score.php" + query;
    Config::URL_GET_SCORE = cgi + u"get_score.php" + query;
    Config::URL_DATA = folder + GetSetting(SITES_DATA_SEGMENT);
    Config::URL_SP = folder + u"save.php" + query;
    Config::URL_PHP = folder + u"php/";
    Config::URL_SITE = SiteAddress(siteRoot, folder);
    Config::URL_REVIEW = Concat(GetSetting(SITES_REVIEW), u"/?gid=", Config::PID, u"&action=write-review");
}

void BuildServerAddresses() {
    const String account = GetSetting(Config::IsDevelopment() ? SERVERS_ACCOUNT_DEV : SERVERS_ACCOUNT);
    Config::MORVO_ACOUNT_SERVER = account + u"/web/";
    Config::NUMB_SERVER = account + u"/ncmb/";
    Config::MORVO_NOTIFICATION_SERVER =
        GetSetting(Config::DEBUG ? SERVERS_NOTIFICATION_DEV : SERVERS_NOTIFICATION) + u"/android/notification/cgi/";
}

bool IsAlphanumeric(char16_t c) { return (c >= u'0' && c <= u'9') || ((c | 0x20) >= u'a' && (c | 0x20) <= u'z'); }

}  // namespace

void Config::Create(const Overrides& overrides, bool hasFormEditor) {
    const bool isRoot = AppService::Get().IsRootApplication();
    USE_FORMEDITOR = hasFormEditor;
    if (isRoot) AD_UNIT_ID = GetSetting(ADS_UNIT_ID);

    const int frameworkType = APPLI_TYPE;
    for (const Override& value : overrides) {
        if (isRoot || !BelongsToRoot(value)) value.apply();
    }
    if (ENGINE_EDITOR) {
        ApplyEditorPreferences();
    } else {
        APPLI_TYPE = frameworkType;
    }
    if (DEBUG) EnableAllLanguages();
}

void Config::Init(const std::optional<String>& sourceUrl) {
    BuildGameAddresses(sourceUrl.value_or(u""));
    BuildServerAddresses();
    if (BUILD_TYPE == BUILDTYPE_HATCH) GUI_INPUTPANEL = GUI_DIALOG = FORM_LANGUAGESELECT = true;
    if (IsConsole()) SCREEN_ROTATION = false;
}

Platforms Config::Platform() { return Platforms::Android; }

std::optional<String> Config::GetPlatform() { return AppService::Get().GetAppProperty(u"microedition.platform"); }

bool Config::IsConsole() { return Platform() != Platforms::Android && Platform() != Platforms::iOS; }

bool Config::IsDevelopment() { return DEBUG || AppService::Get().IsReplayRequested(); }

String Config::ConvertExtension(StringView file) {
    if (!IsPackagedBuild()) return String(file);
    return StringUtil::Replace(StringUtil::Replace(file, u".gif", u".png"), u".mld", u".ogg");
}

std::optional<String> Config::GetConfigValue(StringView key) {
    const host::Files& files = host::Get().GetFiles();
    const auto file = files.Read(files.GetDataPath() + u"/config.inf");
    if (!file) return std::nullopt;
    for (const String& line : StringUtil::Split(FromUtf8Bytes(*file), u"\n")) {
        const Array<String> sides = StringUtil::Split(line, u"=");
        if (sides.Size() != 2 || sides[0] != key) continue;
        if (!sides[1].empty() && std::ranges::all_of(sides[1], IsAlphanumeric)) return sides[1];
    }
    return std::nullopt;
}

}  // namespace morvo
