// MorvoBase: initialisation and the start-up steps.

#include "core/host_settings.h"
#include "core/jthread.h"
#include "graphics/screen_service.h"
#include "online/client/common.h"
#include "platform/morvo_plugin.h"
#include "platform/services/analytics_tracker.h"
#include "shell/dialog.h"
#include "text/language.h"

namespace morvo {

using namespace client;

namespace {

constexpr int NETWORK_RECHECK_MILLIS = 500;

int Ask(int type, const String& text) {
    return IApplication::RunOnUiThread([&] { return Dialog(type, u"ﾒｯｾｰｼﾞ", text).Show(); });
}

bool Confirm(const String& text) { return Ask(Dialog::DIALOG_YESNO, text) == Dialog::BUTTON_YES; }

void Quit() {
    IApplication::RunOnUiThread([] {
        Try([] { ScreenService::Get().RemoveAllScreens(); });
        IApplication::GetInstance().Terminate();
    });
}

// False when there is no network and the player has given up.
bool WaitForNetwork() {
    const bool japanese = Language::Japanese();
    const String title = japanese ? u"接続確認" : u"Connection";
    const String text =
        japanese ? u"ネットワークが検出されませんでした。\n電波が無いか、通信が許可されていない可能性があります。"
                 : u"Network was not detected. \nOr radio waves do not, there is a possibility that the "
                   u"communication is not permitted.";
    for (bool first = true; !MorvoBase::CheckNetwork(); first = false) {
        if (!first) JThread::Sleep(NETWORK_RECHECK_MILLIS);
        Dialog dialog(Config::GUI_DIALOG ? Dialog::DIALOG_ERROR : Dialog::DIALOG_YESNO, title, text);
        if (!Config::GUI_DIALOG)
            dialog.SetButtons(StringUtil::Split(japanese ? u"再接続,中止" : u"Retry,Cancel", u","));
        if (dialog.Show() != Dialog::BUTTON_YES) return false;
    }
    return true;
}

}  // namespace

void MorvoBase::Init(int ver, const String& devHost, const String& pubHost, const Bytes& data, int networkLevel) {
    if (init_) return;
    const bool reset = PlayerPrefs::GetInt(PREF_RESET) == 1;
    Finish();
    appliVersion_ = ver;
    networkLevel_ = networkLevel;
    accountType_ = ACCOUNT_NONE;
    publicHost_ = pubHost;
    developHost_ = devHost;
    {
        const std::lock_guard guard(lock_);
        accessCounter_.Clear();
        userCounter_.Clear();
    }
    ListStartProcesses();
    LoadAppList();
    if (!reset) Load(data);
    if (!OfflineMode && !ConfirmServer()) {
        Quit();
        init_ = true;
        return;
    }

    const bool development =
        accountType_ == ACCOUNT_NONE ? Config::IsDevelopment() : accountType_ == ACCOUNT_DEVELOPMENT;
    String host = WithScheme(development ? developHost_ : publicHost_);
    if (!host.ends_with(u'/')) host += u'/';
    {
        const std::lock_guard guard(lock_);
        host_ = Http::GetHttpsUrl(host);
        COMMON_SERVER = GetServer(development ? SERVERS_COMMON_DEV : SERVERS_COMMON);
    }

    if (startCount_ == 0) AccessCounter(ACCESSCOUNT_COMMON, u"first_boot");
    AccessCounter(ACCESSCOUNT_COMMON, u"boot");
    if (startCount_ != JInteger::MAX_VALUE) startCount_++;
    init_ = true;
    Save();
    if (reset) {
        PlayerPrefs::DeleteKey(PREF_RESET);
        PlayerPrefs::Save();
    }
}

void MorvoBase::ListStartProcesses() {
    prgStart_[0] = prgStart_[1] = processNow_ = 0;
    const Array<StartProcess> standard{{u"login", 2, 2}, {u"applist", 1, 1}, {u"start", 1, 1}};
    {
        const std::lock_guard guard(lock_);
        processList_ = standard;
    }
    OnInit();
    if (Locked(processList_).Size() != standard.Size()) processProgressOn_ = true;
    AddStartProcess(u"end");
}

// Warns when the stored user id is not from the server that this build normally uses. False to quit.
bool MorvoBase::ConfirmServer() {
    if (accountType_ != (Config::IsDevelopment() ? ACCOUNT_PRODUCTION : ACCOUNT_DEVELOPMENT)) return true;
    if (accountType_ == ACCOUNT_DEVELOPMENT) {
        Ask(Dialog::DIALOG_INFO, u"開発サーバーのユーザーIDです。\n開発サーバーへ接続します。");
        return true;
    }
    if (Config::GUI_DIALOG) {
        Ask(Dialog::DIALOG_INFO, u"本番サーバーのユーザーIDです。\n本番サーバーへ接続します。");
        return true;
    }
    while (true) {
        const int answer =
            Ask(Dialog::DIALOG_YESNOCANCEL, u"本番サーバーのユーザーIDです。\n本番サーバーへ接続しますか？");
        if (answer == Dialog::BUTTON_CANCEL) return false;
        if (answer == Dialog::BUTTON_YES && Confirm(u"本番サーバーへ接続します。")) return true;
        if (answer == Dialog::BUTTON_NO && Confirm(u"開発サーバーへ接続します。")) {
            accountType_ = ACCOUNT_DEVELOPMENT;
            return true;
        }
    }
}

void MorvoBase::Start() {
    if (!init_) throw InvalidOperationException(u"MorvoServiceが初期化されていません");
    if (start_) return;
    prgStart_[0] = prgStart_[1] = 0;
    if (!OfflineMode && networkLevel_ > NETLEVEL_LOW) {
        bool connected = true;
        Try([&] { connected = IApplication::RunOnUiThread(WaitForNetwork); });
        if (!connected) return Quit();
    }
    for (; processNow_ < Locked(processList_).Size(); processNow_++) {
        const String name = Locked(processList_)[processNow_].Name;
        MorvoPlugin::LogAndroidOnly(u"start-up step: " + name);
        RunStartProcess(name);
    }
}

void MorvoBase::RunStartProcess(const String& name) {
    if (name == u"login") {
        ConnectLogin(false, networkLevel_ >= NETLEVEL_HIGH || (networkLevel_ == NETLEVEL_MIDDLE && !CheckNetwork()));
        SetSystemStartProgress(50);
    } else if (name == u"applist") {
        Try([this] { RefreshAppList(); });
        SetSystemStartProgress(100);
    } else if (name == u"start") {
        OnStart();
    } else if (name == u"end") {
        SetOnStartProgress(100);
        start_ = true;
        AnalyticsTracker::DispatchPageView();
    } else {
        OnStart(name);
    }
}

void MorvoBase::Restart(const String& userId) {
    const bool wasInit = init_;
    ExecuteAsyncConnects();
    Reset();
    if (!wasInit) return;
    init_ = start_ = login_ = false;
    flag_ = 0;
    {
        const std::lock_guard guard(lock_);
        userId_ = userId;
        friendId_.clear();
        netUserId_.clear();
    }
    IApplication::RunOnUiThread([this] { Init(appliVersion_, developHost_, publicHost_, {}, networkLevel_); });
    if (const auto app = IApplication::GetCurrentApp(); app && app->IsTermination()) return;
    Start();
    Save();
}

void MorvoBase::Reset() {
    PlayerPrefs::SetInt(PREF_RESET, 1);
    PlayerPrefs::Save();
}

void MorvoBase::AddStartProcess(const String& name, int taskCount, int weight) {
    const std::lock_guard guard(lock_);
    processList_.Add({name, weight, taskCount});
}

void MorvoBase::RaiseProgress(std::atomic<int>& progress, int percent) {
    progress = std::max(progress.load(), std::min(percent, 100));
}

int MorvoBase::GetStartProgress() const {
    if (!processProgressOn_) return (prgStart_[0] + prgStart_[1]) / 2;
    const Array<StartProcess> steps = Locked(processList_);
    const int now = processNow_;
    int total = 0;
    int done = 0;
    for (int i = 0; i < steps.Size(); i++) {
        total += steps[i].Weight;
        if (i < now) done += steps[i].Weight;
        if (i == now) done += DivOrZero(steps[i].Weight * steps[i].TaskIndex, steps[i].TaskCount);
    }
    return DivOrZero(done * 100, total);
}

}  // namespace morvo
