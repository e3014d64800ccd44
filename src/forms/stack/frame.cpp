// One frame of the stack. It runs passes until one completes: in a plain frame the first pass updates the top form, and
// the second settles what that update pushed and popped and ends the frame.

#include "core/config.h"
#include "core/jsystem.h"
#include "core/jthread.h"
#include "forms/form_manager_base.h"
#include "online/morvo_base.h"
#include "platform/fep_panel.h"
#include "platform/services/notify_manager.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"
#include "shell/sound/sound_player.h"
#include "shell/touch/surface_manager_base.h"

namespace morvo {
namespace {

constexpr int HIDDEN_SLEEP_MS = 100;
constexpr int SLOW_MOTION_PERIOD = 20;
constexpr int SAVE_ATTEMPTS = 3;
constexpr int SAVE_RETRY_MS = 500;

Ptr<SurfaceManagerBase> GetSurfaces() { return Canvas::GetInstance().GetSurfaceManager(); }

}  // namespace

bool FormManagerBase::Execute() {
    waitCounted_ = false;
    while (!RunPass()) {
    }
    endUpdateTime_ = JSystem::CurrentTimeMillis();
    const Ref<FormBase> top = GetTopForm();
    const bool isHeldSlow = Config::DEBUG_SLOW && Canvas::GetInstance().CheckKeyState(KEY_ASTERISK);
    endUpdateForm_ = top && top->IsAlive() && !isHeldSlow ? top : nullptr;
    return true;
}

// A save that was asked for is written however the pass ends.
bool FormManagerBase::RunPass() {
    bool completed = false;
    try {
        completed = RunPassSteps();
    } catch (const std::exception&) {
        MorvoBase::GetInstance().SetReserveSaveEnable(true);
        RunReservedSave();
        throw;
    }
    RunReservedSave();
    return completed;
}

void FormManagerBase::RunReservedSave() {
    MorvoBase& service = MorvoBase::GetInstance();
    if (!service.reserveSaveEnable) return;
    const int reserved = service.reserveSave.exchange(MorvoBase::RESERVE_NONE);
    for (int attempt = 1; reserved != MorvoBase::RESERVE_NONE; attempt++) {
        try {
            return reserved == MorvoBase::RESERVE_SAVE_ALL ? service.SaveAll() : service.Save();
        } catch (const std::exception& e) {
            if (attempt == SAVE_ATTEMPTS) return Faults::Note(e);
        }
        JThread::Sleep(SAVE_RETRY_MS);
    }
}

bool FormManagerBase::RunPassSteps() {
    hasRun_ = true;
    if (GetFormsNum() == 0 && !(Config::GUI_DIALOG && Dialog::GetCurrent())) return true;
    if (DropFormsIfTerminating()) return true;
    if (!IApplication::GetInstance().visible_) {
        Deactivate();
        SoundPlayer::GetInstance().Suspend();
        IApplication::Sleep(HIDDEN_SLEEP_MS);
        return true;
    }

    // The question shows over the last frame, so one pass waits for a frame that shows it coming, unless a frame
    // drawn since it was asked for already has.
    if (showTerminationDialog_ && !terminationDialogDrawn_ && !std::exchange(terminationDialogWaited_, true)) {
        return true;
    }

    BeginPass();
    RunPendingResume();
    ExecuteInitAndFinish();
    if (DropFormsIfTerminating()) return true;
    if (std::exchange(showTerminationDialog_, false) && ConfirmExit()) return true;
    ExecuteInitAndFinish();

    if (slow_ && ++slowCount_ % SLOW_MOTION_PERIOD != 0) {
        Canvas::GetInstance().DecideKeyState();
        DeliverTouches();
    } else if (pause_ || asyncRunning_) {
        PreUpdate();
        DeliverTouches();
    } else if (!UpdateUnlessHeld()) {
        return false;
    } else if (std::exchange(frameAdvance_, false)) {
        SetPause(true);
    }
    EndFrame();
    return true;
}

// The forms get no Finish, since what they would tidy up is about to go.
bool FormManagerBase::DropFormsIfTerminating() {
    if (!IApplication::GetInstance().IsTermination()) return false;
    StopAsyncThread();
    Clear();
    return true;
}

void FormManagerBase::BeginPass() {
    SoundPlayer::GetInstance().Resume();
    if (GetSurfaces() && !std::exchange(surfaceInitialized_, true)) GetSurfaces()->DoAdjustSurfaceLayout();
    if (const auto notifications = NotifyManager::GetInstance()) notifications->UpdateValues();
    WaitForUpdateLock();
    // Other threads tell passes apart by this time, so no two in a row have the same.
    const std::int64_t now = JSystem::CurrentTimeMillis();
    updateStartTime_ = now == updateStartTime_ ? now + 1 : now;
    if (saveRecorderLock_) saveRecorderLock_(true);
}

void FormManagerBase::Resume() {
    resume_ = true;
    if (const auto surfaces = GetSurfaces()) surfaces->ClearTouchComponent();
    Canvas::GetInstance().ClearKeyBuffer();
}

void FormManagerBase::RunPendingResume() {
    const Ref<FormBase> top = resume_ ? GetTopForm() : nullptr;
    if (!top) return;
    if (top->IsAlive() && RunAsCurrent(top, CallMethodType::Resume)) {
        resume_ = false;
    } else {
        WarnOfFalseResult(*top, u"Resume");
    }
}

// False when the frame needs another pass.
bool FormManagerBase::UpdateUnlessHeld() {
    if (!std::exchange(serviceUpdate_, true)) {
        const Ref<FormBase> top = GetTopForm();
        MorvoBase::GetInstance().Update();
        if (GetTopForm() != top) return false;
    }
    const auto forms = Snapshot();
    for (int i = 0; i < forms.Size() - 1; i++) forms[i]->continuousUpdate_ = 0;

    if (const Ref<FepPanel> panel = FepPanel::GetCurrent()) {
        if (panel->Update()) ExecuteInitAndFinish();
        if (Config::GUI_INPUTPANEL) {
            PreUpdate();
            return true;
        }
    }
    // A frame counts the wait once, at the first pass that comes to it. So a wait that an update sets is counted
    // from the next frame on, as it is when set between frames.
    const bool countsWait = !std::exchange(waitCounted_, true);
    if (GetFormsNum() > 0 && IsWait()) {
        if (countsWait) ProcWait();
        if (IsWait()) return true;
    }
    return UpdateTopForm();
}

// True when no form is left to update in this frame.
bool FormManagerBase::UpdateTopForm() {
    while (const Ref<FormBase> form = GetTopForm()) {
        if (form->formProcMode_ == MODE_PREUPDATE) {
            // Touches first, so that a key which a touch clicks pulses in this very update.
            DeliverTouches();
            if (GetTopForm() != form) continue;
            PreUpdate();
            if (form->formProcMode_ == MODE_PREUPDATE) form->formProcMode_ = MODE_UPDATE;
        }
        if (form->formProcMode_ != MODE_UPDATE) break;
        if (RepeatUpdate(form, CountUpdates(*form))) {
            form->continuousUpdate_++;
            return false;
        }
        ExecuteInitAndFinish();
    }
    return true;
}

// False when the form has popped itself, so that the one below can take over in this frame.
bool FormManagerBase::RepeatUpdate(const Ref<FormBase>& form, int count) {
    ScopeExit reset([this] { frameSkipped_ = false; });
    for (int i = 0; i < count; i++) {
        frameSkipped_ = i > 0;
        if (form->formProcMode_ == MODE_DRAW) form->formProcMode_ = MODE_UPDATE;
        const bool done = FepPanel::GetCurrent() || RunAsCurrent(form, CallMethodType::Update);
        if (done && form->formProcMode_ == MODE_UPDATE) form->formProcMode_ = MODE_DRAW;
        if (GetTopForm() != form || form->formProcMode_ == MODE_INIT) break;
        if (form->formProcMode_ == MODE_FINISH) return false;
    }
    return true;
}

void FormManagerBase::PreUpdate() { Canvas::GetInstance().DecideKeyState(); }

void FormManagerBase::DeliverTouches() {
    const auto surfaces = GetSurfaces();
    if (!surfaces) return;
    surfaces->DoEvents();
    if (CheckInitOrFinish()) ExecuteInitAndFinish();
}

void FormManagerBase::DoTouchEvents() {
    const Ref<FormBase> top = GetTopForm();
    if (!top || top->formProcMode_ == MODE_PREUPDATE) {
        DeliverTouches();
    } else if (GetSurfaces() && CheckInitOrFinish()) {
        ExecuteInitAndFinish();
    }
}

void FormManagerBase::EndFrame() {
    if (saveRecorderLock_) saveRecorderLock_(false);
    waitLateUpdate_ = false;
    OnUpdated();
    serviceUpdate_ = false;
    ServeSynchronize();
    DropFormsIfTerminating();
}

void FormManagerBase::SetPause(bool pause) {
    pause_ = pause;
    if (pause) Deactivate();
}

void FormManagerBase::FrameAdvance() {
    if (pause_.exchange(false)) frameAdvance_ = true;
}

void FormManagerBase::SetSlow(bool slow) {
    slow_ = slow && Config::DEBUG;
    slowCount_ = 0;
}

void FormManagerBase::SetWait(int frame) {
    wait_ = frame;
    waitForm_ = GetCurrentForm();
}

Ref<FormBase> FormManagerBase::GetWaitForm() const { return IsWait() ? waitForm_ : nullptr; }

void FormManagerBase::ProcWait() {
    if (!IsWait() || --wait_ > 0) return;
    waitForm_ = nullptr;
    OnWaitFinished();
    ExecuteInitAndFinish();
}

void FormManagerBase::LockUpdate() {
    std::lock_guard guard(lockUpdateLock_);
    if (lockUpdateCount_++ == 0) lockUpdateTime_ = 0;
}

std::int64_t FormManagerBase::UnlockUpdate() {
    std::lock_guard guard(lockUpdateLock_);
    lockUpdateCount_ = std::max(lockUpdateCount_ - 1, 0);
    return lockUpdateCount_ == 0 && lockUpdateTime_ != 0 ? JSystem::CurrentTimeMillis() - lockUpdateTime_ : 0;
}

void FormManagerBase::WaitForUpdateLock() {
    for (;; JThread::Sleep(1)) {
        std::lock_guard guard(lockUpdateLock_);
        if (lockUpdateCount_ == 0) return;
        if (lockUpdateTime_ == 0) lockUpdateTime_ = JSystem::CurrentTimeMillis();
    }
}

bool FormManagerBase::WaitLateUpdate() {
    if (IApplication::CheckUiThread()) return true;
    for (waitLateUpdate_ = true; waitLateUpdate_; JThread::Sleep(1)) {
        if (IApplication::IsWaiting()) return waitLateUpdate_ = false;
    }
    return true;
}

}  // namespace morvo
