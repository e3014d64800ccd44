// The update of a frame, and what the host calls around it.

#include "core/jsystem.h"
#include "core/profiler.h"
#include "graphics/image.h"
#include "platform/display_metrics.h"
#include "platform/fep_panel.h"
#include "platform/morvo_plugin.h"
#include "platform/services/trophy.h"
#include "platform/services/xbox_manager.h"
#include "shell/canvas.h"
#include "shell/failure.h"
#include "shell/iapplication.h"
#include "shell/input/host_input.h"
#include "shell/input/kinput.h"
#include "shell/input/steam_input_manager.h"
#include "shell/screen_stack.h"
#include "shell/sound/sound_player.h"
#include "text/language.h"

namespace morvo {
namespace {

constexpr int BOOT_ERROR_MS = 3000;
constexpr int DISPLAY_METRICS_MS = 1000;
// A system bar that goes away at the start does so within these frames.
constexpr int SETTLING_FRAMES = 20;
constexpr int TRANSLATE_KEY = 'q';

// The fetch answers 0 or 1 once the id can be read; any other answer means that it still runs.
bool IsAdvertisingIdReady(int state) { return state == 0 || state == 1; }

}  // namespace

void IApplication::HostUpdate() {
    if (bootError_) return UpdateBootError();
    Profiler::FrameUpdate();
    LogFailureOf([&] { Update(); });
}

void IApplication::UpdateBootError() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    if (!bootErrorBeginTime_) bootErrorBeginTime_ = now;
    if (now - *bootErrorBeginTime_ > BOOT_ERROR_MS) TerminateCheck(true);
}

void IApplication::Update() {
    const auto sample = Profiler::BeginSample(u"Update");
    XboxManager::Update();
    Canvas::GetInstance().Update();
    KInput::Update();
    Trophy::Update();
    measureCPUTime_ = JSystem::CurrentTimeMillis();
    WatchScreenHeight();
    PollAdvertisingId();
    if (UpdateDelayedQuit() || TerminateCheck()) return;

    if (Config::DEBUG && Config::Platform() == Platforms::Android && KInput::GetKeyDown(TRANSLATE_KEY)) {
        Language::SetTranslateEnable(!Language::GetTranslateEnable());
    }
    Image::asyncImageTime_ = 0;
    UpdateResolution();
    totalFrames_++;
    commonFramesUpdate_ = true;

    const std::int64_t begin = JSystem::CurrentTimeMillis();
    RefreshDisplayMetrics();
    UpdateApplication();
    if (Config::USE_STEAM) SteamInputManager::Update();
    updateTime_ = JSystem::CurrentTimeMillis() - begin;
    TerminateCheck();
}

void IApplication::WatchScreenHeight() {
    if (lastScreenHeight_ != 0 && totalFrames_ >= SETTLING_FRAMES) return;
    const int previous = std::exchange(lastScreenHeight_, HostScreen().GetHeight());
    if (previous != 0 && previous != lastScreenHeight_) TouchOffset = true;
}

void IApplication::PollAdvertisingId() {
    if (splash_ || !updateAdvertisingId_ || !IsAdvertisingIdReady(MorvoPlugin::CheckAdvertisingId())) return;
    advertisingId_ = MorvoPlugin::GetAdvertisingId();
    updateAdvertisingId_ = false;
}

// True while the application waits to quit.
bool IApplication::UpdateDelayedQuit() {
    if (delayQuitFrames_ == 1) {
        host::Get().GetEngine().Quit();
    } else if (delayQuitFrames_ > 1) {
        delayQuitFrames_--;
    }
    return delayQuitFrames_ > 0;
}

// Not while a text panel is open, whose keyboard takes part of the screen.
void IApplication::RefreshDisplayMetrics() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    if (now - lastUpdateDisplayMetrics_ <= DISPLAY_METRICS_MS || FepPanel::GetCurrent()) return;
    DisplayMetrics::Update();
    lastUpdateDisplayMetrics_ = now;
}

void IApplication::UpdateApplication() {
    const ScopedValue updating(update_, true);
    try {
        if (!splash_) {
            SoundPlayer::GetInstance().UpdateJingle();
            ExecuteUIMethods();
            ExecuteUpdateMethods();
            OnUpdate();
        }
        Updated().RemoveDuplicateEvents();
        Updated().Raise();
    } catch (const std::exception& e) {
        Error(e);
    }
}

void IApplication::HostLateUpdate() {
    if (bootError_) return;
    LogFailureOf([&] {
        if (TerminateCheck()) return;
        UpdateResolution();
        if (!splash_) ExecuteUIMethods();
        if (TerminateCheck()) return;

        const Ptr<ScreenStack> forms = GetFormManager();
        if (Config::ENGINE_EDITOR && forms && forms->IsPause() && KInput::GetKeyDown(host::key::KEYPAD_PLUS)) {
            forms->FrameAdvance();
        }
    });
}

// Without this, a loader would get a few tasks done a frame and the rest of the time would go to waste.
bool IApplication::HostIdle() { return !bootError_ && !splash_ && !termination_ && ExecuteUIMethods() > 0; }

}  // namespace morvo
