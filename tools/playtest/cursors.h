#pragma once

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "desktop/render/label_painter.h"
#include "playtest/commands.h"

namespace quendrast::playtest {

class Playtest;

// The pieces of pictures that the game's pointing hands draw, each frame of each hand, as the sprites draw them.
class PointingHands {
public:
    // Draws them once on a form of its own over the screen, which it takes away again.
    static PointingHands Learn(Playtest& test);

    // Whether the shape is a piece of a hand.
    bool Drew(const morvo::desktop::DrawnShape& shape) const;

private:
    // A drawn piece's texture and which texels it shows, to a sixteenth.
    using Piece = std::tuple<const void*, int, int, int, int, int, int>;
    static Piece PieceOf(const morvo::desktop::DrawnShape& shape);

    std::set<Piece> pieces_;
    friend class HandSampler;
};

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
