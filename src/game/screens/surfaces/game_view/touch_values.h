// How the game view's files take a touch value apart, and what a scroll bar's arguments mean.
#pragma once

#include "game/screens/surfaces/touch_ids.h"

namespace quendrast {

constexpr int LowBitsOf(int value) { return value & 0xFFFF; }
constexpr int KindOf(int value) { return value - LowBitsOf(value); }
constexpr int NumberOf(int value) { return static_cast<std::int16_t>(value); }

constexpr bool IsScrollBar(int id) { return id == TouchIds::ID_VSCROLLBAR || id == TouchIds::ID_VSCROLLBAR2; }

// The numbers that tell the two strips of a scrolling list apart.
inline constexpr int STRIP_UP = 0;
inline constexpr int STRIP_DOWN = 1;

struct ScrollArgs {
    static constexpr int NOT_LINKED = -1;

    explicit ScrollArgs(const Array<int>& args)
        : total(args[0]),
          visible(args[1]),
          linked(args.HasIndex(2) ? args[2] : NOT_LINKED),
          step(args.HasIndex(3) ? args[3] : 1) {}

    int total;  // rows
    int visible;
    int linked;  // the kind of the selection that has to stay in view
    int step;    // how far that selection moves from row to row
};

}  // namespace quendrast
