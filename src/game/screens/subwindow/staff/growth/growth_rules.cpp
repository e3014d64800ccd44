/*
 * Rolls the outcome of trainings and paid jobs, and works out previews and salaries. RollTraining
 * first settles whether there is a chance of big success, then rolls every effect, and only then
 * doubles and limits the changes. It returns the changes without applying them, but it does use up
 * the aura and promising_ and moves the saved counters, so it must run once per training.
 */
#include "game/screens/subwindow/staff/growth/growth_rules.h"

#include "game/screens/subwindow/kits.h"

namespace quendrast::windows {
namespace {

constexpr int STATUS_MAX = 999;
// A player's third paid training always has its chance, so that big successes are seen early.
constexpr int TRAININGS_BEFORE_LUCKY_ONE = 2;

bool RollBigChance(const Character& person, const TrainingData& training) {
    if (training.cost_ < 1 || person.promising_ < 1) return false;
    return AppData::SRandom(100) < training.bonusRatio_ || SaveInt(SAVEI_TRAINING_COUNT) == TRAININGS_BEFORE_LUCKY_ONE;
}

// A training teaches less the more of its `cap` the person has learnt already.
int Diminish(int gain, int learnt, int cap) {
    if (learnt >= cap) return 0;
    const int percent = DivOrZero(learnt * 100, cap);
    // Halves the gain from 75 per cent of the cap, and half the time from 50 per cent.
    return percent >= 75 || (percent >= 50 && AppData::SRandom(2) == 0) ? gain / 2 : gain;
}

}  // namespace

int RollTrainingGain(int base) {
    if (base == 0) return 0;
    const int size = std::abs(base);
    // A base of 3 gives 3 or 4, 8 gives 8 to 11, and 12 gives 12 to 14.
    const int luck = AppData::SRandom(size <= 3 ? 2 : size <= 8 ? size / 2 : size / 4);
    return base > 0 ? base + luck : base - luck;
}

TrainingOutcome RollTraining(Character& person, const TrainingData& training) {
    const bool hadAura = person.shinkirokuAura_;
    const bool hasChance = RollBigChance(person, training) || hadAura;
    if (hadAura) person.UseShinkirokuAura();

    TrainingOutcome outcome;
    for (int effect = 0; effect < TrainingData::EFFID_END; effect++) {
        const int gain = RollTrainingGain(training.effect_[effect][TrainingData::EFFP_UP]);
        const int cap = hasChance ? STATUS_MAX : training.effect_[effect][TrainingData::EFFP_MAX];
        const int learnt = person.trainingStatus_[TrainingData::EFFIDSTATUS[effect]];
        outcome.changes[effect] = gain >= 1 ? Diminish(gain, learnt, cap) : gain;
        // A chance becomes a big success only through a gain above 1 that Diminish left whole.
        if (hasChance && gain > 1 && outcome.changes[effect] == gain) outcome.bigSuccess = true;
    }
    // A second pass is needed because a later effect may bring the big success that doubles
    // earlier ones.
    for (int effect = 0; effect < TrainingData::EFFID_END; effect++) {
        const int status = person.status_[TrainingData::EFFIDSTATUS[effect]];
        int& change = outcome.changes[effect];
        // Keeps the status within 0 to 999: at 990, a gain of 8 doubled to 16 ends as 9.
        change = std::clamp(outcome.bigSuccess && change > 0 ? change * 2 : change, -status, STATUS_MAX - status);
    }

    if (outcome.bigSuccess) {
        SaveInt(SAVEI_TRAINING_NORMAL_COUNT) = 0;
        person.promising_ = std::max(person.promising_ - 1, 0);
    } else {
        SaveInt(SAVEI_TRAINING_NORMAL_COUNT)++;
    }
    if (training.cost_ > 0) Advance(SaveInt(SAVEI_TRAINING_COUNT));
    if (training.cost_ < 0) {
        // A negative cost is the base wage: -200 at rank 3 pays 400, or 800 with the aura.
        outcome.wage = ((Game().GetRank() - 1) * 100 - training.cost_) * (hadAura ? 2 : 1);
        outcome.bigSuccess = outcome.bigSuccess || hadAura;
    }
    return outcome;
}

int PreviewStatus(Character& person, int status, int change) {
    const ScopedValue trial(person.status_[status], person.status_[status] + change);
    return person.GetStatus(status);
}

// Dividing before multiplying drops the last digit: 120 per cent of 1234 gives 1480.
int GetRaisedSalary(int salary, int percent) { return salary * percent / 1000 * 10; }

}  // namespace quendrast::windows
