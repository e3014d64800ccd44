// Random changes of the ten fan groups.
#include <cstdlib>
#include <utility>

#include "game/data/util.h"
#include "game/screens/subwindow/sub_form.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast {
namespace {

constexpr int ATTEMPTS = 10;

// `roll` turns the size of a group into its change.
template <class Roll>
Ref<SubForm> MakeFanWindow(const Array<int>& fans, Roll roll) {
    for (int attempt = 0; attempt < ATTEMPTS; attempt++) {
        Array<int> changes;
        for (const int group : fans) changes.Add(Util::Clamp(roll(group), -group, Bangumi::FAN_MAX - group));
        if (changes == Array<int>(fans.Size())) continue;
        const auto window = MakeRef<SubForm>(SubForm::TYPE_FAN_CHANGE);
        window->list1_ = std::move(changes);
        return window;
    }
    return nullptr;
}

// A large group has more to lose.
int RollByRank(int rank, int group) {
    if (rank == 0) return 0;
    const int base = 5 * (std::abs(rank) - 1);
    if (rank > 0) return base + AppData::SRandom(base + 10);
    const int loss = base + group / 50;
    return -(loss + AppData::SRandom(loss + 10));
}

// A share of fewer than five fans is replaced by a few, so that small groups move too.
int RollByPercent(int percent, int group) {
    if (percent == 0) return 0;
    const int share = percent * group / 100;
    if (std::abs(share) >= 5) return share;
    return percent > 0 ? 3 + AppData::SRandom(3) : -1 - AppData::SRandom(3);
}

// Give or take a fifth, and at least one.
int RollAround(int value) { return value == 0 ? 0 : value + AppData::SRandom2(std::max(std::abs(value) / 5, 1) + 1); }

}  // namespace

Ref<SubForm> AppData::ChangeSubscribers(int rank) {
    return MakeFanWindow(fan_, [&](int group) { return RollByRank(rank, group); });
}

Ref<SubForm> AppData::ChangeSubscribersPercent(int percent) {
    return MakeFanWindow(fan_, [&](int group) { return RollByPercent(percent, group); });
}

Ref<SubForm> AppData::ChangeSubscribersUpDown(int value) {
    return MakeFanWindow(fan_, [&](int) { return RollAround(value); });
}

Array<int> AppData::UpdateMagazineTendency() {
    return std::exchange(bangumiTendency_, Array<int>(bangumiTendency_.Size(), Bangumi::TENDINI));
}

}  // namespace quendrast
