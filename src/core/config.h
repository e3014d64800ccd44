#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

#include "core/base.h"

namespace morvo {

enum class Platforms { Android, iOS, NSwitch, PS4, x86 };

// What a setting of the host holds. A web address has the scheme http or https and a host, and no space or control
// character.
enum class SettingKind { Text, WebAddress, WholeNumber };

// One setting of the host's settings file: its key, what it holds, and what the game takes while the file does not
// give it. Declared once, in Config's table, from which the host checks the file and the game reads it.
struct HostSetting {
    std::string_view key;
    SettingKind kind;
    StringView fallback = {};  // a whole number's in digits
    // A whole number is brought into this range. A text of a length outside it, in UTF-8 bytes, cannot work (such as a
    // key that another side must share), so it stops the game at start.
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
    // An address after which the game puts a slash of its own and a path, so one that ends in a slash would lead to
    // paths that begin with two.
    bool followedByPath = false;

    // A text whose length is bounded.
    constexpr bool HasSize() const {
        return kind != SettingKind::WholeNumber && (lowest > 0 || highest < std::numeric_limits<int>::max());
    }
};

// The framework's build configuration: process-wide settings with defaults that an application overrides at creation.
// They are written on the UI thread during start-up and only read afterwards.
class Config {
public:
    // An application's own value for one setting: `{Config::DEBUG, false}`.
    struct Override {
        template <class T>
        Override(T& target, std::type_identity_t<T> value)
            : setting(&target), apply([&target, value] { target = value; }) {}

        const void* setting;
        std::function<void()> apply;
    };
    using Overrides = Array<Override>;

    // ---- Application and build identity ----
    static constexpr int APPLITYPE_DOCOMO = 0;
    static constexpr int APPLITYPE_SOFTBANK = 1;
    static constexpr int APPLITYPE_ANDROID = 2;
    static constexpr int APPLITYPE_IPHONE = 3;
    static constexpr int APPLITYPE_STEAM = 4;
    static constexpr int BUILDTYPE_NORMAL = 0;
    static constexpr int BUILDTYPE_AMAZON = 1;
    static constexpr int BUILDTYPE_AU = 2;
    static constexpr int BUILDTYPE_SUGO = 3;
    static constexpr int BUILDTYPE_HATCH = 4;
    static constexpr int BUILDTYPE_ARCADE = 5;

    static inline int APPLI_TYPE = APPLITYPE_ANDROID;
    static inline int BUILD_TYPE = BUILDTYPE_NORMAL;
    static inline int APPLI_VERSION = 100;
    static inline int PID = 1000;  // the product id in server addresses and requests
    static String PID_NAME, APPLI_NAME, APPLI_TITLE, OUTPUT_CSV_NAME, BUILD_TIMESTAMP, MAINPRODUCT_ID, APP_ID;
    static inline bool USE_FORMEDITOR = false;

    // ---- Debugging. Overriding DEBUG leaves the other switches as they are. ----
    static inline bool DEBUG = true;
    static inline bool PTW = false;  // hides debug displays and commands
    static inline bool PRINT = true;
    static inline bool COUNT_ENABLE = true;
    static inline bool USE_UNUSE_CHECK = true;
    static inline bool TRACE_URL = true;
    static inline bool LOG_COMPRESS = true, LOG_TAPJOY = true, LOG_STORE = true;
    static inline bool DEBUG_UID = true;
    static String UID;
    static inline bool DEBUG_CMD = true, DEBUG_CMD_DEV = true, DEBUG_SEND_SC = false;
    static inline bool DEBUG_SLOW = true, DEBUG_FAST = true, DEBUG_MONEYUP = true;
    static inline bool SHOW_DEBUG = true, SHOW_FPS = true, SHOW_MEM = false, SHOW_GUIDEPOINT = true;
    static inline bool MUTE_SE = true;
    static inline bool FPS_UNLIMITED = false;
    static inline bool ENGINE_EDITOR = true;

    // Drawing statistics, counted while COUNT_ENABLE is on.
    static inline int drawImageCount_ = 0, drawStringCount_ = 0, drawShapeCount_ = 0, checkCount_ = 0;
    static inline int drawImageArea_ = 0, drawSourceImageArea_ = 0, createImageArea_ = 0;

    // ---- Language and text ----
    static inline int LANGUAGE = -1;  // -1 follows the device, 0 is Japanese, 1 English
    static inline bool TRANSLATE = true;
    static inline bool LANG_EN_ENABLE = true, LANG_CN_ENABLE = true, LANG_TW_ENABLE = true, LANG_KR_ENABLE = true;
    static inline bool LANG_AR_ENABLE = true, LANG_TH_ENABLE = true, LANG_FR_ENABLE = true, LANG_DE_ENABLE = true;
    static inline bool LANG_IT_ENABLE = true, LANG_ES_ENABLE = true, LANG_PT_ENABLE = true, LANG_RU_ENABLE = true;
    static inline bool LANG_HI_ENABLE = true, LANG_TR_ENABLE = true;
    static inline bool SAVEDATA_LOCALIZE = false;
    static inline bool MU_VC_APPEND_JA = false;
    static inline bool LOCALIZE_FONT_SCALE = true;
    static inline bool ASIA_FONT_SCALE = false;
    static inline bool FORM_LANGUAGESELECT = false;  // choose the language in a form, not in the device's panel

    // ---- Screen and input ----
    static constexpr int SAFEAREA_B_NONE = 0;
    static constexpr int SAFEAREA_B_PORTRAIT = 1;
    static constexpr int SAFEAREA_B_LANDSCAPE = 2;
    static constexpr int SAFEAREA_B_ALL = 3;

    static inline bool FULLSCREEN = false;
    static inline bool LANDSCAPE_GAME = false;
    static inline bool SCREEN_ROTATION = false;
    static inline bool LOWDEPTH_TEST = false;  // do not ask for a 24-bit depth buffer
    static inline bool NUMPADCONTROL = false;
    static inline bool FAST_BRIGHTNESS = true;
    static inline int TOUCH_EFFECT_FPS = 0;  // 0 switches the effects off
    static inline int SAFEAREA_TYPE_BOTTOM = SAFEAREA_B_NONE;
    static inline bool FRAMEWORK = false;
    static inline bool USE_STEAM = false;
    static inline bool GUI_INPUTPANEL = false, GUI_DIALOG = false;  // drawn by the shell, not by the device
    static inline bool FAST_LOADER = false;

    // ---- Storage ----
    static inline bool USE_HEAP_STORAGE = true, USE_MEMORY = true, USE_MEXA_UNIT1 = true;
    static String ROOT_FOLDER;  // "name/" while a sub-application runs, else empty
    static inline bool MULTIPLE_PACKAGE = false;
    static inline bool MULTI_USER_ENABLE = false;
    static inline bool ICLOUD = false, ICLOUD_V2 = false;
    static String OLD_SAVENAME;

    // ---- Advertising ----
    static String AD_UNIT_ID;
    static inline int AD_SIZE = 0;
    static inline int AD_LOCATION = 1;
    static inline bool ADMOB_ENABLE = false;
    static inline bool USE_ADVERTISING_ID = false;

    // ---- Network. Init builds the addresses; one whose server is not set has no host, so requests fail locally. ----
    static inline bool INTERNET = true;
    static inline bool HTTPS = false;
    static inline bool POST_MARK = true;
    static String MORVO_ACOUNT_SERVER, NUMB_SERVER, MORVO_NOTIFICATION_SERVER;
    static String URL_RANKING, URL_REGIST_SCORE, URL_GET_SCORE, URL_DATA, URL_SITE, URL_SP, URL_PACKAGE, URL_REVIEW;
    static String URL_PHP, URL_VERSIONUP;

    // Applies an application's values. A sub-application cannot change the debug switches or the ad unit, and
    // APPLI_TYPE changes only inside the editor.
    static void Create(const Overrides& overrides, bool hasFormEditor = false);
    // Builds the addresses. Only the phone application types read `sourceUrl`, where their package came from.
    static void Init(const std::optional<String>& sourceUrl);

    static Platforms Platform();
    // The device's model name, once the application has recorded it.
    static std::optional<String> GetPlatform();
    static bool IsConsole();
    static bool IsXboxConsole() { return false; }
    static bool IsXboxDesktop() { return false; }
    static bool IsXbox() { return false; }
    static bool CheckVRAM() { return false; }
    // Whether requests go to the development servers.
    static bool IsDevelopment();
    // Only a device build talks to the device's plugin.
    static bool IsDeviceBuild() { return APPLI_TYPE == APPLITYPE_ANDROID && !ENGINE_EDITOR; }

    // Maps the phone formats in a resource name to ours: .gif to .png and .mld to .ogg.
    static String ConvertExtension(StringView file);

    // ---- The host's settings ----
    using enum SettingKind;

    static constexpr HostSetting SITES_ROOT{.key = "sites.root", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SITES_PRIVACY_POLICY{"sites.privacy_policy", WebAddress};
    static constexpr HostSetting SITES_REVIEW{.key = "sites.review", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SITES_ACCESS_SEGMENT{"sites.access_segment", Text, u"Ru3vAv8i"};
    static constexpr HostSetting SITES_DATA_SEGMENT{"sites.data_segment", Text, u"data/"};
    static constexpr HostSetting SITES_ANDROID_STORE{"sites.android_store", WebAddress};
    // A store's own scheme, as market://
    static constexpr HostSetting SITES_STORE_DETAILS{"sites.store_details", Text, u"market://details?id="};
    static constexpr HostSetting SITES_APP_PORTAL{"sites.app_portal", WebAddress};
    static constexpr HostSetting SITES_CARRIER{"sites.carrier", WebAddress};
    static constexpr HostSetting SITES_CARRIER_STAGING{"sites.carrier_staging", WebAddress};
    static constexpr HostSetting SITES_DESKTOP_STORE{"sites.desktop_store", WebAddress};
    static constexpr HostSetting SITES_WINDOWS_STORE{"sites.windows_store", WebAddress};
    static constexpr HostSetting SITES_XBOX_PAGE{"sites.xbox_page", WebAddress};
    static constexpr HostSetting SITES_APP_STORE{"sites.app_store", WebAddress};
    static constexpr HostSetting SITES_APP_STORE_JA{"sites.app_store_ja", WebAddress};
    static constexpr HostSetting SERVERS_COMMON{.key = "servers.common", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_COMMON_DEV{
        .key = "servers.common_dev", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_BACKUP{.key = "servers.backup", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_BACKUP_DEV{
        .key = "servers.backup_dev", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_COIN_LOG{
        .key = "servers.coin_log", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_SUPPORT{.key = "servers.support", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_SUPPORT_SEGMENT{"servers.support_segment", Text, u"k7QmTz2W"};
    static constexpr HostSetting SERVERS_CLOUD{.key = "servers.cloud", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_CLOUD_SEGMENT{"servers.cloud_segment", Text};
    static constexpr HostSetting SERVERS_ACCOUNT{.key = "servers.account", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_ACCOUNT_DEV{
        .key = "servers.account_dev", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_NOTIFICATION{
        .key = "servers.notification", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_NOTIFICATION_DEV{
        .key = "servers.notification_dev", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_NEWS{.key = "servers.news", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_NEWS_DEVELOPMENT{
        .key = "servers.news_development", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting SERVERS_NEWS_SEGMENT{"servers.news_segment", Text, u"gm0"};
    static constexpr HostSetting ANALYTICS_COLLECTOR{
        .key = "analytics.collector", .kind = WebAddress, .followedByPath = true};
    static constexpr HostSetting ANALYTICS_GAME_PROPERTY{"analytics.game_property", Text, u"UA-04722644-0"};
    static constexpr HostSetting ANALYTICS_INSTALL_PROPERTY{"analytics.install_property", Text, u"UA-61904352-1"};
    static constexpr HostSetting ANALYTICS_LANGUAGE_PACK_PROPERTY{"analytics.language_pack_property", Text,
                                                                  u"UA-61904352-18"};
    // Pairs of host names, "old=new,old=new", of hosts that have another name under https.
    static constexpr HostSetting HTTP_HTTPS_HOSTS{"http.https_hosts", Text};
    // Seconds that a request may take before it fails.
    static constexpr HostSetting HTTP_TIMEOUT_SECONDS{"http.timeout_seconds", WholeNumber, u"60", 1, 600};
    // The number that ends each posted form, which tells our servers that it arrived whole.
    static constexpr HostSetting HTTP_POST_MARK{"http.post_mark", WholeNumber, u"1297044054"};
    // The keys that scramble what is handed to the maker's other applications, and the service's queries and debug
    // reports; the other side holds the same. An empty one would leave nothing to scramble with.
    static constexpr HostSetting INTENT_KEY{"intent.key", Text, u"an owl in headphones carries this parcel far", 44,
                                            44};
    static constexpr HostSetting HTTP_QUERY_KEY{"http.query_key", Text, u"q7D", 1};
    static constexpr HostSetting HTTP_DEBUG_KEY{"http.debug_key", Text, u"mV4x", 1};
    static constexpr HostSetting COMPANION_PACKAGE{"companion.package", Text, u"com.morvo.vurudozer"};
    static constexpr HostSetting ADS_UNIT_ID{"ads.unit_id", Text, u"ca-app-pub-0144140008714293/8253633412"};
    static constexpr HostSetting EDITOR_LINEUP_FOLDER{"editor.lineup_folder", Text};

    // Every setting that the game reads, so that the host can tell at start of one that it does not know, or that
    // holds what the game cannot use. Where two have a fault, the earlier in the table is told of.
    static constexpr FixedArray SETTINGS{
        SITES_ROOT,
        SITES_PRIVACY_POLICY,
        SITES_REVIEW,
        SITES_ACCESS_SEGMENT,
        SITES_DATA_SEGMENT,
        SITES_ANDROID_STORE,
        SITES_STORE_DETAILS,
        SITES_APP_PORTAL,
        SITES_CARRIER,
        SITES_CARRIER_STAGING,
        SITES_DESKTOP_STORE,
        SITES_WINDOWS_STORE,
        SITES_XBOX_PAGE,
        SITES_APP_STORE,
        SITES_APP_STORE_JA,
        SERVERS_COMMON,
        SERVERS_COMMON_DEV,
        SERVERS_BACKUP,
        SERVERS_BACKUP_DEV,
        SERVERS_COIN_LOG,
        SERVERS_SUPPORT,
        SERVERS_SUPPORT_SEGMENT,
        SERVERS_CLOUD,
        SERVERS_CLOUD_SEGMENT,
        SERVERS_ACCOUNT,
        SERVERS_ACCOUNT_DEV,
        SERVERS_NOTIFICATION,
        SERVERS_NOTIFICATION_DEV,
        SERVERS_NEWS,
        SERVERS_NEWS_DEVELOPMENT,
        SERVERS_NEWS_SEGMENT,
        ANALYTICS_COLLECTOR,
        ANALYTICS_GAME_PROPERTY,
        ANALYTICS_INSTALL_PROPERTY,
        ANALYTICS_LANGUAGE_PACK_PROPERTY,
        HTTP_HTTPS_HOSTS,
        HTTP_TIMEOUT_SECONDS,
        HTTP_POST_MARK,
        INTENT_KEY,
        HTTP_QUERY_KEY,
        HTTP_DEBUG_KEY,
        COMPANION_PACKAGE,
        ADS_UNIT_ID,
        EDITOR_LINEUP_FOLDER,
    };
    // Null for a key that the game does not read.
    static const HostSetting* FindSetting(std::string_view key);

    // A setting's text, or its fallback while the host does not give it. Only a setting of SETTINGS is read; reading
    // another is a fault.
    static String GetSetting(const HostSetting& setting);
    // A whole-number setting, brought into its range; a whole number too long for any is taken as the end of the
    // range on its side, and a text that is none as the fallback.
    static int GetWholeNumber(const HostSetting& setting);
    // A sentence on what the game takes for a whole-number setting's text, when that is not the text itself.
    static std::optional<String> DescribeOutOfRange(const HostSetting& setting, StringView text);
    // A sentence on why a text setting's text cannot be used, when its length cannot work.
    static std::optional<String> DescribeWrongSize(const HostSetting& setting, StringView text);

    // A value from the developer's "config.inf".
    static std::optional<String> GetConfigValue(StringView key);
};

}  // namespace morvo
