#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "core/base.h"
#include "core/config.h"
#include "core/geometry/point.h"
#include "core/vector.h"
#include "graphics/application_service.h"
#include "graphics/event_list.h"
#include "host/application.h"
#include "host/engine.h"
#include "host/screen.h"

namespace morvo {

class CommonControl;
class FallbackGui;
class Handler;
class ResourceManager;
class ScreenStack;
class SplashScreen;

namespace host {
class WebRequest;
}

// The application object. It takes every call of the host, turns them into the life-cycle hooks below, and runs the
// work that other threads hand to the UI thread. A game derives from it.
class IApplication : public host::Application {
public:
    using Task = std::function<void()>;
    using WaitMethod = std::function<bool()>;
    // Returns whether the framework should explain to the player how to allow a refused permission.
    using OnRequestPermissionResult = std::function<bool(bool permited)>;

    enum class Permissions { WRITE_EXTERNAL_STORAGE };
    // The animations of the framework's own resource pack.
    enum class Seb { ButtonLanguage, ConnectingBg, ConnectingAnim, Balloon, ButtonCancel };

    struct ResourcePack {
        String name;
        Ptr<Ref<ResourceManager>> resource;
    };

    static constexpr int ORIENTATION_AUTO = -1;
    static constexpr int ORIENTATION_PORTRAIT = 0;
    static constexpr int ORIENTATION_LANDSCAPE_RIGHT = 1;
    static constexpr int ORIENTATION_UPSIDE_DOWN = 2;
    static constexpr int ORIENTATION_LANDSCAPE_LEFT = 3;

    static constexpr int GUI_MODE_NONE = 0;
    static constexpr int GUI_MODE_INPUT = 1;
    static constexpr int GUI_MODE_DIALOG = 2;

    static constexpr float TIMEOUT_SEC = 10;

    IApplication();
    ~IApplication() override;

    // Makes `app` the running application; a game's constructor calls it.
    static void Init(IApplication& app);
    // Throws while there is none.
    static IApplication& GetInstance() { return *instance_; }
    // Null while there is none.
    static Ptr<IApplication> GetCurrentApp() { return instance_; }

    // ---- What a game supplies

    // Its own values of the framework's settings, applied before anything else runs.
    virtual Config::Overrides GetConfig() const { return {}; }
    // Packs of its own that are loaded after OnCreate, each into the variable beside its name.
    virtual Array<ResourcePack> GetResourcePacks() { return {}; }
    virtual void OnAwake() {}
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnRestart() {}  // focus gained
    virtual void OnStop() {}     // focus lost
    virtual void OnResume() {}
    virtual void OnSuspend() {}
    virtual void OnUpdate() = 0;
    virtual void OnDraw() = 0;
    virtual void OnRender() {}
    virtual void OnDestroy() {}
    // The form stack, as the shell sees it; null while there is none.
    virtual Ptr<ScreenStack> GetFormManager();
    // Whether ending now would lose play that the player has not saved.
    virtual bool HasPlayAtStake() { return false; }
    // What of it ending now would lose, for the question whether to quit; nothing where all of it is saved.
    virtual std::optional<String> DescribeUnsavedPlay() { return std::nullopt; }

    // ---- The host's calls

    void HostCreate() final;
    void HostStart() final;
    void HostUpdate() final;
    void HostLateUpdate() final;
    void HostPreRender() final;
    void HostPaint(host::PaintEvent event) final;
    bool HostIdle() final;
    void HostResize() final;
    bool HostAsksBeforeClose() final;
    void HostFocus(bool focused) final;
    void HostPause(bool paused) final;
    void HostQuit() final;

    // ---- Life cycle

    // Shows the error and ends the application.
    void Error(const std::exception& e);
    void BootError(const std::exception& e);
    // Ends the application when forced or when no form is left; true when it did.
    bool TerminateCheck(bool force = false);
    // Tells the threads to end and removes every form, after which the next check quits the host.
    void Terminate();
    void Gameover();
    // Keeps the next frame from catching up on a break, such as a blocking dialog.
    static void Deactivate();

    bool IsTermination() const { return termination_; }
    bool Visibe() const { return visible_; }
    bool HasWindowFocus() const { return isFocus_; }
    bool Focus() const { return visible_ && isFocus_; }
    // Whether the screen or an off-screen layer is being painted.
    static bool IsRendering();
    // Updates so far; 0 without an application. Any thread.
    static int TotalFrames() { return instance_ ? instance_->GetTotalFrames() : 0; }
    int GetTotalFrames() const { return totalFrames_; }
    std::int64_t GetUpdateTime() const { return updateTime_; }
    std::int64_t GetRenderTime() const { return renderTime_; }

    // ---- Tasks

    // True on every thread while no application runs.
    static bool CheckUiThread();
    // Runs `task` at once on the UI thread; from another thread, queues it. With `wait` the caller gets the task's
    // result or its exception; without, a default result at once, and the task must own what it uses.
    template <class F>
    static auto RunOnUiThread(F task, bool wait = true) {
        using Result = decltype(task());
        if constexpr (std::is_void_v<Result>) {
            Dispatch(std::move(task), wait);
        } else {
            if (!wait && !CheckUiThread()) {
                Dispatch([task = std::move(task)]() mutable { task(); }, false);
                return Result{};
            }
            Result result{};
            Dispatch([&] { result = task(); }, wait);
            return result;
        }
    }
    // Runs `task` at once inside the update (true), else in the next one. UI thread only.
    static bool RunOnUpdate(Task task);
    // These run what is queued and return how many tasks succeeded.
    static int ExecuteUIMethods();
    static int ExecuteUpdateMethods();

    // Waits while keeping the surfaces laid out.
    static void Sleep(int ms);
    // Polls until `condition` holds (true) or a positive `timeout` has passed. The UI thread keeps running tasks.
    static bool Wait(const WaitMethod& condition, std::int64_t interval, std::int64_t timeout);
    static bool IsWaiting();
    Handler& GetHandler() { return *handler_; }

    // Sends the service client's deferred requests in the background, if it has any.
    void StartAsyncConnectThread();
    // A routine that posts `keys` as a form and leaves the reply, or the empty text, for GetRetOfSrvProc.
    host::Engine::Routine DoProcOnSrv(const String& url, const Array<String>& keys);
    static String GetRetOfSrvProc() { return GetInstance().ret_; }
    // A routine that ends with the request, or after `timeout` seconds.
    static host::Engine::Routine CheckTimeOut(Ref<host::WebRequest> request, float timeout);

    // ---- Permissions

    static String GetPermissionName(Permissions permission);
    // With `reboot`, the application ends once the permission is granted.
    void RequestPermission(Permissions permission, const std::optional<String>& message, bool reboot,
                           OnRequestPermissionResult method);
    void RequestPermission(const String& permissionName, const std::optional<String>& message, bool reboot,
                           OnRequestPermissionResult method);
    // The device's answers.
    void OnPermit(const String& permissionName);
    void OnNotPermit(const String& permissionName);
    static void ShowPermissionError(const String& permissionName, const std::optional<String>& message);
    const String& GetLastPermitPermissionName() const { return lastPermitPermissionName_; }
    const String& GetLastNotPermitPermissionName() const { return lastNotPermitPermissionName_; }

    // ---- Screen

    // The application's area in pixels; the second pair is the same at full resolution.
    int GetWidth() const;
    int GetHeight() const;
    int GetWidth2() const;
    int GetHeight2() const;
    // Screen pixels for 100 logical ones.
    float GetScaleRatio(bool forceAuto = false) const;
    // NaN lets the screen's size decide.
    void SetScaleRatio(float ratio) { fixedScaleRatio_ = ratio; }
    void SetViewport(int width, int height) { viewport_ = {width, height}; }
    // The logical width and height.
    FixedArray<int, 2> GetViewport() const { return viewport_; }
    // Limits a desktop window's drawing area to two and a half times its height.
    static void SetScreenLimit(bool enable);

    // Paints at `ratio` percent of the screen's resolution.
    void SetResolutionScaleRatio(float ratio);
    float GetResolutionScaleRatio() const { return resolutionScaleRatio_; }
    // The ratio that makes the short side the smallest multiple of 240 that is at least half of it.
    float GetHalfResolutionScaleRatio() const;
    void UpdateResolution();

    int GetOrientation() const;
    // An ORIENTATION_* or degrees; anything else follows the device.
    void SetOrientation(int orientation);
    bool IsAutoOrientation() const;
    void ResetOrientation();
    bool IsSide() const;
    bool GetRotateCheck() const { return false; }
    void SetRotateCheck(bool /*check*/) {}

    // The empty point unless a desktop build's mouse is in use.
    static Point GetMouseCursor();
    static void SetMouseCursor(Point p);

    // ---- Device

    static bool IsTablet();
    static int GetSystemBarHeight();
    static int GetBattery();  // percent
    static bool IsBatteryCharging();
    static String GetPackageName();
    static std::optional<String> GetProperty(const String& key);
    const Array<String>& GetLaunchArguments();
    const String& GetAdvertisingId() const { return advertisingId_; }
    const String& GetDataPath() const { return dataPath_; }
    static Bytes LoadBytes(const String& path);
    static void CopyDirectory(const String& src, const String& dst);

    // The editor's switches.
    static bool IsPaintModeEnable();
    static bool IsMetaKeyEnable();
    static bool IsTimeSkipEnable();

    // ---- Odds and ends

    // The framework's own resource pack; null when it could not be loaded.
    static Ref<ResourceManager> GetResource();
    static String GetSourceURL() { return Config::URL_PACKAGE; }
    // The name of the code module that is running.
    static String GetEntryAssembly();
    void SetCommonControl(Ref<CommonControl> control) { commonControl_ = std::move(control); }
    Ref<CommonControl> GetCommonControl() const { return commonControl_; }
    static void SetReadyAd(bool ready) { readyAd_ = ready; }
    static bool GetReadyAd() { return readyAd_; }

    // ---- The dialog and text entry that the shell draws itself, with Config::GUI_INPUTPANEL

    void StartGUI_Input(const String& title, const String& text, int mode, const String& positive,
                        const String& negative);
    void StartGUI_Dialog(int type, const String& title, const String& msg, const std::optional<String>& cmds);
    // Handles the open window's keys; true when that closed it.
    bool UpdateGUI();
    bool IsEndGUI();
    void DrawGUI();
    void CancelGUI_Dialog();
    // Close the open window with a result: a button's, OK or cancel.
    void EndGUI_DialogButton(int result);
    void EndGUI_InputOK();
    void EndGUI_InputCancel();
    String GetGUI_InputText() const;
    int GetGUI_Result() const;
    // The window answers with one text at most, which GetGUI_InputText gives.
    std::optional<Array<String>> GetGUI_ResultTexts() const { return std::nullopt; }

    // ---- State that other classes read

    static inline Ptr<IApplication> instance_;
    // Raised after each update; the folders below the shell reach it as UpdateEvent().
    static EventList& Updated() { return UpdateEvent(); }
    static inline bool TerminateCheckEnable = true;
    static inline bool commonFramesUpdate_ = true;
    static inline bool screenLimit_ = false;
    static inline bool readyAd_ = true;
    static inline bool ImeComposition = false;

    std::atomic<bool> termination_ = false;
    bool visible_ = false;
    // The screen's height changed just after the start, which shifts the touches of some devices.
    bool TouchOffset = false;
    bool openBrowsing_ = false;
    int guiMode_ = GUI_MODE_NONE;
    float resolutionScaleRatio_ = 100;
    float fixedScaleRatio_;

protected:
    // A game may cap its resolution ratio before it starts.
    std::optional<float> resolutionScaleMax_;

private:
    struct RequestPermissionRecord {
        String name_;
        bool reboot_ = false;
        OnRequestPermissionResult method_;
    };
    struct ResolutionChange {
        int width;
        int height;
        float ratio;
    };

    static void Dispatch(Task task, bool wait);
    static void AdoptUiThread();
    // Once the application is gone no thread is its UI thread, as before the first one was created.
    static void ReleaseUiThread();
    static String ChooseDataPath();

    void Create();
    void StartPlatform();
    void LoadResourcePacks();
    void Start();
    void Update();
    void UpdateBootError();
    void WatchScreenHeight();
    void PollAdvertisingId();
    bool UpdateDelayedQuit();
    void RefreshDisplayMetrics();
    void UpdateApplication();
    void Paint(host::PaintEvent event);
    bool IsResolutionSettled();
    void Repaint();
    void DrawSplash();
    void DrawBootError() const;
    void PaceLoader();
    void TellForms(bool resume);
    void Pause();
    void Resume();
    bool HasForms();
    void RemoveAllForms();
    std::optional<RequestPermissionRecord> TakePermissionRecord(const String& name);
    int ToFullResolution(int pixels) const;

    static inline std::optional<String> platform_;  // the device's model

    std::atomic<bool> created_ = false;
    std::atomic<int> totalFrames_ = 0;
    bool isFocus_ = false;
    bool isPause_ = false;
    bool update_ = false;  // inside the application's part of the update
    bool rendering_ = false;
    int delayQuitFrames_ = 0;
    std::optional<String> bootError_;  // the text to show
    std::optional<std::int64_t> bootErrorBeginTime_;
    Ref<SplashScreen> splash_;
    Ref<FallbackGui> gui_;

    // All in milliseconds.
    std::int64_t measureCPUTime_ = 0;
    std::int64_t updateTime_ = 0;
    std::int64_t renderBeginTime_ = 0;
    std::int64_t renderTime_ = 0;
    std::int64_t lastUpdateDisplayMetrics_ = 0;

    int lastScreenHeight_ = 0;
    FixedArray<int, 2> viewport_{240, 240};
    host::Orientation defaultOrientation_ = host::Orientation::Portrait;
    std::optional<ResolutionChange> changeResolution_;
    int resolutionChangedWait_ = 0;  // paint passes

    String dataPath_;
    String advertisingId_;
    bool updateAdvertisingId_ = false;
    std::optional<Array<String>> launchArguments_;
    Ref<CommonControl> commonControl_;
    Ref<Handler> handler_;
    std::atomic<bool> sendingAsyncConnects_ = false;
    String ret_;

    std::mutex permissionLock_;
    Vector<RequestPermissionRecord> requestPermissionTable_;
    String lastPermitPermissionName_;
    String lastNotPermitPermissionName_;
};

}  // namespace morvo
