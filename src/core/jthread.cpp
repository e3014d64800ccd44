/*
 * Runs work on threads that stop cooperatively. The JThread handles, the running thread and the
 * Workers registry share one State, whose flags carry progress and stop requests. Start registers
 * the std::thread and RunWorker runs the work on it, while Sleep is where a stop request becomes
 * an exception that unwinds back to RunWorker. A finished thread stays registered until a later
 * Start or JoinAll reaps it.
 */
#include "core/jthread.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "core/vector.h"
#include "host/clock.h"
#include "host/host.h"

namespace morvo {

struct JThread::State {
    std::function<void()> work;
    std::atomic<bool> started = false;
    std::atomic<bool> finished = false;
    std::atomic<bool> interrupted = false;
};

namespace {

// How long a sleeper may take to notice an abort or an interruption.
constexpr int NAP_MILLIS = 50;

std::atomic<bool> aborted = false;
thread_local Ref<JThread::State> current;

// The started threads that nobody has joined yet.
class Workers {
public:
    static Workers& Get() {
        static Workers workers;
        return workers;
    }

    ~Workers() {
        // Destroying a joinable std::thread terminates the process, so threads still registered at
        // exit are let go.
        for (Worker& worker : workers_) worker.thread.detach();
    }

    void Add(Ref<JThread::State> state, std::thread thread) {
        const std::scoped_lock lock(mutex_);
        workers_.push_back({std::move(state), std::move(thread)});
    }

    // Joins those that have finished, and tells whether any but the caller is left.
    bool Reap() {
        const std::scoped_lock lock(mutex_);
        for (Worker& worker : workers_) {
            if (worker.state->finished) worker.thread.join();
        }
        std::erase_if(workers_, [](const Worker& worker) { return !worker.thread.joinable(); });
        return std::ranges::any_of(workers_, [](const Worker& worker) { return worker.state != current; });
    }

private:
    struct Worker {
        Ref<JThread::State> state;
        std::thread thread;
    };

    std::mutex mutex_;
    std::vector<Worker> workers_;
};

void RunWorker(Ref<JThread::State> state, host::Clock& clock) {
    current = state;
    clock.WorkerStarted();
    try {
        // Taking the work out of the State destroys it, with all it captured, as soon as it
        // returns or throws, even while handles keep the State.
        std::exchange(state->work, nullptr)();
    } catch (const ThreadAbort&) {
        // The application is ending.
    } catch (const ThreadInterruptedException&) {
        // Its owner asked it to stop.
    } catch (const std::exception& e) {
        Faults::Note(e);
    }
    state->finished = true;
    clock.WorkerFinished();
}

void ThrowIfAskedToStop() {
    if (!current) return;
    // A State made by CurrentThread has started false, so Abort does not throw in a thread that
    // Start did not launch.
    if (aborted && current->started) throw ThreadAbort();
    // The exchange uses the request up, so one Interrupt ends one Sleep.
    if (current->interrupted.exchange(false)) throw ThreadInterruptedException();
}

}  // namespace

JThread::JThread(std::function<void()> work) : thread_(MakeRef<State>()) { thread_->work = std::move(work); }

JThread::JThread(Ref<JRunnable> target) : JThread([target] { target->Run(); }) {}

void JThread::Start() {
    if (!thread_) return;
    if (thread_->started.exchange(true)) throw InvalidOperationException(u"the thread was started before");
    Workers::Get().Reap();
    host::Clock& clock = host::Get().GetClock();
    clock.WorkerStarting();
    Workers::Get().Add(thread_, std::thread(RunWorker, thread_, std::ref(clock)));
}

bool JThread::IsAlive() const { return thread_ && thread_->started && !thread_->finished; }

void JThread::Join() const {
    while (IsAlive()) Sleep(1);
}

void JThread::Interrupt() {
    if (thread_) thread_->interrupted = true;
}

JThread JThread::CurrentThread() {
    if (!current) current = MakeRef<State>();
    JThread handle;
    handle.thread_ = current;
    return handle;
}

bool JThread::IsCurrentThread(const JThread& thread) { return thread && thread.thread_ == current; }

void JThread::Sleep(std::int64_t millis) {
    int left = static_cast<int>(millis);
    if (left < -1) throw ArgumentOutOfRangeException(u"negative sleep");
    const bool endless = left == -1;
    // Short naps let a request be noticed early: 120 ms is slept as 50, 50 and 20. The check
    // follows even a nap of 0, and an endless sleep keeps left at -1 until something throws.
    do {
        const int nap = endless ? NAP_MILLIS : std::min(left, NAP_MILLIS);
        host::Get().GetClock().Sleep(nap);
        ThrowIfAskedToStop();
        if (!endless) left -= nap;
    } while (left != 0);
}

void JThread::Yield() { std::this_thread::yield(); }

void JThread::Abort() { aborted = true; }

bool JThread::IsAborted() { return aborted; }

// Waits on the clock directly, because JThread::Sleep could throw in the waiting thread and end
// the wait early.
void JThread::JoinAll() {
    while (Workers::Get().Reap()) host::Get().GetClock().Sleep(1);
}

void JThread::AbortAndJoinAll() {
    Abort();
    JoinAll();
    // Cleared after the join, since a worker still asleep would otherwise miss the request and run
    // on.
    aborted = false;
}

}  // namespace morvo
