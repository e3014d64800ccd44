#pragma once

#include <limits>

#include "game/base.h"

namespace quendrast {

// What a route search knows about one cell.
struct RouteNode {
    static constexpr int FLAG_FIX = 1;    // settled
    static constexpr int FLAG_QUEUE = 2;  // in the open list
    static constexpr int FLAG_GOAL = 4;
    static constexpr int FLAG_LAST_GOAL = 8;
    static constexpr int FLAG_NEIGHBOR = 16;
    static constexpr int UNREACHED = std::numeric_limits<int>::max();

    RouteNode() = default;
    RouteNode(int x, int y) : cost_(UNREACHED), hcost_(UNREACHED), x_(x), y_(y), fromX_(-1), fromY_(-1) {}

    bool IsFixed() const { return (flag_ & FLAG_FIX) != 0; }

    int cost_ = 0;   // from the start
    int hcost_ = 0;  // cost_ plus the estimate to the goal
    int x_ = 0;
    int y_ = 0;
    int fromX_ = 0;  // the cell that this one was reached from; -1 for none
    int fromY_ = 0;
    int flag_ = 0;
};

// One node a cell, by row and then column.
using RouteGrid = Array<Array<RouteNode>>;

}  // namespace quendrast
