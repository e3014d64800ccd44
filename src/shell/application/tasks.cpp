// The work that other threads hand to the UI thread, the work put off until the next update, and waiting.

#include <deque>
#include <thread>

#include "core/jsystem.h"
#include "core/jthread.h"
#include "host/clock.h"
#include "host/host.h"
#include "shell/canvas.h"
#include "shell/failure.h"
#include "shell/iapplication.h"
#include "shell/touch/surface_manager_base.h"

namespace morvo {
namespace {

// Sleep pauses for at most this long at a time, so the surface layout is looked at again between
// slices.
constexpr int SLEEP_SLICE_MS = 50;

// Shared by the poster and the UI thread. The error is written before finished turns true, so the
// poster may read it without a lock once it sees the flag.
struct MethodTask {
    IApplication::Task method;
    bool awaited = false;
    std::exception_ptr error;
    std::atomic<bool> finished = false;
};

class UiTaskQueue {
public:
    void Add(const Ref<MethodTask>& task) {
        const std::lock_guard guard(lockUITask_);
        uiMethodTasks_.push_back(task);
    }

    // Null when the queue is empty.
    Ref<MethodTask> Take() {
        const std::lock_guard guard(lockUITask_);
        if (uiMethodTasks_.empty()) return nullptr;
        // The pop runs after the return value has been copied and before the guard, declared
        // earlier, lets go of the lock.
        ScopeExit pop([&] { uiMethodTasks_.pop_front(); });
        return uiMethodTasks_.front();
    }

    // False when the UI thread has already taken the task.
    bool Withdraw(const Ref<MethodTask>& task) {
        const std::lock_guard guard(lockUITask_);
        return std::erase(uiMethodTasks_, task) > 0;
    }

private:
    std::mutex lockUITask_;
    std::deque<Ref<MethodTask>> uiMethodTasks_;
};

// A default id stands for no thread; CheckUiThread then answers true to every caller.
std::atomic<std::thread::id> uiThread;
std::atomic<bool> isWaiting = false;

UiTaskQueue& UiTasks() {
    static UiTaskQueue queue;
    return queue;
}

std::deque<IApplication::Task>& UpdateTasks() {
    static std::deque<IApplication::Task> tasks;
    return tasks;
}

void Nap() { host::Get().GetClock().Sleep(1); }

void Await(const Ref<MethodTask>& task) {
    // An awaited task refers to its poster's variables, so a poster that is aborted must not leave it behind.
    ScopeExit settle([&] {
        // If the task is neither finished nor still queued, the UI thread is running it, and
        // leaving now would pull the variables from under it.
        if (task->finished || UiTasks().Withdraw(task)) return;
        while (!task->finished) Nap();
    });
    // A destructor that posts while its thread unwinds cannot take a second exception; at termination it gives up.
    const bool unwinding = std::uncaught_exceptions() > 0;
    while (!task->finished) {
        if (unwinding && JThread::IsAborted()) return;
        unwinding ? Nap() : JThread::Sleep(1);
    }
    if (task->error) std::rethrow_exception(std::exchange(task->error, nullptr));
}

bool Execute(MethodTask& task) {
    // Runs on success and failure alike, and last, as the poster may go on as soon as the flag is
    // set.
    ScopeExit release([&] { task.finished = true; });
    try {
        // Taking the function out of the task destroys its captures at the end of this statement,
        // while an awaiting poster is still held.
        std::exchange(task.method, nullptr)();
        return true;
    } catch (const std::exception& e) {
        Log::Info(u"ExecuteUIMethods:" + FullTextOf(e));
        if (task.awaited) {
            task.error = std::current_exception();
        } else {
            Faults::Note(e);
        }
        return false;
    }
}

void AdjustSurfaceLayout() {
    const Ptr<SurfaceManagerBase> surfaces = Canvas::GetInstance().GetSurfaceManager();
    if (surfaces) Attempt([&] { surfaces->DoAdjustSurfaceLayout(); });
}

}  // namespace

void IApplication::AdoptUiThread() { uiThread = std::this_thread::get_id(); }

void IApplication::ReleaseUiThread() { uiThread = std::thread::id(); }

bool IApplication::CheckUiThread() {
    if (uiThread.load() == std::thread::id()) return true;
    if (instance_ && !instance_->created_) {
        Log::Info(
            u"アプリケーションの初期化が完了していません。MyConfigでstatic変数の初期値に関数を指定してませんか？");
    }
    return uiThread.load() == std::this_thread::get_id();
}

void IApplication::Dispatch(Task task, bool wait) {
    if (CheckUiThread()) {
        try {
            // On the UI thread the task runs at once, ahead of those already queued; queueing and
            // awaiting it here would block the thread that has to run it.
            task();
        } catch (const std::exception& e) {
            if (wait) throw;
            Survive(e, u"RunOnUiThread:");
        }
        return;
    }
    const Ref<MethodTask> queued = MakeRef<MethodTask>();
    queued->method = std::move(task);
    queued->awaited = wait;
    UiTasks().Add(queued);
    if (wait) Await(queued);
}

int IApplication::ExecuteUIMethods() {
    int succeeded = 0;
    while (const Ref<MethodTask> task = UiTasks().Take()) succeeded += Execute(*task);
    return succeeded;
}

bool IApplication::RunOnUpdate(Task task) {
    // update_ holds only during UpdateApplication, so a task posted from within an update runs
    // immediately and true is returned.
    if (!instance_ || !instance_->update_) {
        UpdateTasks().push_back(std::move(task));
        return false;
    }
    task();
    return true;
}

// A failure goes to the caller, and the remaining tasks wait for the next update.
int IApplication::ExecuteUpdateMethods() {
    int succeeded = 0;
    for (; !UpdateTasks().empty(); succeeded++) {
        const Task task = std::move(UpdateTasks().front());
        // Removed before it runs, so a failing task is not repeated: if the second of three
        // throws, only the third is left.
        UpdateTasks().pop_front();
        try {
            task();
        } catch (const std::exception& e) {
            Log::Info(u"ExecuteUpdateMethods:" + FullTextOf(e));
            throw;
        }
    }
    return succeeded;
}

void IApplication::Sleep(int ms) {
    const std::int64_t begin = JSystem::CurrentTimeMillis();
    // A clock set back ends the loop. With ms = 120 and quick layouts, passes start near 0, 50 and
    // 100, and the sleep ends near 150.
    for (std::int64_t now = begin; now >= begin && now - begin <= ms; now = JSystem::CurrentTimeMillis()) {
        AdjustSurfaceLayout();
        const std::int64_t spent = JSystem::CurrentTimeMillis() - now;
        // A layout that took 20 ms leaves 30 to sleep; one that took 70 leaves 0.
        JThread::Sleep(std::clamp<std::int64_t>(SLEEP_SLICE_MS - spent, 0, SLEEP_SLICE_MS));
    }
}

bool IApplication::Wait(const WaitMethod& condition, std::int64_t interval, std::int64_t timeout) {
    const bool onUiThread = CheckUiThread();
    ScopeExit done([&] {
        if (onUiThread) isWaiting = false;
    });
    const std::int64_t begin = JSystem::CurrentTimeMillis();
    while (!condition()) {
        // Tested after the condition, so a condition that already holds wins over the timeout.
        // Zero or less means no limit.
        if (timeout > 0 && JSystem::CurrentTimeMillis() - begin > timeout) return false;
        if (onUiThread) {
            // Set on every pass, because a task run below may itself call Wait, which clears the
            // flag when it leaves.
            isWaiting = true;
            // Without this, a condition that depends on a thread waiting in Dispatch would never
            // come true.
            ExecuteUIMethods();
            AdjustSurfaceLayout();
        }
        if (interval > 0) JThread::Sleep(interval);
    }
    return true;
}

bool IApplication::IsWaiting() { return isWaiting; }

}  // namespace morvo
