/*
 * Turns a staff member's power and the points staked into a percentage, and rolls reels of cells
 * from that percentage. GetRatio does the arithmetic for both public ratio functions, which differ
 * in their upper limit and in the figure they show. RollReels takes all its reels from one
 * ReelMaker, so they share one rolled strength and one running count of cells without bloopers.
 * SumByKind merges cells of the same kind.
 */
#include "game/screens/subwindow/staff/desk/challenge_rules.h"

#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {
namespace {

constexpr int PERCENT_MIN = 20;
constexpr int PROMISING_PERCENT = 80;
constexpr int USUAL_STAKE = 5;

// Points beyond the usual stake count for more with an expert.
int GetFullChance(int power, int extra) {
    // Division is in whole numbers: power 45 gives 20 + 15 * 15 / 30 = 27. An extra point adds 1
    // below power 100, 2 below 150 and 5 from there on, so power 150 with 4 extra points gives 70.
    if (power < 15) return power + extra;
    if (power < 30) return 10 + (power - 15) * 10 / 15 + extra;
    if (power < 60) return 20 + (power - 30) * 15 / 30 + extra;
    if (power < 100) return 35 + (power - 60) * 10 / 40 + extra;
    if (power < 150) return 45 + (power - 100) * 10 / 50 + 2 * extra;
    return 50 + 5 * extra;
}

ChallengeRatio GetRatio(int power, int point, int most) {
    const int chance = GetFullChance(std::max(power, 1), std::max(point - USUAL_STAKE, 0));
    // The stake scales the chance before the clamp, so even the smallest stake keeps 20 per cent.
    // std::clamp needs `most` to be no less than PERCENT_MIN, which holds for the 90 and 80 passed
    // below.
    const int percent = std::clamp(chance * Graph::Easing(50, 100, USUAL_STAKE, point, 0) / 100, PERCENT_MIN, most);
    // The lower limit itself counts as hopeless, whether the chance was raised to it or came out
    // at exactly 20.
    return {percent, percent, percent == PERCENT_MIN ? -1 : percent >= PROMISING_PERCENT ? 1 : 0};
}

// From `least` to just below twice that.
int RollAmount(int least) { return least + AppData::SRandom(least); }

class ReelMaker {
public:
    ReelMaker(int param, int power, int value, int stake)
        : param_(param),
          strength_(RollStrength(power, value, stake)),
          percent_(GetChallenge2Ratio(power, stake).shown),
          leastPoints_(std::max(stake, 6) / 3) {}

    Array<ReelCell> MakeReel() {
        const int sureWin = AppData::SRandom(REEL_CELLS);
        Array<ReelCell> reel;
        for (int place = 0; place < REEL_CELLS; place++) {
            reel.Add(MakeCell(reel, place == sureWin, place == (sureWin + 1) % REEL_CELLS));
        }
        // safeCells_ is not reset between reels, so it can reach 24 only at the end of the third
        // one, and only if no blooper was rolled on the way.
        if (safeCells_ == REELS * REEL_CELLS && reel[REEL_CELLS - 1][CHALLENGE_BONUS_PARAM] == param_) {
            const int place = AppData::SRandom(REEL_CELLS);
            reel[place] = MakeBlooper();
        }
        return reel;
    }

private:
    static int RollStrength(int power, int value, int stake) {
        // Power and stake add at most 20 each. Power 50, value 40 and stake 10 give 10 + 4 + 5 =
        // 19, which chance moves to between 14 and 24.
        const int strength = std::min(power / 5, 20) + value / 10 + std::min(stake / 2, 20) + AppData::SRandom(11) - 5;
        // The floor of 11 keeps strength_ / 3 at 3 or more, so RollAmount always has a range to
        // roll in.
        return strength > 11 ? strength : 11 + AppData::SRandom(6);
    }

    // One place on a reel wins if none before it has, and the next one brings whatever the reel lacks so far.
    ReelCell MakeCell(const Array<ReelCell>& before, bool isSureWin, bool followsSureWin) {
        const auto has = [&](int kind) {
            return std::ranges::any_of(before,
                                       [&](const ReelCell& cell) { return cell[CHALLENGE_BONUS_PARAM] == kind; });
        };
        if (AppData::SRandom(100) < percent_ || (isSureWin && !has(param_))) return MakeSafe(param_, strength_ / 3);
        const bool lucky = AppData::SRandom(2) == 0;
        // After the sure win, a reel without points gets points, one with points but no blooper
        // gets a blooper, and one with both tosses a coin. If the sure win is in the last place,
        // this is place 0, which has nothing before it and so gives points.
        const bool pays = followsSureWin ? !has(Bangumi::PARAM_POINT) || (lucky && has(Bangumi::PARAM_TYPO)) : lucky;
        return pays ? MakeSafe(Bangumi::PARAM_POINT, leastPoints_) : MakeBlooper();
    }

    ReelCell MakeSafe(int kind, int least) {
        safeCells_++;
        return {kind, RollAmount(least)};
    }

    ReelCell MakeBlooper() const {
        if (AppData::SRandom(3) == 0) return {Bangumi::PARAM_TYPO, RollAmount(strength_ / 3)};
        // strength_ is at least 11, so the clamp yields 10 and the amount is 6 to 9.
        return {Bangumi::PARAM_TYPO, std::clamp(strength_, 3, 10) / 2 + 1 + AppData::SRandom(4)};
    }

    const int param_;
    const int strength_;
    const int percent_;
    const int leastPoints_;
    int safeCells_ = 0;
};

}  // namespace

int GetChallengePower(const Character& person, int param) {
    return Character::MAIN_STATUS.HasIndex(param) ? person.GetStatus(Character::MAIN_STATUS[param]) : 0;
}

ChallengeRatio GetChallenge2Ratio(int power, int point) { return GetRatio(power, point, CHALLENGE_PERCENT_MAX); }

ChallengeRatio GetChallengeRatio(int power, int point) {
    constexpr int FAIR_PERCENT = 40;
    ChallengeRatio ratio = GetRatio(power, point, PROMISING_PERCENT);
    if (ratio.percent < FAIR_PERCENT) {
        // Only the shown figure is lowered, so that 20 shows as 5. The real percent and the band
        // keep what GetRatio worked out.
        ratio.shown = Graph::Easing(5, FAIR_PERCENT, FAIR_PERCENT - PERCENT_MIN, ratio.percent - PERCENT_MIN, 0);
    }
    return ratio;
}

Reels RollReels(int param, int power, int value, int stake) {
    ReelMaker maker(param, power, value, stake);
    Reels reels;
    while (reels.Size() < REELS) reels.Add(maker.MakeReel());
    return reels;
}

Array<ReelCell> SumByKind(const Array<ReelCell>& cells) {
    const auto kindOf = [](const ReelCell& cell) { return cell[CHALLENGE_BONUS_PARAM]; };
    Array<ReelCell> sums;
    for (const ReelCell& cell : cells) {
        // The first cell of a kind opens its sum and later ones add to it: values 4 and 5 of one
        // kind with a 2 of another between them give 9 and 2.
        ReelCell* sum = std::ranges::find(sums, kindOf(cell), kindOf);
        if (sum == sums.end()) {
            sums.Add(cell);
        } else {
            (*sum)[CHALLENGE_BONUS_VALUE] += cell[CHALLENGE_BONUS_VALUE];
        }
    }
    return sums;
}

}  // namespace quendrast::windows
