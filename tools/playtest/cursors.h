#pragma once

#include <string>
#include <vector>

#include "playtest/commands.h"

namespace quendrast::playtest {

class Playtest;

// `cursor-sweep`: whether a window shows its pointing hand while a question stands over it.
void AddCursorCommands(CommandTable& table);

// What a sweep of the windows under questions saw.
struct CursorSweep {
    int windows = 0;                  // windows looked at
    int withCursor = 0;               // of them, those that show a pointing hand while on top
    std::vector<std::string> faults;  // each window whose hand still shows under the question
};

// Opens every window of the scene midgame in turn and, where it shows a pointing hand, asks the quit question over
// it, as the window's close button does; lists each where the window under the question still draws its hand.
CursorSweep SweepCursorsUnderQuestions(Playtest& test);

}  // namespace quendrast::playtest
