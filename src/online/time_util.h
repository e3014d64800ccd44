#pragma once

#include <atomic>

#include "core/base.h"
#include "online/http/clock_time.h"

namespace morvo {

// The game's idea of the time, and durations as text.
class TimeUtil {
public:
    // Milliseconds that the editor's time skip has added.
    static inline std::atomic<std::int64_t> TimeOffset = 0;

    static std::int64_t GetTimeMillis() { return ClockTime::GetTime() + TimeOffset; }
    static String GetTimeDigital(std::int64_t time, bool hour, bool minute);
};

}  // namespace morvo
