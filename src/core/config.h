#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

#include "core/base.h"

namespace morvo {

enum class Platforms { Android, iOS, NSwitch, PS4, x86 };

// The framework's build configuration: process-wide settings with defaults that an application overrides at creation.
// They are written on the UI thread during start-up and only read afterwards.
// A whole-number setting of the host that holds only values from `lowest` to `highest`.
struct RangedSetting {
    std::string_view key;
    int lowest;
    int highest;
    int fallback;  // while it is not set, or not set to a whole number
};

// A text setting of the host whose UTF-8 bytes number from `shortest` to `longest`, such as a key that another side
// must share. Any other length cannot work, so it stops the game at start.
struct SizedSetting {
    std::string_view key;
    int shortest;
    int longest;
};

// What a setting of the host holds. A whole number is one of `Config::RANGED_SETTINGS`; a web address has the scheme
// http or https and a host, and no space or control character.
enum class SettingKind { Text, WebAddress, WholeNumber };

struct HostSetting {
    std::string_view key;
    SettingKind kind;
};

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
    // A deployment setting of the host, such as a server address. Only a key of SETTINGS is read; reading another is
    // a fault.
    static String GetSetting(std::string_view key, StringView fallback = {});

    // Seconds that a request may take before it fails.
    static constexpr RangedSetting HTTP_TIMEOUT_SECONDS{"http.timeout_seconds", 1, 600, 60};
    // The number that ends each posted form, which tells our servers that it arrived whole.
    static constexpr RangedSetting HTTP_POST_MARK{"http.post_mark", std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max(), 1297044054};
    // Every ranged setting, so that the host can tell at start of one that is out of its range.
    static constexpr FixedArray RANGED_SETTINGS{HTTP_TIMEOUT_SECONDS, HTTP_POST_MARK};
    // The value brought into its range; a whole number too long for any is taken as the end of the range on its side.
    static int GetSetting(const RangedSetting& setting);
    // A sentence on what the game takes for a ranged setting's text, when that is not the text itself.
    static std::optional<String> DescribeOutOfRange(const RangedSetting& setting, StringView text);

    // The keys that scramble what is handed to the maker's other applications, and the service's queries and debug
    // reports. An empty one would leave nothing to scramble with.
    static constexpr SizedSetting INTENT_KEY{"intent.key", 44, 44};
    static constexpr SizedSetting HTTP_QUERY_KEY{"http.query_key", 1, std::numeric_limits<int>::max()};
    static constexpr SizedSetting HTTP_DEBUG_KEY{"http.debug_key", 1, std::numeric_limits<int>::max()};
    static constexpr FixedArray SIZED_SETTINGS{INTENT_KEY, HTTP_QUERY_KEY, HTTP_DEBUG_KEY};
    // A sentence on why a sized setting's text cannot be used, when it cannot.
    static std::optional<String> DescribeWrongSize(const SizedSetting& setting, StringView text);
    // Every setting that the game reads, so that the host can tell at start of one that it does not know, or that
    // holds what the game cannot use.
    static constexpr FixedArray SETTINGS{
        HostSetting{"sites.root", SettingKind::WebAddress},
        HostSetting{"sites.privacy_policy", SettingKind::WebAddress},
        HostSetting{"sites.review", SettingKind::WebAddress},
        HostSetting{"sites.access_segment", SettingKind::Text},
        HostSetting{"sites.data_segment", SettingKind::Text},
        HostSetting{"sites.android_store", SettingKind::WebAddress},
        HostSetting{"sites.store_details", SettingKind::Text},  // a store's own scheme, as market://
        HostSetting{"sites.app_portal", SettingKind::WebAddress},
        HostSetting{"sites.carrier", SettingKind::WebAddress},
        HostSetting{"sites.carrier_staging", SettingKind::WebAddress},
        HostSetting{"sites.desktop_store", SettingKind::WebAddress},
        HostSetting{"sites.windows_store", SettingKind::WebAddress},
        HostSetting{"sites.xbox_page", SettingKind::WebAddress},
        HostSetting{"sites.app_store", SettingKind::WebAddress},
        HostSetting{"sites.app_store_ja", SettingKind::WebAddress},
        HostSetting{"servers.common", SettingKind::WebAddress},
        HostSetting{"servers.common_dev", SettingKind::WebAddress},
        HostSetting{"servers.backup", SettingKind::WebAddress},
        HostSetting{"servers.backup_dev", SettingKind::WebAddress},
        HostSetting{"servers.coin_log", SettingKind::WebAddress},
        HostSetting{"servers.support", SettingKind::WebAddress},
        HostSetting{"servers.support_segment", SettingKind::Text},
        HostSetting{"servers.cloud", SettingKind::WebAddress},
        HostSetting{"servers.cloud_segment", SettingKind::Text},
        HostSetting{"servers.account", SettingKind::WebAddress},
        HostSetting{"servers.account_dev", SettingKind::WebAddress},
        HostSetting{"servers.notification", SettingKind::WebAddress},
        HostSetting{"servers.notification_dev", SettingKind::WebAddress},
        HostSetting{"servers.news", SettingKind::WebAddress},
        HostSetting{"servers.news_development", SettingKind::WebAddress},
        HostSetting{"servers.news_segment", SettingKind::Text},
        HostSetting{"analytics.collector", SettingKind::WebAddress},
        HostSetting{"analytics.game_property", SettingKind::Text},
        HostSetting{"analytics.install_property", SettingKind::Text},
        HostSetting{"analytics.language_pack_property", SettingKind::Text},
        HostSetting{"http.https_hosts", SettingKind::Text},
        HostSetting{HTTP_POST_MARK.key, SettingKind::WholeNumber},
        HostSetting{HTTP_TIMEOUT_SECONDS.key, SettingKind::WholeNumber},
        HostSetting{HTTP_QUERY_KEY.key, SettingKind::Text},
        HostSetting{HTTP_DEBUG_KEY.key, SettingKind::Text},
        HostSetting{INTENT_KEY.key, SettingKind::Text},
        HostSetting{"companion.package", SettingKind::Text},
        HostSetting{"ads.unit_id", SettingKind::Text},
        HostSetting{"editor.lineup_folder", SettingKind::Text},
    };
    // Null for a key that the game does not read.
    static const HostSetting* FindSetting(std::string_view key);

    // A value from the developer's "config.inf".
    static std::optional<String> GetConfigValue(StringView key);
};

}  // namespace morvo
