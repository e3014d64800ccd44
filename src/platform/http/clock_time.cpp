#include "platform/http/clock_time.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "core/config.h"
#include "core/jsystem.h"
#include "core/jthread.h"
#include "core/log.h"
#include "platform/client_service.h"
#include "platform/morvo_plugin.h"

namespace morvo {
namespace {

constexpr FixedArray RETRY_SECONDS{5, 15, 30, 60};

// Carries a time forward by the device's clock, in ticks too short for a change of that clock to matter.
class ClockTimeCounter {
public:
    void SetTime(std::int64_t time, int precision) {
        const std::lock_guard guard(lock_);
        now_ = time;
        lastUpdateTime_ = JSystem::CurrentTimeMillis();
        precision_ = precision;
        if (!std::exchange(running_, true)) JThread([this] { Run(); }).Start();
    }

    // Nothing while it is not counting.
    std::optional<std::int64_t> GetTime() {
        const std::lock_guard guard(lock_);
        return now_;
    }

    void Stop() {
        const std::lock_guard guard(lock_);
        now_.reset();
    }

private:
    static constexpr std::int64_t MAX_TICK_MILLIS = 1000;

    // A count whose thread was ended, as threads are at the end of the application, starts one again at the next
    // SetTime.
    void Run() {
        bool ended = false;  // the last tick has already said so
        const ScopeExit stopped([&] {
            const std::lock_guard guard(lock_);
            if (!ended) running_ = false;
        });
        while (const auto pause = Tick()) JThread::Sleep(*pause);
        ended = true;
    }

    // The pause before the next tick, if there is to be one.
    std::optional<int> Tick() {
        const std::lock_guard guard(lock_);
        running_ = now_.has_value();
        if (!running_) return std::nullopt;
        const std::int64_t deviceTime = JSystem::CurrentTimeMillis();
        *now_ += std::clamp<std::int64_t>(deviceTime - lastUpdateTime_, 0, MAX_TICK_MILLIS);
        lastUpdateTime_ = deviceTime;
        return precision_;
    }

    std::mutex lock_;
    std::optional<std::int64_t> now_;
    std::int64_t lastUpdateTime_ = 0;
    int precision_ = 0;
    bool running_ = false;
};

ClockTimeCounter counter;
std::atomic<bool> isSetTime = false;
std::atomic<bool> isRefreshing = false;

// True when there is no point in asking again.
bool AskServer() {
    try {
        ClientService::Get().AskServerTime();
        return true;
    } catch (const std::exception& error) {
        const bool hasNoTimeService = MessageOf(error).find(u"404") != String::npos;
        if (hasNoTimeService && Config::PRINT) Log::Info(u"time.php : " + MessageOf(error));
        return hasNoTimeService;
    }
}

void Refresh() {
    const ScopeExit idle([] { isRefreshing = false; });
    for (int failures = 0; !AskServer(); failures++) {
        JThread::Sleep(RETRY_SECONDS[std::min(failures, RETRY_SECONDS.Size() - 1)] * 1000);
    }
}

}  // namespace

std::int64_t ClockTime::GetTime() {
    if (!isSetTime) return JSystem::CurrentTimeMillis();
    const auto counted = counter.GetTime();
    return counted ? *counted : MorvoPlugin::GetClockTime();
}

void ClockTime::SetTime(std::int64_t time, int precision) {
    if (!MorvoPlugin::SetClockTime(time, precision)) counter.SetTime(time, precision);
    isSetTime = true;
}

void ClockTime::UpdateServerTime() {
    if (counter.GetTime() && !isRefreshing.exchange(true)) JThread(Refresh).Start();
}

void ClockTime::Destroy() {
    counter.Stop();
    isSetTime = false;
}

}  // namespace morvo
