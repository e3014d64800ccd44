#pragma once

#include <cstdint>

namespace morvo::host {

// Time and sleep, real or virtual. Any thread.
class Clock {
public:
    virtual ~Clock() = default;

    // Since 1970-01-01 00:00 UTC. It jumps when the user sets the clock.
    virtual std::int64_t GetUtcMillis() const = 0;
    // A stopwatch that only runs forward.
    virtual std::int64_t GetNanos() const = 0;
    virtual void Sleep(int millis) = 0;

    // A virtual clock advances only while every worker sleeps, so it has to know them. The starting thread announces
    // a worker before it runs; the worker itself reports its beginning and its end.
    virtual void WorkerStarting() {}
    virtual void WorkerStarted() {}
    virtual void WorkerFinished() {}
};

}  // namespace morvo::host
