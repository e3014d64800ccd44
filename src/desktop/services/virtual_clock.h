#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "host/clock.h"

namespace morvo::desktop {

// A clock that moves only when the thread that made it sleeps. That thread then lets the workers that fall due run one
// at a time, each until it sleeps again or ends, so a run with threads repeats exactly.
class VirtualClock : public host::Clock {
public:
    // While `waitsForTheWorld` holds, as during a web request, time passes no faster than real time.
    VirtualClock(std::int64_t startUtcMillis, std::function<bool()> waitsForTheWorld);

    std::int64_t GetUtcMillis() const override { return start_ + elapsed_; }
    std::int64_t GetNanos() const override { return elapsed_ * 1'000'000; }
    void Sleep(int millis) override;

    void WorkerStarting() override;
    void WorkerStarted() override;
    void WorkerFinished() override;

    // Lets the workers run freely from now on, so that they can be joined.
    void ReleaseWorkers();

private:
    struct Sleeper {
        std::condition_variable alarm;
        bool woken = false;
    };

    void Advance(int millis);
    void WaitForTurn(int millis);
    void WaitUntilAllSleep(std::unique_lock<std::mutex>& lock);
    void WakeFirst();

    const std::int64_t start_;
    const std::function<bool()> waitsForTheWorld_;
    const std::thread::id owner_ = std::this_thread::get_id();
    std::atomic<std::int64_t> elapsed_ = 0;

    std::mutex mutex_;
    std::condition_variable workerRests_;
    std::multimap<std::int64_t, Sleeper*> sleepers_;  // by the time at which they are due
    int awakeWorkers_ = 0;
    bool workerIsStuck_ = false;
    bool released_ = false;
};

}  // namespace morvo::desktop
