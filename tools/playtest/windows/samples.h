#pragma once

// Subjects for the command `open`, one file for each family of windows. A window without a sample opens bare.

#include "game/screens/subwindow/kits.h"

namespace quendrast::playtest {

// Does what the window's opener would: fills in its fields, and puts the game into the state that it needs. It may
// count on the scene "midgame", but takes what a new game may not hold yet through "subjects.h", which stops with a
// line that says what is missing.
struct WindowSample {
    int type;
    void (*prepare)(SubForm& window);
};

Array<WindowSample> GenericSamples();
Array<WindowSample> StaffSamples();
Array<WindowSample> MakingSamples();
Array<WindowSample> ResultSamples();
Array<WindowSample> ScheduleSamples();
Array<WindowSample> CompanySamples();
Array<WindowSample> TalentSamples();
Array<WindowSample> ReportSamples();

// A state of a window that its sample does not reach, such as a list whose rows are all taken or that holds none: the
// sweeps look at each after the window's sample, and `open TYPE NAME` opens it.
struct WindowState {
    int type;
    const char* name;  // one word
    void (*prepare)(SubForm& window);
};

// Gives the window the pages, speaker and manner of a talk that the game made, to show them from its first page on.
void TakeTalk(SubForm& window, const SubForm& talk);

Array<WindowState> GenericStates();
Array<WindowState> TalentStates();
Array<WindowState> ReportStates();

}  // namespace quendrast::playtest
