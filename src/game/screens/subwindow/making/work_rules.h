#pragma once

// How much one person gets done in a stage of a production. A stage is a SubForm::MODE_*. The work goes in up to five
// steps, each with a remark and most with a burst of points.

#include "game/base.h"
#include "game/data/fwd.h"

namespace quendrast {
class Bangumi;
}

namespace quendrast::windows {

// The elements of the work's progress.
inline constexpr int FP_KAISU = 0;   // steps taken
inline constexpr int FP_UPEND = 1;   // 1 once no further step is to come
inline constexpr int FP_POWER = 2;   // of the worker
inline constexpr int FP_NEXT = 3;    // frames to the next step
inline constexpr int FP_MODE = 4;    // the BURST_* of this step
inline constexpr int FP_TIME = 5;    // points that the burst has yet to launch
inline constexpr int FP_RHYTHM = 6;  // frames between two of them
inline constexpr int FP_WAIT = 7;    // frames to the next one
inline constexpr int FP_END = 8;

inline constexpr int BURST_SMALL = 1;
inline constexpr int BURST_MEDIUM = 2;
inline constexpr int BURST_LARGE = 3;

// Whether the worker did this stage of the programmes before.
enum class Repeat { None, Twice, Thrice, AfterBreak };

// An original pairing of genre and theme is planned with sense rather than ideas.
bool IsOriginalPairing(const Bangumi& programme);
int GetWorkPower(const Character& worker, int stage, bool original);
// Puts the worker at the head of a stage's history.
Repeat LogWorker(Array<int>& history, int id);
// The same job again may inspire or bore.
int RollRepeatPower(int power, Repeat repeat);
// The main parameter that the next point goes to.
int RollPointParam(int stage, bool original);

// Starts a burst of the size progress[FP_MODE].
void RollBurst(Array<int>& progress);
// Takes the next step, and returns what the worker says. The record aura is spent to go on where the work would end.
String TakeWorkStep(Array<int>& progress, Character& worker, const Bangumi& programme, int stage);
String RollClosingRemark(int steps);

}  // namespace quendrast::windows
