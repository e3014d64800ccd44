/*
 * Reads the time of day from the system clock, which can jump when it is set, and nanoseconds from
 * the steady one, whose start is arbitrary, so only differences count.
 */
#pragma once

#include <chrono>
#include <thread>

#include "host/clock.h"

namespace morvo::desktop {

class RealClock : public host::Clock {
public:
    std::int64_t GetUtcMillis() const override {
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    }
    std::int64_t GetNanos() const override {
        return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
    }
    void Sleep(int millis) override { std::this_thread::sleep_for(std::chrono::milliseconds(millis)); }
};

}  // namespace morvo::desktop
