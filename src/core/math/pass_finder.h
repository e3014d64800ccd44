#pragma once

#include <deque>
#include <limits>

#include "core/geometry/location.h"
#include "core/geometry/rect.h"

namespace morvo {

// What a route search knows of one cell.
struct PassNode {
    static constexpr int UNREACHED = std::numeric_limits<int>::max();
    static constexpr int FLAG_FIX = 1, FLAG_QUEUE = 2, FLAG_GOAL = 4, FLAG_GOAL_GROUP = 8;

    int Xi = 0, Yi = 0;
    int Cost = UNREACHED;   // from the start
    int Hcost = UNREACHED;  // plus the estimate to the nearest goal
    int Dist = 0;           // in steps
    Ptr<PassNode> From;
    int Flag = 0;

    bool IsFix() const { return Flag & FLAG_FIX; }
    bool IsQueue() const { return Flag & FLAG_QUEUE; }
    bool IsGoal() const { return Flag & FLAG_GOAL; }
    bool IsGoalGroup() const { return Flag & FLAG_GOAL_GROUP; }
    PassNode Clone() const { return *this; }
};

// A best-first route search over a grid of costs that prefers straight routes.
class PassFinder {
public:
    static constexpr int ONE_STEP_COST = 10;

    struct Route {
        Array<Location> cells;  // start and goal included
        int routeCost = 0;
    };

    // graph[y][x] is the cost of entering a cell; a negative one is a wall.
    void Init(Array<Array<int>> graph) { graph_ = std::move(graph); }

    // The route to the cheapest goal, if any can be reached. `priorityDir` is the Dir to set out in, or -1.
    std::optional<Route> Search(const Location& start, const Array<Location>& goals, int priorityDir = -1);
    std::optional<Route> Search(const Location& start, const Rect& goal, int priorityDir = -1);
    std::optional<Route> Search(const Location& start, const Location& goal, int priorityDir = -1);

private:
    void ResetNodes();
    void Expand(PassNode& node, const Array<Location>& goals, int priorityDir);
    void Open(PassNode& node);

    std::optional<Array<Array<int>>> graph_;
    Array<Array<PassNode>> route_;
    std::deque<PassNode*> routeQueue_;  // the open nodes, cheapest first
};

}  // namespace morvo
