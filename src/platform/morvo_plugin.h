#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/base.h"
#include "core/geometry/dir.h"
#include "core/geometry/size.h"
#include "host/plugin.h"

namespace morvo {

class Bundle;
class Image;

// The program's one door to the device. Any thread may call: the device is only ever asked on the UI thread, while the
// caller waits. Outside a device build (Config::IsDeviceBuild) each operation gives a fixed answer instead.
class MorvoPlugin {
public:
    using InputResult = host::Plugin::InputResult;
    using LanguageChoice = host::Plugin::LanguageChoice;

    // ---- Life cycle and parameters ----
    static void Init(int language, bool log);
    static void Finish();
    static void SetParam(const String& key, const String& value);
    static std::optional<String> GetParam(const String& key);
    static void LogAndroidOnly(const String& text);

    // ---- The device ----
    static int GetSDK();
    static String GetRelease();
    // The release text reduced to digits and dots.
    static String GetReleaseNumber();
    // The leading digits of the engine's version, without the dots.
    static int GetEngineVarsion();
    static String GetModel();
    static String GetPackageName();
    static bool IsTablet();
    static bool SupportsDepth24();
    // The charging status (2 while charging) and the level.
    static FixedArray<int, 2> GetBatteryInfo();
    static bool IsDeviceSoundStopOnResume();
    static std::int64_t GetSerialNumberForUser();
    static bool IsOwner() { return GetSerialNumberForUser() == 0; }
    // Pauses and vibrations in turn, in milliseconds.
    static void Vibrator(const Array<std::int64_t>& pattern);
    // True when the device keeps that time running from now on.
    static bool SetClockTime(std::int64_t time, int precision);
    static std::int64_t GetClockTime();

    // ---- The screen, in pixels of the rendering resolution ----
    static constexpr int SAFEAREA_LEFT = 0;
    static constexpr int SAFEAREA_TOP = 1;
    static constexpr int SAFEAREA_RIGHT = 2;
    static constexpr int SAFEAREA_BOTTOM = 3;
    static constexpr int SAFEAREA_MAX = 4;
    using SafeArea = FixedArray<int, SAFEAREA_MAX>;

    // These stand still while a text panel is open, whatever the keyboard does to the screen.
    static int GetWidth();
    static int GetHeight();
    static int GetAppWidth();
    static int GetAppHeight();
    // The percentage at which a logical screen of this size fits the application area.
    static float GetScaleRatio(int width, int height);
    // Swaps the cached application size when the screen has turned.
    static void UpdateAppSize();
    static void ResetAppSize();
    static void ResetResolution();
    static int GetSystemBarHeight();
    static int GetStatusBarHeight();
    static int GetStatusBarPosition();
    static void Fullscreen(bool enable);
    static bool IsFullscreen();
    // The window, cut down to between 4:3 and 5:2.
    static Size GetSteamScreenSize();
    // Whether the screen has a notch, on which side, and the device pixels that it takes from each edge.
    static bool IsBezelless();
    static Alignment GetSensorHousing();
    static std::optional<SafeArea> GetSafeArea(bool asymmetrical = false);
    // The notch's side while the editor simulates a phone held sideways.
    static inline Alignment sensorHousingAlignment_ = Alignment::Left;

    // ---- The device's preferences, under Config::ROOT_FOLDER ----
    static void PutPreference(const String& key, const Bytes& data);
    static std::optional<Bytes> GetPreference(const String& key);
    static void RemovePreference(const String& key);
    static Array<String> GetPreferenceKeys();

    // ---- Messages, text entry and the language chooser ----
    static constexpr int INPUT_IDOK = 1;
    static constexpr int INPUT_IDCANCEL = 2;

    static void ShowToast(const String& text, int duration = 0);
    // Blocks, and answers the button. `buttons` is their labels joined by commas, or empty for the usual ones.
    static int ShowDialog(int type, const String& title, const String& message, const String& buttons = {});
    static InputResult ShowFepPanel(const String& title, const String& text, int mode, const String& positive,
                                    const String& negative, int maxLength);
    static void StartFepPanel(const String& title, const String& text, int mode, const String& positive,
                              const String& negative, int maxLength);
    static bool IsFepPanelFinish();
    static InputResult GetFepPanelResult();
    static String ImeOnBlock(const String& text, int displayMode, int inputMode);
    static void StartLanguagePanel(const Array<String>& languages, int index, const String& customPackLocation,
                                   int mode);
    static bool IsLanguagePanelFinish();
    // Nothing when the chooser was closed without a choice.
    static std::optional<LanguageChoice> GetLanguagePanelResult();

    // ---- Files. In a name "{date}" stands for the time; a name without a dot is only the extension. ----
    // Both answer the name that the file was saved under, if the player can reach it.
    static std::optional<String> SaveToSd(const String& file, const Bytes& data);
    static std::optional<String> SaveToTmpCaptureDirectory(const String& file, const Bytes& data);
    static void DeleteTmpCaptureDirectory();
    static bool FileExists(const String& path);
    static std::optional<Bytes> ReadFile(const String& path);
    static bool ExistsSaveDirectory(const String& name);
    // Replaces `destination` as a whole.
    static void CopyDirectory(const String& source, const String& destination);

    // ---- Text rendered by the device; null when it has no renderer ----
    static Ref<Image> MakeFontTexture(const String& text, int color, int size);
    static Ref<Image> MakeFontTextureBold(const String& text, int color, int size, int outlineWidth,
                                          int outlineQuality);
    static Ref<Image> MakeFontTexture(const Bytes& data);
    static SizeF GetFontTextureSize(const String& text, int size);

    // ---- Other applications ----
    struct BonusReply {
        int code = 0;
        String message;
        std::optional<String> bonus;
    };

    static bool IsInstalledApplication(const String& package);
    static std::optional<String> InstalledApplicationList();
    // With `notInstalledMarket`, a package that does not start has its store page opened.
    static bool LaunchApplication(const String& package, const String& arguments, bool notInstalledMarket);
    static BonusReply LaunchBonusFlow(const String& data, int requestCode);
    static String GetLaunchArguments();
    // One value of the referrer's "name=value&..." text, or without a key the whole of it.
    static std::optional<String> GetInstallReferrer(const std::optional<String>& key = std::nullopt);
    static bool HasIntent();
    static std::optional<String> GetIntentAction();
    static std::optional<String> GetIntentPackage();
    static std::optional<String> GetIntentScheme();
    static Ref<Bundle> GetIntentExtras();
    static void setEmptyIntent();
    static void SetResult(int resultCode, const Array<std::pair<String, String>>& extras);

    static void ShowShareChooser(const String& text, const String& url, const std::optional<String>& imagePath);

    // ---- The maker's companion application ----

    static bool CloseVurudOzer();
    static bool IsInstalledVurudOzer();
    // Opens its chat or ranking screen; without it, its guide page.
    static void LaunchZada(const String& data, int type);
    // The player's account there, and the bytes that the server keeps for it.
    static std::optional<String> GetAccount();
    static std::optional<Bytes> GetCloudData();
    static void SetCloudData(const Bytes& data);

    // ---- Permissions ----
    static void RequestPermission(const String& name, bool changeReboot);
    // Shows the system's own prompt.
    static void RequestPermission2(const String& name);
    static bool HasPermission(const String& name);
    static bool CheckPermissionConfirmAfter(const String& name);
    static void LaunchSetting();
    static void ShowDetailsSettings();

    // ---- The advertising id, fetched in the background ----
    static void StartAdvertisingId();
    // 0 or 1 once the id can be read.
    static int CheckAdvertisingId();
    static String GetAdvertisingId();

    // ---- Notifications ----
    static void SendNotification(std::int64_t delayMillis, const String& text, const String& option);
    static void CancelNotifications(bool shown, bool scheduled);
    static void ClearNotifications(bool shown, bool scheduled) { CancelNotifications(shown, scheduled); }
    static std::optional<String> GetGCMRegistrationId();
    static void SetGCMRegistrationId(const String& token);
    static bool CheckPlayServices();
    static Array<String> GetNotificationData();
    static Array<String> GetNotificationDataDirect() { return GetNotificationData(); }
    static void RemoveNotificationData();
    static void SetNotificationFilter(int level);
    static int GetNotificationFilter();
    static void SetNotificationBackground(bool enable);

    // ---- Services of other platforms, with the answers of one that has none of them ----
    static constexpr FixedArray<StringView, 7> REGION_NAMES{u"jp", u"us", u"eu", u"asia", u"hk", u"ko", u"tw"};

    static int GetRegionIndex() { return 0; }
    static String GetRegionName() { return String(REGION_NAMES[GetRegionIndex()]); }
    static Array<String> GetLanguageCode(bool /*reCheck*/) { return {u"ja", u"JP"}; }
    static float Get_iOSVersionF() { return 0; }
    static String Get_iOSVersionS() { return u"Unknown"; }
    static bool IsWeakDrawDevice(const Array<String>& /*weakModels*/ = {}) { return false; }
    static bool IsTapjoyRestriction() { return false; }
    static int IsPB() { return 0; }
    static void startInputPanel(const String& /*title*/, const String& /*text*/, int /*maxLength*/) {}
    static bool isEndInputPanel() { return true; }
    static std::optional<String> getResultInputPanel() { return std::nullopt; }
    static void jumpStore(const String& /*id*/) {}
    static void JumpStore(std::int64_t /*appId*/) {}
    static void jumpStoreMorvoline() {}
    static void QuestionDialog_PushNotify() {}
    static void StartNotificationEnableDialog() {}
    static void jumpNotificationSettings() {}
    static bool CheckNotification() { return true; }
    static void BackupCreate() {}
    static bool BackupExists() { return false; }
    static bool BackupRestore() { return false; }
    static int CopySaveDirectory(const String& /*source*/, const String& /*destination*/) { return 0; }
    static void TrophyInitialise() {}
    static void TrophyTerminate() {}
    static void TrophyUnlock(int /*trophyId*/) {}
    static bool IsAuthenticateNativeUser() { return false; }
    static void AuthenticateNativeUser() {}
    static std::optional<String> GetAuthenticateNativeUserName() { return std::nullopt; }
    static Ref<Image> GetAuthenticateNativeUserImage() { return nullptr; }
    static void ShowScores() {}
    static void SendScore(const String& /*scoreID*/, std::int64_t /*score*/) {}
    static void StartRankingLoad(const String& /*scoreIDs*/) {}
    static int IsEndRankingLoad() { return -1; }
    static String GetResultRankingLoad() { return {}; }
    static void AchievementShow() {}
    static void AchievementSend(const String& /*achievementID*/, int /*progress*/) {}
    static void AchievementLoad() {}
    static void AchievementResetAll();
    static bool TrophyIsUnlock(int /*trophyId*/) { return false; }
    static void iCloudLoadStart(const String& /*key*/) {}
    static void iCloudLoadEnded() {}
    static int iCloudLoadingCount() { return 0; }
    static void iCloudSave(const String& /*key*/, const Bytes& /*data*/) {}
    static std::int64_t GetServerResponseTime() { return 0; }
    static bool iCloudCheckUpdateSync() { return false; }
    static void StartArcadeSplash() {}
    static bool IsEndArcadeSplash() { return true; }
};

}  // namespace morvo
