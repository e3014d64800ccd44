#pragma once

// The odds and the reels of a staff member's challenge on one programme parameter.

#include "game/base.h"
#include "game/data/fwd.h"

namespace quendrast::windows {

inline constexpr int REELS = 3;
inline constexpr int REEL_CELLS = 8;
inline constexpr int CHALLENGE_PERCENT_MAX = 90;

// A cell of a reel. Its kind is the challenged parameter, Bangumi::PARAM_TYPO or Bangumi::PARAM_POINT.
inline constexpr int CHALLENGE_BONUS_PARAM = 0;
inline constexpr int CHALLENGE_BONUS_VALUE = 1;
using ReelCell = Array<int>;
using Reels = Array<Array<ReelCell>>;

struct ChallengeRatio {
    int percent;
    int shown;
    int band;  // -1 hopeless, 1 promising, else 0

    bool operator==(const ChallengeRatio&) const = default;
};

// The status that goes with a parameter; 0 for one that has none.
int GetChallengePower(const Character& person, int param);
// The chance of each cell to hold the parameter, with `point` research points at stake.
ChallengeRatio GetChallenge2Ratio(int power, int point);
// The same for a single throw, which is never surer than 80 per cent and makes poor chances look poorer.
ChallengeRatio GetChallengeRatio(int power, int point);

// `value` is what the programme has of the parameter so far. Every reel can win, and at least one can lose.
Reels RollReels(int param, int power, int value, int stake);
// One cell for each kind, in order of first appearance.
Array<ReelCell> SumByKind(const Array<ReelCell>& cells);

}  // namespace quendrast::windows
