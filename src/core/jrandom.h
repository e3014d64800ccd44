#pragma once

#include "core/base.h"

namespace morvo {

// Knuth's subtractive generator. A seed gives the same sequence on every device, so nothing may replace it.
class JRandom {
public:
    // While a replay is recorded or played, every seed reads as 0.
    static inline bool fix_ = false;

    // Seeded by the clock.
    JRandom();
    explicit JRandom(std::int64_t seed) { SetSeed(seed); }

    // Only the low 32 bits count.
    void SetSeed(std::int64_t seed);

    // From 0 to 2147483646.
    int NextInt();
    std::int64_t NextLong() { return NextInt(); }
    // From 0 to |n| - 1. An n of 0 gives the raw draw.
    int NextInt(int n) { return n == 0 ? NextInt() : NextInt() % n; }

private:
    FixedArray<int, 56> table_{};  // entry 0 is unused
    int inext_ = 0;
    int inextp_ = 0;
};

}  // namespace morvo
