// Runs the Init of the forms that were pushed and the Finish of those that were removed, here or on a worker.

#include <algorithm>

#include "core/jthread.h"
#include "core/profiler.h"
#include "forms/form_manager_base.h"
#include "platform/morvo_plugin.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/touch/surface_manager_base.h"

namespace morvo {
namespace {

// The name is put together only while the profiler is enabled, so other frames build no string for
// it.
Profiler::Controller BeginSample(const FormBase& form, StringView operation) {
    return Profiler::IsEnabled() ? Profiler::BeginSample(Concat(form.ToString(), operation))
                                 : Profiler::Controller(false);
}

// No touch or key that was meant for the old screen may reach the new one.
void ForgetInput() {
    Canvas& canvas = Canvas::GetInstance();
    if (const auto surfaces = canvas.GetSurfaceManager()) {
        for (const auto& surface : surfaces->GetSurfaceList()) {
            if (surface->IsGameSurface()) surface->ClearTouchComponent();
        }
    }
    canvas.ClearKeyBuffer();
}

}  // namespace

// Suspend and Draw have no result of their own and count as done. Only Draw uses g.
bool FormManagerBase::DoMethod(FormBase& form, CallMethodType method, Graphics* g) {
    switch (method) {
        case CallMethodType::Init: return form.Init();
        case CallMethodType::Resume: return form.Resume();
        case CallMethodType::Finish: return form.Finish();
        case CallMethodType::Suspend: form.Suspend(); break;
        case CallMethodType::Update: {
            const auto sample = BeginSample(form, u".Update");
            form.updated_ = true;
            return form.Update();
        }
        case CallMethodType::Draw: {
            const auto sample = BeginSample(form, u".Draw");
            form.Draw(*Ptr(g));
            break;
        }
    }
    return true;
}

// Calls may nest, so the outer form is put back afterwards, also when the method throws. Meanwhile
// SetWait and ChangeCurrentForm see this form as the current one.
bool FormManagerBase::RunAsCurrent(const Ref<FormBase>& form, CallMethodType method, Graphics* g) {
    const Ref<FormBase> outer = ExchangeCurrentForm(form);
    ScopeExit restore([&] { ExchangeCurrentForm(outer); });
    return DoMethod(*form, method, g);
}

bool FormManagerBase::CheckInitOrFinish() const {
    std::lock_guard guard(stackLock_);
    return std::ranges::any_of(formStack_, [](const auto& form) { return !form->IsAlive(); });
}

void FormManagerBase::ExecuteInitAndFinish() {
    // The worker is busy with the same forms, so a second run beside it would call their Init or
    // Finish twice.
    if (asyncRunning_) return;
    // A failure on the worker surfaces here, on the thread that runs the frame. The exchange
    // empties it, so it is thrown once.
    if (std::lock_guard guard(stackLock_); asyncException_) std::rethrow_exception(std::exchange(asyncException_, {}));
    if (asyncChange_) {
        StartAsyncChange();
    } else if (CheckInitOrFinish()) {
        RunInitAndFinish();
    }
}

// Both operations may push, pop and replace forms, their own included.
void FormManagerBase::RunInitAndFinish() {
    const auto forms = Snapshot();
    for (auto top = forms.rbegin(); top != forms.rend(); ++top) {
        const Ref<FormBase>& form = *top;
        // An earlier Finish in this loop may already have taken the form off the stack, though the
        // snapshot still lists it.
        if (form->formProcMode_ != MODE_FINISH || GetFormIndex(form.get()) == -1) continue;
        // After a false result the form stays and its Finish is called again next time. A Finish
        // that restarts its own form changes the mode, and the form is then kept.
        if (RunLifeCycleStep(form, CallMethodType::Finish) && form->formProcMode_ == MODE_FINISH) Remove(form);
    }
    // The size is read afresh each round. If the Init of the form at 0 pushes another on top, that
    // one is at 1 and gets its Init in this same run.
    for (int i = 0; i < GetFormsNum(); i++) {
        const Ref<FormBase> form = GetForm(i);
        if (form->formProcMode_ != MODE_INIT) continue;
        // An Init that pops its own form leaves MODE_FINISH, which must not be overwritten.
        if (RunLifeCycleStep(form, CallMethodType::Init) && form->formProcMode_ == MODE_INIT) {
            form->formProcMode_ = MODE_PREUPDATE;
        }
    }
}

bool FormManagerBase::RunLifeCycleStep(const Ref<FormBase>& form, CallMethodType method) {
    const bool done = RunAsCurrent(form, method);
    if (!done) WarnOfFalseResult(*form, method == CallMethodType::Init ? u"Init" : u"Finish");
    // This step may be running on the worker, while input belongs to the UI thread.
    IApplication::RunOnUiThread(ForgetInput);
    return done;
}

void FormManagerBase::WarnOfFalseResult(const FormBase& form, const char16_t* operation) {
    // A step that returns false is repeated, so without the flag the toast would come again and
    // again.
    if (std::exchange(warning_, true)) return;
    MorvoPlugin::ShowToast(Concat(form.ToString(), u" の ", operation, u"() で false が返されました。"));
}

void FormManagerBase::StartAsyncChange() {
    // Raised before the thread starts, so that the frame already sees the change as running and
    // leaves the forms alone.
    asyncRunning_ = true;
    asyncChange_ = false;
    asyncBeginTime_ = 0;
    asyncThread_ = MakeRef<JThread>([this] {
        // Lowered when the lambda ends, after the catch has stored its exception. Whoever sees the
        // worker stopped therefore also finds its failure.
        ScopeExit done([this] { asyncRunning_ = false; });
        try {
            RunInitAndFinish();
        } catch (const std::exception&) {
            std::lock_guard guard(stackLock_);
            asyncException_ = std::current_exception();
        }
    });
    asyncThread_->Start();
}

void FormManagerBase::StopAsyncThread() {
    // The exchange limits the interrupt to a worker that has not yet finished.
    if (asyncRunning_.exchange(false)) asyncThread_->Interrupt();
    asyncThread_ = nullptr;
}

}  // namespace morvo
