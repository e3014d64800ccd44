#include "desktop/services/virtual_clock.h"

#include <algorithm>

namespace morvo::desktop {
namespace {

using namespace std::chrono_literals;

// A thread may be blocked on something other than the clock: a lock that a sleeper holds, or a join. After this much
// real time the other side goes on without it, which gives up exact repetition to avoid a deadlock.
constexpr auto PATIENCE = 5s;

thread_local bool isWorker = false;

}  // namespace

VirtualClock::VirtualClock(std::int64_t startUtcMillis, std::function<bool()> waitsForTheWorld)
    : start_(startUtcMillis), waitsForTheWorld_(std::move(waitsForTheWorld)) {}

void VirtualClock::Sleep(int millis) {
    if (std::this_thread::get_id() == owner_) return Advance(std::max(millis, 0));
    if (isWorker) return WaitForTurn(std::max(millis, 1));
    std::this_thread::sleep_for(1ms);  // a thread that the clock does not know can only poll
}

void VirtualClock::Advance(int millis) {
    if (waitsForTheWorld_()) std::this_thread::sleep_for(millis * 1ms);

    std::unique_lock lock(mutex_);
    const std::int64_t goal = elapsed_ + millis;
    for (WaitUntilAllSleep(lock); !sleepers_.empty() && sleepers_.begin()->first <= goal; WaitUntilAllSleep(lock)) {
        elapsed_ = std::max(elapsed_.load(), sleepers_.begin()->first);
        WakeFirst();
    }
    elapsed_ = goal;
}

void VirtualClock::WaitUntilAllSleep(std::unique_lock<std::mutex>& lock) {
    const auto limit = workerIsStuck_ || released_ ? 1ms : PATIENCE;
    workerIsStuck_ = !workerRests_.wait_for(lock, limit, [this] { return awakeWorkers_ == 0; });
}

void VirtualClock::WakeFirst() {
    Sleeper& sleeper = *sleepers_.begin()->second;
    sleepers_.erase(sleepers_.begin());
    ++awakeWorkers_;
    sleeper.woken = true;
    sleeper.alarm.notify_one();
}

void VirtualClock::WaitForTurn(int millis) {
    std::unique_lock lock(mutex_);
    if (released_) {
        lock.unlock();
        return std::this_thread::sleep_for(1ms);
    }
    Sleeper sleeper;
    const auto place = sleepers_.emplace(elapsed_ + millis, &sleeper);
    --awakeWorkers_;
    workerRests_.notify_one();

    for (std::int64_t seen = -1; std::exchange(seen, elapsed_) != elapsed_;) {
        if (sleeper.alarm.wait_for(lock, PATIENCE, [&] { return sleeper.woken; })) return;
    }
    sleepers_.erase(place);
    ++awakeWorkers_;
}

void VirtualClock::WorkerStarting() {
    std::lock_guard lock(mutex_);
    ++awakeWorkers_;
}

void VirtualClock::WorkerStarted() {
    isWorker = true;
    WaitForTurn(0);
}

void VirtualClock::WorkerFinished() {
    std::lock_guard lock(mutex_);
    isWorker = false;
    --awakeWorkers_;
    workerRests_.notify_one();
}

void VirtualClock::ReleaseWorkers() {
    std::lock_guard lock(mutex_);
    released_ = true;
    while (!sleepers_.empty()) WakeFirst();
}

}  // namespace morvo::desktop
