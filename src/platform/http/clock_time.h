#pragma once

#include <cstdint>

namespace morvo {

// The trusted time in milliseconds since 1970: the device's until a server has told the time, and from then on a count
// that setting the device's clock does not move. Any thread.
class ClockTime {
public:
    static std::int64_t GetTime();
    // `precision` is the count's tick in milliseconds.
    static void SetTime(std::int64_t time, int precision);
    // Asks the server again, in the background, since the count stands still while the application is suspended.
    static void UpdateServerTime();
    // Back to the device's time, as before the first SetTime.
    static void Destroy();
};

}  // namespace morvo
