#pragma once

// What the files of the timetable share.

#include "game/screens/subwindow/kits/drawing.h"
#include "game/sim/fwd.h"

namespace quendrast::windows {

// The timetable's mode_: what the second line of each slot tells.
enum TimetableMode { SHOWS_TOPICS, SHOWS_SPONSORS };

// The places in the history of the regular programmes, in the order of their slots.
Array<int> ListRegulars();

void DrawTimetable(SubForm& form, Graphics& g);
// The audience of the last broadcasts, and with `rival` that of the rival too. `origin` is the left end of the axis.
void DrawRatingsGraph(Graphics& g, Bangumi& programme, Point origin, bool rival);

}  // namespace quendrast::windows
