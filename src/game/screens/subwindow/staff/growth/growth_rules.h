#pragma once

// What trainings, part-time jobs and level-ups bring.

#include "game/base.h"
#include "game/data/fwd.h"

namespace quendrast::windows {

struct TrainingOutcome {
    FixedArray<int, 4> changes{};  // by TrainingData::EFFID_*
    bool bigSuccess = false;
    int wage = 0;
};

// An effect's base gain, or loss, made larger by chance.
int RollTrainingGain(int base);
// Leaves the statuses as they are, but counts the training and uses up the luck that went into it.
TrainingOutcome RollTraining(Character& person, const TrainingData& training);

// What the person's status would show as after a change to its base value.
int PreviewStatus(Character& person, int status, int change);
// `percent` of the salary, in whole tens.
int GetRaisedSalary(int salary, int percent);

}  // namespace quendrast::windows
