// How popular a finished programme turns out, nominally from 0 to NINKI_MAX.

#include <numeric>

#include "game/sim/support.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr FixedArray LEVEL_BONUS{0, 10, 25, 45, 70, 100};  // by the level of the genre, and of the theme

constexpr CurvePoint FAN_BONUS[] = {{0, 0}, {300, 20}, {1000, 40}, {2000, 80}, {4000, 120}, {7000, 160}, {9990, 200}};
constexpr CurvePoint EXPO_BONUS[] = {{0, 0},       {6000, 20},    {20000, 40},  {40000, 80},
                                     {70000, 120}, {100000, 160}, {200000, 200}};

// How a combination of genre and theme, or the public's expectation, changes the popularity.
struct Appeal {
    int percent = 100;
    int bonus = 0;
};

// Each stretch's share is rounded down before it is added to those below.
int ReadBonus(std::span<const CurvePoint> curve, int x) {
    const auto [from, to] = FindStretch(curve, x);
    return from.y + Ease(0, to.y - from.y, to.x - from.x, x - from.x);
}

// Returns diminish; the small jump at 1600 is part of the balance.
int GetWorth(int param) {
    if (param < 800) return param * 45 / 100;
    if (param < 1000) return (param - 800) / 4 + 360;
    if (param < 1600) return (param - 1000) / 15 + 410;
    return (param - 1100) / 50 + 450;
}

int GetQuality(const Bangumi& bangumi) {
    const int fun = bangumi.params_[Bangumi::PARAM0];
    int quality = LEVEL_BONUS[bangumi.GetGenru()->level_] + LEVEL_BONUS[bangumi.GetTheme()->level_];
    quality += GetWorth(fun);  // fun counts twice
    for (const int param : Bangumi::MAIN_PARAMS) quality += GetWorth(bangumi.params_[param]);
    return quality * (100 + std::min(4 * (fun / 50), 28)) / 100;
}

// An original idea is a gamble, and a sure flop when it is not also fun.
Appeal RollOriginalAppeal(int fun, int inventiveness) {
    Appeal appeal;
    if (inventiveness < 100) {
        appeal = {OneIn(2) ? 125 : 90, 10};
    } else if (inventiveness < 200) {
        appeal = {OneIn(2) ? 125 : 85, 25};
    } else {
        appeal = {ReadBands({{41, 125}, {71, 100}}, 85, Random(100)), 40};
    }
    if (fun < inventiveness * 75 / 100) appeal.percent = 70;
    return appeal;
}

Appeal RollCombinationAppeal(const Bangumi& bangumi) {
    switch (bangumi.bonusRank_) {
        case Bangumi::BONUSRANK_BAD: return {OneIn(4) ? 70 : 90, 0};
        case Bangumi::BONUSRANK_FOOL: return {Random(4) <= 2 ? 90 : 100, 0};
        case Bangumi::BONUSRANK_GOOD: return {110, 20};
        case Bangumi::BONUSRANK_GREAT: return {120, 40};
        case Bangumi::BONUSRANK_DOKUSOUTEKI:
            return RollOriginalAppeal(bangumi.params_[Bangumi::PARAM0], bangumi.params_[Bangumi::PARAM1]);
        default: return {};
    }
}

// Any expectation takes the combination's place, for better or worse.
Appeal RollAppeal(const Bangumi& bangumi) {
    const Appeal combination = RollCombinationAppeal(bangumi);
    switch (bangumi.kitai_) {
        case Bangumi::KITAI_SMALL: return {105, 10};
        case Bangumi::KITAI_MIDDLE: return {110, 20};
        case Bangumi::KITAI_BIG: return {120, 40};
        default: return combination;
    }
}

}  // namespace

int Bangumi::CalcPopularity() const {
    const int topical = Ease(0, 200, PARAM_WADAI_MAX, params_[PARAM_WADAI]);
    const Appeal appeal = RollAppeal(*this);
    const int own = appeal.percent * (GetQuality(*this) + topical + appeal.bonus) / 100;

    const Array<int>& fans = Game().fan_;
    const int following = ReadBonus(FAN_BONUS, std::accumulate(fans.begin(), fans.end(), 0));
    const int expo = ReadBonus(EXPO_BONUS, SaveInt(SAVEI_LAST_FENRO_NINNZUU));
    const int acclaim = ReadBands({{CROSS_DENDOU_TENSUU, 0}, {CROSS_DENDOU_TENSUU_GOLD, 80}}, 120, crossTenTotal_);
    return own + following + expo + acclaim;
}

}  // namespace quendrast
