#pragma once

#include <string>
#include <vector>

#include "playtest/commands.h"

namespace quendrast::playtest {

class Playtest;

// `reach-look` and `reach-sweep`: where a finger's tap beside a button or a row still takes it.
void AddReachCommands(CommandTable& table);

// Points of a window where a tap takes an area only by the room that it gives a finger beyond its own picture, while
// it lands on something else that the window drew: the picture of another area, or a panel that shows a text of its
// own, such as a row that is no choice at the moment.
struct ReachFault {
    std::string place;  // the window's type and state, the language and the window size
    std::string area;   // what a tap takes there, as id:kind.number
    std::string over;   // what it lands on
    int x = 0;          // the first such point, in window pixels
    int y = 0;
    int points = 0;  // how many points of the sweep's grid are such
};

std::string Describe(const ReachFault& fault);

// What a sweep looked at and found.
struct ReachSweep {
    std::vector<ReachFault> faults;
    int places = 0;       // windows and states looked at
    int areas = 0;        // areas whose room beyond their picture was tapped over
    long marginTaps = 0;  // points tapped over in that room
    int CountPoints() const;
};

// Opens every window of the scene midgame at each window size, as its sample opens it, after a key moved its cursor,
// and in each state that its sample does not reach, and lists each fault.
ReachSweep SweepReach(Playtest& test, const std::vector<std::string>& sizes);

}  // namespace quendrast::playtest
