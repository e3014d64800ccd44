// Creation, start, focus, pause and the ways in which the application ends.

#include "core/jrandom.h"
#include "core/jthread.h"
#include "core/text/string_util.h"
#include "graphics/engine_util.h"
#include "graphics/morvolib.h"
#include "host/audio.h"
#include "host/system.h"
#include "platform/client_service.h"
#include "platform/http/clock_time.h"
#include "platform/http/http.h"
#include "platform/morvo_plugin.h"
#include "platform/services/analytics_tracker.h"
#include "platform/services/notify_manager.h"
#include "platform/services/xbox_manager.h"
#include "shell/action_replay.h"
#include "shell/app_event.h"
#include "shell/application_manager.h"
#include "shell/canvas.h"
#include "shell/common_control.h"
#include "shell/dialog.h"
#include "shell/failure.h"
#include "shell/handler.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "shell/input/joystick.h"
#include "shell/screen_stack.h"
#include "shell/sound/sound_ogg.h"
#include "shell/sound/sound_player.h"
#include "shell/splash_screen.h"
#include "shell/touch/surface_base.h"
#include "text/language.h"

namespace morvo {
namespace {

// The framework's pictures are seldom shown, so each is dropped again this many frames after its last use.
constexpr int FRAMEWORK_IMAGE_FRAMES = 40;

// Time for a browser to open before the application that called it is gone.
constexpr int QUIT_DELAY_FRAMES = 3;

// Older engines lose their sound on some devices when the application is resumed.
constexpr const char16_t* FIRST_ENGINE_KEEPING_SOUND = u"5.6.0";

Ref<ResourceManager> LoadPack(const String& name) {
    Ref<ResourceManager> pack = MakeRef<ResourceManager>();
    pack->LoadEmbedded(name);
    return pack;
}

void LoadFrameworkPack() {
    try {
        const Ref<ResourceManager> pack = LoadPack(u"morvolib");
        for (const Ref<Image>& image : pack->img) {
            if (image) image->SetExpiration(true, FRAMEWORK_IMAGE_FRAMES);
        }
        Morvolib::resource = pack;
    } catch (const std::exception& e) {
        // An application that shows none of the framework's pictures does without the pack.
        Log::Info(e);
    }
}

// A module that runs for the second time starts from the static state that it had the first time.
void RewindModule() {
    const String module = ApplicationManager::GetCurrentAssemblyName();
    if (ApplicationManager::CheckBackupedStaticFields(module)) {
        ApplicationManager::RestoreStaticFields(module);
    } else {
        ApplicationManager::BackupStaticFields(module);
    }
}

void LeaveFullscreen() {
    if (!Config::FULLSCREEN) MorvoPlugin::Fullscreen(false);
}

// A form that fails to take the news misses only that, and the steps after it still run.
void Announce(AppEventType event) {
    Attempt([&] { ScreenStack::ProcessEvent(event); });
}

void GoToBackground(AppEventType reason) {
    if (const Ptr<NotifyManager> notifications = NotifyManager::GetInstance()) notifications->DoNotify();
    MorvoPlugin::SetNotificationBackground(true);
    Announce(reason);
}

}  // namespace

void IApplication::Init(IApplication& app) { instance_ = &app; }

IApplication::IApplication()
    : fixedScaleRatio_(std::numeric_limits<float>::quiet_NaN()),
      commonControl_(MakeRef<CommonControl>()),
      handler_(MakeRef<Handler>()) {}

IApplication::~IApplication() {
    if (instance_.get() != this) return;
    instance_ = nullptr;
    ReleaseUiThread();
}

Ptr<ScreenStack> IApplication::GetFormManager() { return ScreenStack::Current(); }

Ref<ResourceManager> IApplication::GetResource() { return Morvolib::resource; }

String IApplication::GetEntryAssembly() { return ApplicationManager::GetCurrentAssemblyName(); }

// ---- Creation and start

void IApplication::HostCreate() {
    try {
        Create();
    } catch (const std::exception& e) {
        BootError(e);
    }
}

void IApplication::Create() {
    Init(*this);
    AdoptUiThread();
    XboxManager::Create();
    ActionReplay::Create();
    Config::Create(GetConfig());
    dataPath_ = ChooseDataPath();
    created_ = true;
    // A replay repeats its run only if chance does too.
    if (Config::ENGINE_EDITOR && ActionReplay::GetMode() != ActionReplay::Modes::None) JRandom::fix_ = true;

    OnAwake();
    StartPlatform();
    ActionReplay::Init();
    if (Config::MULTIPLE_PACKAGE) RewindModule();
    OnCreate();
    LoadResourcePacks();
    Language::SetTranslateEnable(Config::TRANSLATE && Config::LANG_EN_ENABLE);
    if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) splash_ = SplashScreen::Start();
}

void IApplication::StartPlatform() {
    MorvoPlugin::Init(Language::Get(), Config::PRINT);
    MorvoPlugin::CancelNotifications(true, false);
    MorvoPlugin::SetNotificationBackground(false);
    AnalyticsTracker::Setup();
    LeaveFullscreen();
    Canvas::GetInstance().SetDisplayCurrent(*this);
    platform_ = host::Get().GetSystem().GetModel();
    defaultOrientation_ = HostScreen().GetOrientation();
}

void IApplication::LoadResourcePacks() {
    for (const ResourcePack& pack : GetResourcePacks()) *pack.resource = LoadPack(pack.name);
    LoadFrameworkPack();
}

void IApplication::HostStart() {
    try {
        Start();
    } catch (const std::exception& e) {
        BootError(e);
    }
}

void IApplication::Start() {
    Language::Init();
    LeaveFullscreen();
    if (resolutionScaleMax_) SetResolutionScaleRatio(*resolutionScaleMax_);
    OnStart();
    HostScreen().SetKeepAwake(true);
    HostFocus(true);
    if (Config::USE_ADVERTISING_ID) {
        updateAdvertisingId_ = true;
        MorvoPlugin::StartAdvertisingId();
    }
    visible_ = true;
}

// ---- Focus and pause

void IApplication::HostFocus(bool focused) {
    if (bootError_) return;
    // The editor is never paused, so a visit to the browser stands in for that.
    if (Config::ENGINE_EDITOR && openBrowsing_) {
        openBrowsing_ = !focused;
        HostPause(!focused);
    }
    isFocus_ = focused;
    if (focused) {
        OnRestart();
        visible_ = true;
    } else if (!Config::ENGINE_EDITOR) {
        visible_ = false;
        Deactivate();
        OnStop();
        SoundPlayer::GetInstance().Suspend();
    }
}

void IApplication::HostPause(bool paused) {
    if (bootError_) return;
    isPause_ = paused;
    paused ? Pause() : Resume();
}

void IApplication::Pause() {
    GoToBackground(AppEventType::Hidden);
    TellForms(false);
    Deactivate();
    OnSuspend();
}

void IApplication::Resume() {
    if (const Ptr<NotifyManager> notifications = NotifyManager::GetInstance()) notifications->DoCancel();
    MorvoPlugin::SetNotificationBackground(false);
    Announce(AppEventType::Resume);
    AnalyticsTracker::DispatchPageView();
    TellForms(true);
    ClientService::Get().ResumeAccount();
    OnResume();
    StartAsyncConnectThread();
    ClockTime::UpdateServerTime();
    if (!EngineUtil::CheckEngineVersion(FIRST_ENGINE_KEEPING_SOUND) && MorvoPlugin::IsDeviceSoundStopOnResume()) {
        host::Get().GetAudio().Reset();
    }
}

void IApplication::TellForms(bool resume) {
    if (const Ptr<ScreenStack> stack = ScreenStack::Current()) stack->TellScreens(resume);
}

void IApplication::Deactivate() {
    const Ptr<ScreenStack> stack = instance_ ? instance_->GetFormManager() : nullptr;
    if (stack) stack->Deactivate();
}

// ---- Failure and the end

void IApplication::Error(const std::exception& e) {
    Faults::Note(e);
    if (Config::DEBUG) Log::Info(e);
    Dialog(Dialog::DIALOG_ERROR, u"ｴﾗｰ", FullTextOf(e)).Show([this](int) { Terminate(); });
}

void IApplication::BootError(const std::exception& e) {
    if (!Config::GUI_DIALOG) return Error(e);
    Faults::Note(e);
    if (Config::DEBUG) Log::Info(e);
    bootError_ = dynamic_cast<const SignInException*>(&e) ? MessageOf(e) : FullTextOf(e);
}

bool IApplication::HasForms() {
    const Ptr<ScreenStack> stack = GetFormManager();
    return stack && stack->GetFormsNum() > 0;
}

void IApplication::RemoveAllForms() {
    if (HasForms()) GetFormManager()->RemoveAllForms();
}

bool IApplication::TerminateCheck(bool force) {
    if (!TerminateCheckEnable || delayQuitFrames_ > 0 || (!force && HasForms())) return false;
    Terminate();
    if (totalFrames_ == Canvas::lastOpenBrowserFrame_) {
        delayQuitFrames_ = QUIT_DELAY_FRAMES;
    } else {
        host::Get().GetEngine().Quit();
    }
    return true;
}

void IApplication::Terminate() {
    if (termination_.exchange(true)) return;
    JThread::Abort();
    RemoveAllForms();
    ScreenStack::ProcessEvent(AppEventType::Exit);
    ClientService::Get().Finish();
    ClockTime::Destroy();
}

// A console's games do not quit by themselves.
void IApplication::Gameover() {
    const Platforms platform = Config::Platform();
    const bool console = platform == Platforms::NSwitch || platform == Platforms::PS4 || Config::IsXboxConsole();
    if (!console || !GetFormManager()) return Terminate();
    GetFormManager()->ShowGameOver();
}

// The question is the one that the back key asks once no screen takes the key. The close button skips the screens, as
// many of them take the back key for their select key, and a press that confirmed a window would surprise.
bool IApplication::HostAsksBeforeClose() {
    const Ptr<ScreenStack> stack = GetFormManager();
    if (termination_ || !stack || !HasPlayAtStake()) return false;
    stack->ShowTerminationDialog();
    return true;
}

// Each step runs whatever became of the one before, since the threads must be gone before the host is.
void IApplication::HostQuit() {
    Attempt([] { GoToBackground(AppEventType::Exit); });
    JThread::Abort();
    Attempt(Http::Interrupt);
    JThread::JoinAll();

    XboxManager::Finish();
    Attempt([&] { OnDestroy(); });
    Attempt(MorvoPlugin::Finish);
    Attempt(ActionReplay::Finish);
    SoundPlayer::Dispose();
}

}  // namespace morvo
