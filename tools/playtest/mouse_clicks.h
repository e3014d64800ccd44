#pragma once

#include <string>
#include <vector>

#include "playtest/commands.h"

namespace quendrast::playtest {

class Playtest;

// `click`, the mouse's press of the left button beside the finger's `tap`, and `mouse-sweep`.
void AddMouseCommands(CommandTable& table);

// Presses the mouse's left button on a window pixel and lets it go, and runs the frames that the game needs to see it.
void Click(Playtest& test, float x, float y);

// A point of a window or screen where a mouse click would reach other areas than a finger's tap there, and some.
struct MouseMismatch {
    std::string place;  // the window's type or the screen's name, the language and the window size
    int x = 0;          // window pixels
    int y = 0;
    std::string finger;  // the areas that each reaches, as id:value
    std::string mouse;
};

std::string Describe(const MouseMismatch& mismatch);

// Points of a window or screen where a mouse click beside everything drawn that takes a click still changes the
// screens, the cursor's choice or the game, other than as going back does, all alike.
struct StrayClicks {
    std::string place;
    std::vector<std::pair<int, int>> points;  // window pixels; the first was clicked
    std::string areas;                        // what the click takes there, as id:value
    std::string before;                       // what the game showed without the click
    std::string after;                        // and with it
};

std::string Describe(const StrayClicks& clicks);

// What the sweep found: clicks that reach other areas than a tap, and clicks beside everything drawn that do something.
struct MouseSweep {
    std::vector<MouseMismatch> mismatches;
    std::vector<StrayClicks> strays;
    int CountStrayPoints() const;
};

// Looks at every window of the scene midgame and at the title, with the two games of a slot in its save window, at
// each window size, on a grid of points, and lists each point where the mouse would do what the finger would not, and
// each point of a window of choices where a click beside everything drawn changes something.
MouseSweep SweepMouseClicks(Playtest& test, const std::vector<std::string>& sizes);

}  // namespace quendrast::playtest
