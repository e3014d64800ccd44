// Reading and editing the stack.

#include <algorithm>

#include "core/base/type_name.h"
#include "core/jthread.h"
#include "forms/form_manager_base.h"
#include "forms/screens/dialog_form.h"
#include "online/morvo_base.h"
#include "shell/action_replay.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"

namespace morvo {
namespace {

constexpr int SYNCHRONIZE_GRACE_MS = 10;

// This thread has parked the UI thread, which therefore cannot run tasks for it.
thread_local bool ownsStack = false;

// Each edit that may put another form on top sends that form's labels again, since the Canvas
// keeps showing the last ones it was given.
void RequestSoftLabels(const FormBase& form) {
    Canvas::GetInstance().SetSoftLabel(form.leftSoftLabel_, form.rightSoftLabel_, form.softLabel3_, form.softLabel4_);
}

}  // namespace

FormManagerBase::FormManagerBase() {
    // The newest manager takes over instance_. The destructor clears it only while it still points
    // to itself, so an older manager that goes later does not wipe out its successor.
    instance_ = this;
    Register(*this);
}

FormManagerBase::~FormManagerBase() {
    // Forms may outlive the manager through references held elsewhere, so none may keep a pointer
    // to it.
    for (const auto& form : formStack_) form->formManager_ = nullptr;
    if (instance_ == this) instance_ = nullptr;
    Unregister(*this);
}

// Loops walk a snapshot without holding stackLock_, so the form code they call may edit the stack,
// and a form removed meanwhile lives on until the loop is over.
Array<Ref<FormBase>> FormManagerBase::Snapshot() const {
    std::lock_guard guard(stackLock_);
    return formStack_;
}

int FormManagerBase::GetFormsNum() const {
    std::lock_guard guard(stackLock_);
    return formStack_.Size();
}

Ref<FormBase> FormManagerBase::GetForm(int index) const {
    std::lock_guard guard(stackLock_);
    return formStack_[index];
}

Ref<FormBase> FormManagerBase::GetTopForm() const {
    std::lock_guard guard(stackLock_);
    return formStack_.IsEmpty() ? nullptr : formStack_[formStack_.Size() - 1];
}

Ref<FormBase> FormManagerBase::GetDownForm() const {
    std::lock_guard guard(stackLock_);
    return formStack_.IsEmpty() ? nullptr : formStack_[0];
}

Ref<FormBase> FormManagerBase::GetCurrentForm() const {
    // The guard ends with the if statement, so GetTopForm takes the lock anew. While RunAsCurrent
    // runs a method, the answer is that method's form, which need not be the top one.
    if (std::lock_guard guard(stackLock_); currentForm_) return currentForm_;
    return GetTopForm();
}

Ref<FormBase> FormManagerBase::ExchangeCurrentForm(Ref<FormBase> form) {
    std::lock_guard guard(stackLock_);
    return std::exchange(currentForm_, std::move(form));
}

int FormManagerBase::GetFormIndex(const FormBase* form) const {
    std::lock_guard guard(stackLock_);
    for (int i = 0; i < formStack_.Size(); i++) {
        if (formStack_[i].get() == form) return i;
    }
    return -1;
}

// The caller holds the form, so no destructor runs under the lock.
bool FormManagerBase::Remove(const Ref<FormBase>& form) {
    std::lock_guard guard(stackLock_);
    const int index = formStack_.IndexOf(form);
    if (index >= 0) formStack_.RemoveElementAt(index);
    return index >= 0;
}

void FormManagerBase::Clear() {
    for (const auto& form : Snapshot()) Remove(form);
}

void FormManagerBase::InsertAt(int index, const Ref<FormBase>& form) {
    std::lock_guard guard(stackLock_);
    formStack_.InsertElementAt(form, index);
}

// Push and Pop hand in edits that capture their arguments by reference, so an edit must be over
// before this returns.
void FormManagerBase::RunEdit(const std::function<void()>& edit) {
    if (ownsStack) {
        edit();
    } else {
        IApplication::RunOnUiThread(edit);
    }
}

bool FormManagerBase::Push(const FormBase* position, const Ref<FormBase>& form, bool before) {
    // Once termination has begun the form is dropped, and the caller still gets true.
    if (!termination_) RunEdit([&] { Insert(position, form, before); });
    return true;
}

// The anchor is looked up after the removal, which may shift it. Moving D behind B in D, A, B
// first leaves A, B, so B is at 1 and D goes in at 2. A position that is null, not alive or not on
// the stack means the bottom for before, else the top.
void FormManagerBase::Insert(const FormBase* position, Ref<FormBase> form, bool before) {
    // A form that is only moved keeps its mode.
    if (!Remove(form)) form->formProcMode_ = MODE_INIT;
    form->formManager_ = this;
    const int anchor = position && position->IsAlive() ? GetFormIndex(position) : -1;
    if (anchor == -1) {
        InsertAt(before ? 0 : GetFormsNum(), form);
    } else {
        InsertAt(before ? anchor : anchor + 1, form);
    }
    drawall_ = true;
    RequestSoftLabels(*GetTopForm());
}

// Only marks the form; RunInitAndFinish takes it off the stack once its Finish has returned true.
// Null means the form that is on top when the edit runs.
bool FormManagerBase::Pop(FormBase* form) {
    if (GetFormsNum() > 0) RunEdit([&] { MarkFinished(form ? form : GetTopForm().get()); });
    return true;
}

void FormManagerBase::MarkFinished(FormBase* form) {
    if (!form) return;
    form->formProcMode_ = MODE_FINISH;
    drawall_ = true;
    const auto forms = Snapshot();
    if (forms.Size() < 2) return;
    // Several forms may be finishing at once. With A, B, C where B and C are both marked, the walk
    // stops at A, which gets the labels.
    for (auto top = forms.rbegin(); top != forms.rend(); ++top) {
        const Ref<FormBase>& uncovered = *top;
        if (uncovered->formProcMode_ == MODE_FINISH) continue;
        RequestSoftLabels(*uncovered);
        // It takes over in this frame, even if it has already had its update.
        if (uncovered->formProcMode_ == MODE_DRAW) uncovered->formProcMode_ = MODE_PREUPDATE;
        break;
    }
}

bool FormManagerBase::ChangeCurrentForm(Ref<FormBase> form, bool async) {
    if (termination_) return true;
    if (form->ToString().find(u"Boot") == String::npos) ActionReplay::Start(TypeNameOf(*form));
    // Before the first pass no frame end would answer the request, a thread that owns the stack
    // already has its answer, and the UI thread would wait for itself.
    const bool mustSynchronize = hasRun_ && !ownsStack && !IApplication::CheckUiThread();
    if (mustSynchronize) BeginSynchronize();
    ScopeExit release([&] {
        if (mustSynchronize) EndSynchronize();
    });

    asyncChange_ = async;
    // A form from lower on the stack comes back as it is. Any other starts afresh, also the one that is running.
    const bool comesBack = Remove(form) && form != GetCurrentForm();
    // The form is already off the stack here, so it is not marked with the others. They stay below
    // it until their Finish has run.
    for (const auto& old : Snapshot()) old->formProcMode_ = MODE_FINISH;
    if (comesBack) {
        InsertAt(GetFormsNum(), form);
        form->RefreshSoftLabel();
        RequestSoftLabels(*form);
    } else {
        // Insert finds the form gone from the stack and therefore sets MODE_INIT, which is what
        // makes it start afresh.
        Insert(nullptr, form, false);
    }
    RestorePlayState(form);
    return true;
}

// Tells the service client whether play was running when this form first became current.
void FormManagerBase::RestorePlayState(const Ref<FormBase>& form) {
    MorvoBase& service = MorvoBase::GetInstance();
    std::erase_if(formIsGame_, [](const PlayState& state) { return state.form.expired(); });
    for (const PlayState& state : formIsGame_) {
        if (state.form.lock() == form) return service.SetGameState(state.playing);
    }
    formIsGame_.push_back({form, service.IsGamePlaying()});
}

bool FormManagerBase::RemoveAllForms() {
    // Dialogs keep their mode, and so stay on the stack when the marked forms leave it.
    for (const auto& form : Snapshot()) {
        if (!RefCast<DialogForm>(form)) form->formProcMode_ = MODE_FINISH;
    }
    return true;
}

void FormManagerBase::RemoveAllDialogs() {
    const auto forms = Snapshot();
    // Stops at the first main window from the top and never reaches index 0, so a dialog that lies
    // below a main window stays.
    for (int i = forms.Size() - 1; i >= 1 && !forms[i]->CheckMainWindow(); i--) Pop(forms[i]);
}

void FormManagerBase::MoveToTop(Ref<FormBase> form) { Move(form, true); }

void FormManagerBase::MoveToDown(Ref<FormBase> form) { Move(form, false); }

void FormManagerBase::Move(const Ref<FormBase>& form, bool toTop) {
    Remove(form);
    InsertAt(toTop ? GetFormsNum() : 0, form);
    RequestSoftLabels(*GetTopForm());
    drawall_ = true;
    // The next OnUpdated finds this false and leaves out its soft label update once.
    softlabel_ = false;
}

// Returns once the UI thread is parked in ServeSynchronize at the end of a frame. The exchange
// lets one thread at a time hold the request, and waiting for synchronizing_ to fall keeps a
// newcomer from taking an earlier thread's parking for its own.
void FormManagerBase::BeginSynchronize() {
    while (synchronizing_ || requestSynchronize_.exchange(true)) JThread::Sleep(1);
    // Also when the thread is interrupted below, the UI thread must not stay parked.
    ScopeExit withdraw([this] {
        // This also runs on success. The request must then stay raised, because the UI thread
        // moves on as soon as it falls.
        if (!ownsStack) requestSynchronize_ = false;
    });
    while (!synchronizing_) JThread::Sleep(1);
    ownsStack = true;
}

// Must run on the thread that called BeginSynchronize, since ownsStack is kept for each thread
// separately.
void FormManagerBase::EndSynchronize() {
    ownsStack = false;
    requestSynchronize_ = false;
}

void FormManagerBase::ServeSynchronize() {
    // A request raised during the grace time is served in the same frame, without waiting for the
    // next one to end.
    while (requestSynchronize_) {
        synchronizing_ = true;
        while (requestSynchronize_) JThread::Sleep(1);
        synchronizing_ = false;
        // The thread may have another edit to make straight away.
        JThread::Sleep(SYNCHRONIZE_GRACE_MS);
    }
}

}  // namespace morvo
