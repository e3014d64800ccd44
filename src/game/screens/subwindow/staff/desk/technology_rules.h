#pragma once

// What a technique does for the programme in production. Each does less the more `uses` it has had on that programme.

#include "game/base.h"
#include "game/data/fwd.h"

namespace quendrast::windows {

// The rise of a main parameter, at a station's rank and in the hands of somebody with this job.
int RollTechnologyGain(int param, int uses, int rank, int job);
int RollBloopersRemoved(int bloopers, int uses, int job);
int RollFireCount(int uses, int rank);
// Fires up the user and then others, those who are at work first. Returns how many there were to fire up.
int FireUpStaff(const Character& user, int count);

}  // namespace quendrast::windows
