/*
 * Fills a table from the seed, then draws by subtracting one entry from another and storing the
 * result back. The order of the steps fixes the sequence.
 */
#include "core/jrandom.h"

#include "core/jsystem.h"

namespace morvo {
namespace {

constexpr int MODULUS = INT32_MAX;
constexpr int SEED_BASE = 161803398;
constexpr int ENTRIES = 55;
constexpr int LAG = 21;
constexpr int WARM_UP_PASSES = 4;

int Reduce(int difference) { return difference < 0 ? difference + MODULUS : difference; }

}  // namespace

JRandom::JRandom() : JRandom(JSystem::CurrentTimeMillis()) {}

// The differences here may wrap; the sequence depends on it.
void JRandom::SetSeed(std::int64_t seed) {
    const int low = fix_ ? 0 : static_cast<int>(seed);
    // abs(INT32_MIN) would overflow, so MODULUS stands in for it. Seeds 5 and -5 give the same
    // sequence.
    int previous = SEED_BASE - (low == INT32_MIN ? MODULUS : std::abs(low));
    table_[ENTRIES] = previous;
    for (int i = 1, next = 1; i < ENTRIES; i++) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on cover 1 to 54 once each.
        table_[LAG * i % ENTRIES] = next;
        previous = std::exchange(next, Reduce(previous - next));
    }
    for (int pass = 0; pass < WARM_UP_PASSES; pass++) {
        for (int i = 1; i <= ENTRIES; i++) table_[i] = Reduce(table_[i] - table_[1 + (i + 30) % ENTRIES]);
    }
    inext_ = 0;
    inextp_ = LAG;
}

int JRandom::NextInt() {
    inext_ = inext_ % ENTRIES + 1;
    inextp_ = inextp_ % ENTRIES + 1;
    const int difference = table_[inext_] - table_[inextp_];
    return table_[inext_] = Reduce(difference == MODULUS ? MODULUS - 1 : difference);
}

}  // namespace morvo
