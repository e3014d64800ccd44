#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "core/base.h"

namespace morvo {

enum class Platforms { Android, iOS, NSwitch, PS4, x86 };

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

    // A value from the developer's "config.inf".
    static std::optional<String> GetConfigValue(StringView key);
};

}  // namespace morvo
