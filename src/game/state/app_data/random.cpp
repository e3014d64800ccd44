// The one generator that all game rules draw from. It is not saved, so a loaded game takes its own course.
#include <optional>

#include "core/jrandom.h"
#include "game/data/util.h"
#include "game/state/app_data.h"

namespace quendrast {
namespace {

// Seeded by the clock at its first draw, so that each game takes its own course.
std::optional<JRandom>& Seeded() {
    static std::optional<JRandom> random;
    return random;
}

JRandom& Generator() {
    std::optional<JRandom>& random = Seeded();
    if (!random) random.emplace();
    return *random;
}

}  // namespace

// A draw is never negative, so neither is its remainder.
int AppData::SRandom(int max) {
    const int draw = Generator().NextInt();
    return max == 0 ? draw : draw % max;
}

int AppData::SRandom2(int max) {
    const int size = SRandom(max);
    return SRandom(2) == 1 ? size : -size;
}

void AppData::SetSRandomSeed(std::int64_t seed) { Seeded() = JRandom(seed); }

void AppData::ForgetSRandomSeed() { Seeded().reset(); }

int AppData::RandomChoice(const Array<int>& ratio) { return RandomChoice(ratio, Util::Sum(ratio)); }

int AppData::RandomChoice(const Array<int>& ratio, int ratioTotal) {
    if (ratio.IsEmpty() || ratioTotal == 0) return -1;
    int left = SRandom(ratioTotal);
    for (int i = 0; i < ratio.Size(); i++) {
        left -= ratio[i];
        if (left < 0) return i;
    }
    return -1;
}

}  // namespace quendrast
