#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/web_view.h"

namespace morvo::host {

// Work that the device carries on by itself while the caller polls.
class LongCall {
public:
    virtual ~LongCall() = default;
    virtual bool IsRunning() = 0;
    virtual std::optional<std::u16string> GetResult() = 0;
};

// A banner advertisement laid over the game.
class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void Start() = 0;
    virtual bool IsStart() = 0;
    virtual bool IsLoad() = 0;
    virtual int GetAdHeight() = 0;  // device pixels
};

// A full-screen advertisement.
class Interstitial {
public:
    virtual ~Interstitial() = default;
    virtual int GetState() = 0;  // 0 loading, 1 loaded, 2 on screen, 3 closed, 10 failed
    virtual void Show() = 0;
};

// The device's services. Every default answers as a device without the facility would, so a host overrides only what
// it has. All calls arrive on the UI thread; sizes are device pixels.
class Plugin {
public:
    using Text = std::u16string;
    using Data = std::vector<std::uint8_t>;

    struct Extent {
        int width = 0;
        int height = 0;
    };

    struct Metrics {
        float density = 1;  // 1 at 160 dots per inch
        int densityDpi = 160;
        float scaledDensity = 1;
        float xdpi = 160;
        float ydpi = 160;
        Extent size;      // without the system bars
        Extent realSize;  // the whole panel
    };

    struct Battery {
        int status = 0;  // 2 while charging
        int level = 0;
    };

    enum DialogType { DIALOG_INFO, DIALOG_WARNING, DIALOG_ERROR, DIALOG_YESNO, DIALOG_YESNOCANCEL };
    enum DialogButton { BUTTON_OK = 1, BUTTON_CANCEL = 2, BUTTON_YES = 4, BUTTON_NO = 8 };

    struct InputRequest {
        Text title;
        Text text;
        int mode = 0;  // 0 digits, 1 letters, 2 any script
        Text positive;
        Text negative;
        int maxLength = 0;  // 0 or less: unlimited
    };

    struct InputResult {
        bool confirmed = false;
        Text text;
    };

    struct LanguageRequest {
        std::vector<Text> languages;
        int index = 0;
        Text customPackLocation;
        int mode = 0;
    };

    struct LanguageChoice {
        static constexpr int CUSTOM_PACK = -1;  // `detail` is the pack's location
        static constexpr int TEMPLATES = -2;    // `detail` is the code of their language
        static constexpr int HELP = -3;
        int index = 0;  // a row of the request, or one of the above
        Text detail;
    };

    struct TextStyle {
        std::int32_t argb = 0;
        int size = 0;
        int outlineWidth = 0;  // 0: plain text
        int outlineQuality = 0;
    };

    struct TextExtent {
        float width = 0;
        float height = 0;
    };

    struct Intent {
        std::optional<Text> action;
        std::optional<Text> package;
        std::optional<Text> scheme;
        Text extras;  // name = "value" , name = "value"
    };

    virtual ~Plugin() = default;

    // ---- Life cycle: the framework's, then the game's own ----
    virtual void Init(int /*language*/, bool /*log*/) {}
    virtual void Finish() {}
    virtual void InitGame(int /*language*/, bool /*log*/) {}
    virtual void FinishGame() {}
    virtual void SetParam(const Text& /*key*/, const Text& /*value*/) {}
    virtual std::optional<Text> GetParam(const Text& /*key*/) { return std::nullopt; }

    // ---- Device and screen ----
    virtual int GetApiLevel() { return 33; }
    virtual Text GetRelease() { return u"13"; }
    virtual Text GetModel() { return u"Desktop"; }
    virtual Text GetPackageName() { return u"net.morvo.quendrast"; }
    virtual bool IsTablet() { return false; }
    virtual int GetSystemBarHeight() { return 0; }
    virtual int GetStatusBarHeight() { return 0; }
    virtual int GetStatusBarPosition() { return 0; }
    virtual void Fullscreen(bool /*enable*/) {}
    // Whether the keyboard of an open text panel takes its room from the screen, which then reports a smaller size, as
    // on a phone. A desktop window changes its size only when the player resizes it.
    virtual bool IsScreenShrunkByKeyboard() { return false; }
    // The area left to the application; nothing means the whole window.
    virtual std::optional<Extent> GetAppSize() { return std::nullopt; }
    // Nothing means that the display cannot be measured.
    virtual std::optional<Metrics> GetMetrics() { return std::nullopt; }
    virtual bool IsTopEdgeOnTheLeft() { return true; }
    virtual bool SupportsDepth24() { return true; }
    virtual Battery GetBattery() { return {}; }
    virtual std::int64_t GetUserSerialNumber() { return 0; }
    virtual void Vibrate(const std::vector<std::int64_t>& /*offOnMillis*/) {}
    // Offers the device a trusted time to keep running; true when it does.
    virtual bool SetClockTime(std::int64_t /*millis*/, int /*precision*/) { return false; }
    virtual std::optional<std::int64_t> GetClockTime() { return std::nullopt; }

    // ---- The device's own preferences, apart from the engine's ----
    virtual void PutPreference(const Text& /*key*/, const Data& /*data*/) {}
    virtual std::optional<Data> GetPreference(const Text& /*key*/) { return std::nullopt; }
    virtual void RemovePreference(const Text& /*key*/) {}
    virtual std::vector<Text> GetPreferenceKeys() { return {}; }

    // ---- Messages and panels ----
    virtual void ShowToast(const Text& /*text*/, int /*duration*/) {}
    // Blocks until a DialogButton is pressed. Without labels the type's usual ones are shown; labels stand for OK, or
    // for yes, no and cancel, in that order.
    virtual int ShowDialog(int type, const Text& /*title*/, const Text& /*message*/,
                           const std::vector<Text>& /*labels*/) {
        return type == DIALOG_YESNO ? BUTTON_NO : type == DIALOG_YESNOCANCEL ? BUTTON_CANCEL : BUTTON_OK;
    }
    virtual InputResult ShowInputPanel(const InputRequest& request) { return {false, request.text}; }  // blocks
    virtual void StartInputPanel(const InputRequest& /*request*/) {}
    virtual bool IsInputPanelFinish() { return true; }
    virtual InputResult GetInputPanelResult() { return {}; }
    virtual void StartLanguagePanel(const LanguageRequest& /*request*/) {}
    virtual bool IsLanguagePanelFinish() { return true; }
    virtual std::optional<LanguageChoice> GetLanguagePanelResult() { return std::nullopt; }

    // ---- Text as a picture ----
    // Big-endian int32 width and height, then one ARGB int32 a pixel, rows from the top. Empty: no renderer.
    virtual Data MakeFontTexture(const Text& /*text*/, const TextStyle& /*style*/) { return {}; }
    virtual TextExtent GetFontTextureSize(const Text& /*text*/, int /*size*/) { return {}; }

    // ---- The world outside the game ----
    virtual bool OpenWebPage(const Text& /*url*/) { return false; }
    // Shows a folder, given by its whole path, in the file browser of the desktop; false where none was started.
    virtual bool OpenFolder(const Text& /*path*/) { return false; }
    // Stores a file where the player can find it. `name` is a single path component.
    virtual bool SaveToSharedFolder(const Text& /*name*/, const Data& /*data*/) { return false; }
    virtual Text GetSharedFolder() { return {}; }
    // `imagePath` may be empty.
    virtual void ShowShareChooser(const Text& /*text*/, const Text& /*imagePath*/) {}
    // Null where the device has no such view.
    virtual std::shared_ptr<WebView> CreateWebView(WebView::Kind /*kind*/, const WebView::Events& /*events*/) {
        return nullptr;
    }
    // Opens a screen of another application, afresh; false when none answers. `intent.extras` are its arguments.
    virtual bool StartActivity(const Intent& /*intent*/, const Text& /*className*/) { return false; }
    virtual bool CloseCompanion() { return false; }
    virtual void LaunchMailer(const Text& /*subject*/, const Text& /*text*/) {}
    virtual bool IsInstalledApplication(const Text& /*package*/) { return false; }
    virtual Text InstalledApplicationList() { return {}; }
    virtual bool LaunchApplication(const Text& /*package*/, const Text& /*arguments*/) { return false; }
    // The result is a list text of a response code, a message and the bonus. Null: there is no hub application.
    virtual std::shared_ptr<LongCall> LaunchBonusFlow(const Text& /*data*/, int /*requestCode*/) { return nullptr; }
    virtual Text GetLaunchArguments() { return {}; }
    virtual std::optional<Text> GetInstallReferrer() { return std::nullopt; }
    virtual std::optional<Intent> GetIntent() { return std::nullopt; }
    virtual void DropIntent() {}
    virtual void SetResult(int /*resultCode*/, const Text& /*extras*/) {}

    // ---- Permissions ----
    virtual bool HasPermission(const Text& /*name*/) { return true; }
    virtual bool CheckPermissionConfirmAfter(const Text& /*name*/) { return false; }
    virtual void RequestPermission(const Text& /*name*/) {}
    virtual void LaunchSetting() {}
    virtual void ShowDetailsSettings() {}

    // ---- Advertising ----
    virtual std::shared_ptr<BannerAd> CreateBanner(int /*size*/, const Text& /*unitId*/, bool /*fullscreen*/,
                                                   int /*location*/) {
        return nullptr;
    }
    virtual void RemoveBanner() {}
    virtual std::shared_ptr<Interstitial> StartInterstitial(const Text& /*unitId*/) { return nullptr; }
    virtual void StartAdvertisingId() {}
    virtual int CheckAdvertisingId() { return 0; }  // 0 or 1: the id can be read
    virtual Text GetAdvertisingId() { return {}; }

    // ---- Notifications ----
    virtual void SendNotification(std::int64_t /*atMillis*/, const Text& /*text*/, const Text& /*options*/) {}
    virtual void CancelNotifications(bool /*shown*/, bool /*scheduled*/) {}
    virtual std::vector<Text> GetNotificationData() { return {}; }
    virtual void RemoveNotificationData() {}
    virtual void SetNotificationFilter(int /*level*/) {}
    virtual int GetNotificationFilter() { return 0; }
    virtual void SetNotificationBackground(bool /*enable*/) {}
    virtual bool HasPushService() { return false; }
    virtual std::optional<Text> GetPushToken() { return std::nullopt; }
    virtual void SetPushToken(const Text& /*token*/) {}

    // ---- The game service of the platform ----
    // Forgets every achievement that the player has earned there; `done` learns whether it did, now or later.
    virtual void ResetAllAchievements(const std::function<void(bool)>& done) { done(false); }

    // ---- Editor builds ----
    // Runs the editor's dialog program with these arguments, without a shell. The result is what it printed.
    virtual std::optional<Data> RunEditorDialog(const std::vector<Text>& /*arguments*/) { return std::nullopt; }
};

}  // namespace morvo::host
