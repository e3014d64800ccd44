#pragma once

#include <functional>

#include "core/base.h"

namespace morvo {

class JRunnable {
public:
    virtual ~JRunnable() = default;
    virtual void Run() = 0;
};

// A handle to a thread. Copies stand for the same thread, and the thread runs on when its handles are gone.
class JThread {
public:
    static constexpr int NORM_PRIORITY = 0, MAX_PRIORITY = 1, MIN_PRIORITY = 2;

    // No thread.
    JThread() = default;
    // Not yet started. An exception that escapes the work is noted as a fault.
    explicit JThread(std::function<void()> work);
    explicit JThread(Ref<JRunnable> target);

    void Start();
    // Started, and not yet finished.
    bool IsAlive() const;
    // Waits, by sleeping, until the thread has finished.
    void Join() const;
    // Ends the thread's current or next Sleep with a ThreadInterruptedException.
    void Interrupt();

    // A wish only: an ordinary desktop process cannot rank its threads.
    int GetPriority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    explicit operator bool() const { return thread_ != nullptr; }
    bool operator==(const JThread& other) const { return thread_ == other.thread_; }

    static JThread CurrentThread();
    static bool IsCurrentThread(const JThread& thread);

    // Sleeps on the host's clock, without end for -1. After Abort it throws ThreadAbort in a started thread.
    static void Sleep(std::int64_t millis);
    static void Yield();

    // At termination: every started thread ends at its next Sleep, and JoinAll waits for that.
    static void Abort();
    static bool IsAborted();
    static void JoinAll();
    // Both at once, after which new threads may run again: for a host that ends while its process goes on.
    static void AbortAndJoinAll();

    struct State;

private:
    Ref<State> thread_;
    int priority_ = NORM_PRIORITY;
};

}  // namespace morvo
