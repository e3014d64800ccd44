/*
 * Finds a route over a grid of entry costs with a best-first search guided by the distance to the
 * nearest goal. Search resets the nodes, marks the goals and takes nodes from a queue ordered by
 * estimate; Expand prices the neighbours and Open files them. The queue and the From links point
 * into route_, so it must not be resized until TraceBack has read the route.
 */
#include "core/math/pass_finder.h"

#include "core/geometry/dir.h"

namespace morvo {
namespace {

Location CellOf(const PassNode& node) { return {node.Xi, node.Yi}; }

int TurnPenalty(const PassNode& node, int dir, int priorityDir) {
    if (node.From) return CellOf(node) - CellOf(*node.From) == Dir::GetCellOffset(dir) ? 0 : 1;
    if (priorityDir == -1 || priorityDir == dir) return 0;
    // With a preferred direction of 0, setting out in direction 2 costs 2, and in 1 or 3 costs 1.
    return dir % 2 == priorityDir % 2 ? 2 : 1;
}

int StepsToNearest(const Location& cell, const Array<Location>& goals) {
    // The fallback when there are no goals; the divisions leave room for the multiplication and
    // the cost that Expand adds.
    int nearest = PassNode::UNREACHED / PassFinder::ONE_STEP_COST / 2;
    for (const Location& goal : goals)
        nearest = std::min(nearest, std::abs(cell.Xi - goal.Xi) + std::abs(cell.Yi - goal.Yi));
    return nearest;
}

PassFinder::Route TraceBack(Ptr<PassNode> node) {
    PassFinder::Route route;
    for (; node; node = node->From) {
        route.cells.Add(CellOf(*node));
        route.routeCost += node->Cost / PassFinder::ONE_STEP_COST;
    }
    std::ranges::reverse(route.cells);
    return route;
}

// A node counts as descending from itself.
bool DescendsFrom(Ptr<PassNode> node, const PassNode& ancestor) {
    while (node && node.get() != &ancestor) node = node->From;
    return static_cast<bool>(node);
}

}  // namespace

std::optional<PassFinder::Route> PassFinder::Search(const Location& start, const Array<Location>& goals,
                                                    int priorityDir) {
    if (!graph_) throw Exception(u"グラフが設定されていません");
    ResetNodes();
    // The flags must follow the reset, which overwrites every node. The start and the goals must
    // lie inside the grid, as neither is checked.
    for (const Location& goal : goals) route_[goal.Yi][goal.Xi].Flag |= PassNode::FLAG_GOAL;
    PassNode& first = route_[start.Yi][start.Xi];
    first.Cost = first.Hcost = 0;
    routeQueue_ = {&first};

    Ptr<PassNode> best;
    while (!routeQueue_.empty()) {
        PassNode& node = *routeQueue_.front();
        routeQueue_.pop_front();
        node.Flag = (node.Flag | PassNode::FLAG_FIX) & ~PassNode::FLAG_QUEUE;
        if (node.IsGoal() && (!best || node.Cost < best->Cost)) best = &node;
        // Once a goal is found, nodes that cannot beat its estimate are drained without being
        // expanded. The loop still runs on, since a cheaper way may turn up.
        if (!best || node.Hcost < best->Hcost) Expand(node, goals, priorityDir);
    }
    return best ? std::optional(TraceBack(best)) : std::nullopt;
}

std::optional<PassFinder::Route> PassFinder::Search(const Location& start, const Rect& goal, int priorityDir) {
    Array<Location> goals;
    // An empty rectangle yields no goals, and the search then returns nothing.
    for (int yi = goal.Y; yi < goal.GetBottom(); yi++) {
        for (int xi = goal.X; xi < goal.GetRight(); xi++) goals.Add({xi, yi});
    }
    return Search(start, goals, priorityDir);
}

std::optional<PassFinder::Route> PassFinder::Search(const Location& start, const Location& goal, int priorityDir) {
    return Search(start, Array<Location>{goal}, priorityDir);
}

void PassFinder::ResetNodes() {
    route_.Resize(graph_->Size());
    for (int yi = 0; yi < route_.Size(); yi++) {
        // Every row gets the first row's length, and Expand checks bounds against these rows only,
        // so the graph must be rectangular.
        route_[yi].Resize((*graph_)[0].Size());
        for (int xi = 0; xi < route_[yi].Size(); xi++) route_[yi][xi] = {xi, yi};
    }
}

void PassFinder::Expand(PassNode& node, const Array<Location>& goals, int priorityDir) {
    for (int dir = 0; dir < Dir::END; dir++) {
        const Location cell = CellOf(node) + Dir::GetCellOffset(dir);
        if (!route_.HasIndex(cell.Yi) || !route_[cell.Yi].HasIndex(cell.Xi)) continue;
        const int entryCost = (*graph_)[cell.Yi][cell.Xi];
        // A negative cost blocks a cell. The start is not tested, so a route may begin on a
        // blocked one.
        if (entryCost < 0) continue;

        // A turn weighs far less than entering a cell: it takes ONE_STEP_COST turns to equal one
        // unit of entry cost.
        const int cost = node.Cost + (entryCost * ONE_STEP_COST + TurnPenalty(node, dir, priorityDir)) * ONE_STEP_COST;
        const int estimate = cost + StepsToNearest(cell, goals) * ONE_STEP_COST;
        PassNode& next = route_[cell.Yi][cell.Xi];
        // A tie takes the newer way, unless free cells would let that close a loop.
        if (estimate > next.Hcost || (estimate == next.Hcost && DescendsFrom(&node, next))) continue;

        // A node already expanded may be improved here as well, and Open then queues it again.
        next.From = &node;
        next.Cost = cost;
        next.Hcost = estimate;
        next.Dist = node.Dist + 1;
        Open(next);
    }
}

// A newly opened node goes after those of the same estimate, an improved one before them.
void PassFinder::Open(PassNode& node) {
    const auto estimate = [](const PassNode* open) { return open->Hcost; };
    if (node.IsQueue()) {
        // Expand has already changed Hcost, so the node sits out of order; it must leave before
        // the binary search, which needs a sorted queue.
        std::erase(routeQueue_, &node);
        routeQueue_.insert(std::ranges::lower_bound(routeQueue_, node.Hcost, {}, estimate), &node);
    } else {
        routeQueue_.insert(std::ranges::upper_bound(routeQueue_, node.Hcost, {}, estimate), &node);
        node.Flag |= PassNode::FLAG_QUEUE;
    }
}

}  // namespace morvo
