// Finding the way across a map: a best-first search for routes, and a flood fill for distances.

#include "core/config.h"
#include "core/jsystem.h"
#include "core/log.h"
#include "game/sim/support.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int STEP = Map::ONE_STEP_COST;
constexpr int BLOCKED = RouteNode::UNREACHED;

using OpenList = VList<Ptr<RouteNode>>;

// The cells that a search may visit, all four bounds included.
struct SearchArea {
    int left;
    int top;
    int right;
    int bottom;

    template <class Visit>
    void ForEachNode(RouteGrid& nodes, Visit visit) const {
        for (int y = top; y <= bottom; y++) {
            for (int x = left; x <= right; x++) visit(nodes[y][x]);
        }
    }

    template <class Visit>
    void ForEachNeighbour(RouteGrid& nodes, const RouteNode& node, Visit visit) const {
        for (const auto& step : DIRECT1) {
            const int x = node.x_ + step[0];
            const int y = node.y_ + step[1];
            if (left <= x && x <= right && top <= y && y <= bottom) visit(nodes[y][x]);
        }
    }
};

SearchArea WholeMap(const Map& map) { return {0, 0, map.GetRight(), map.GetBottom()}; }

void FitGrid(RouteGrid& nodes, const Map& map) {
    if (nodes.Size() == map.GetHeightNum() && !nodes.IsEmpty() && nodes[0].Size() == map.GetWidthNum()) return;
    nodes = RouteGrid(map.GetHeightNum());
    for (int y = 0; y < map.GetHeightNum(); y++) {
        for (int x = 0; x < map.GetWidthNum(); x++) nodes[y].Add(RouteNode(x, y));
    }
}

void Forget(RouteNode& node) { node = RouteNode(node.x_, node.y_); }

// A route search forgets all but the row that a cell was reached from in the search before. The start cell's step
// out is weighed against that row, so a route that sets off along it may count as going straight on.
void ForgetRoute(RouteNode& node) {
    const int lastFromY = node.fromY_;
    Forget(node);
    node.fromY_ = lastFromY;
}

// What a walker would step on: the cell's model, or the ground where it has none. Null when there is no footing.
Ptr<ChipModel> GetFooting(const Ref<MapChip>& cell) {
    if (!cell) return nullptr;
    Ptr<ChipModel> model = cell->GetModel();
    if ((!model || model->IsEmptyChip()) && !cell->GetBuilding()) model = cell->GetUnderStackTopModel();
    return model && !model->IsEmptyChip() ? model : nullptr;
}

bool IsObstacle(const MapChip& cell, const ChipModel& footing) {
    return cell.GetBuilding() && !footing.Check(ChipModel::FLAG_DOOR);
}

// The cost of the way to `next` through `from`. A turn costs double, which keeps routes straight.
int GetCostVia(const Map& map, const RouteNode& from, const RouteNode& next) {
    if (map.c3Type_ == Map::C3TYPE_FORCE || map.c3Type_ == Map::C3TYPE_SKY) return from.cost_ + STEP;
    if (map.c3Type_ != Map::C3TYPE_DEFAULT) return BLOCKED;

    const Ref<MapChip>& cell = map.GetCell(next.x_, next.y_);
    const Ptr<ChipModel> footing = GetFooting(cell);
    if (!footing) return BLOCKED;
    const int cost = footing->cost1_ + (IsObstacle(*cell, *footing) ? footing->cost2_ : 0);
    const bool straight = next.x_ - from.x_ == from.x_ - from.fromX_ && next.y_ - from.y_ == from.y_ - from.fromY_;
    return from.cost_ + cost * (straight ? STEP : 2 * STEP);
}

// Queues a node behind all that are as promising or more. Entries before `head` have already been taken.
void Enqueue(OpenList& open, int head, RouteNode& node) {
    int place = open.Size();
    while (place > head && open[place - 1]->hcost_ > node.hcost_) place--;
    open.InsertElementAt(&node, place);
    node.flag_ |= RouteNode::FLAG_QUEUE;
}

void Reach(RouteNode& node, const RouteNode& from, int cost) {
    node.cost_ = cost;
    node.fromX_ = from.x_;
    node.fromY_ = from.y_;
}

}  // namespace

RouteGrid& Map::GetRouteMap(int xi1, int yi1, int xi2, int yi2, int priorityDir, bool force) {
    ScopeExit restore([&] { c3Type_ = C3TYPE_DEFAULT; });
    _getRouteMap(xi1, yi1, xi2, yi2, priorityDir);
    if (force && xi2 != -1 && yi2 != -1 && routeMap_[yi2][xi2].cost_ == RouteNode::UNREACHED) {
        c3Type_ = C3TYPE_FORCE;
        _getRouteMap(xi1, yi1, xi2, yi2, priorityDir);
    }
    return routeMap_;
}

RouteGrid& Map::_getRouteMap(int fromXi, int fromYi, int toXi, int toYi, int /*priorityDir*/, int searchLeft,
                             int searchTop, int searchRight, int searchBottom) {
    FitGrid(routeMap_, *this);
    const SearchArea area =
        searchLeft == -1 ? WholeMap(*this) : SearchArea{searchLeft, searchTop, searchRight, searchBottom};
    area.ForEachNode(routeMap_, ForgetRoute);
    const auto isGoal = [&](const RouteNode& node) { return node.x_ == toXi && node.y_ == toYi; };

    RouteNode& start = routeMap_[fromYi][fromXi];
    start.cost_ = start.hcost_ = 0;
    routeQueue_.Clear();
    routeQueue_.Add(&start);
    for (int head = 0; head < routeQueue_.Size();) {
        RouteNode& node = *routeQueue_[head++];
        node.flag_ = (node.flag_ & ~RouteNode::FLAG_QUEUE) | RouteNode::FLAG_FIX;
        if (isGoal(node)) break;

        area.ForEachNeighbour(routeMap_, node, [&](RouteNode& next) {
            // The goal is never blocked, since it is often a chair, and so cheap that it is taken at once.
            const int cost = isGoal(next) ? STEP : GetCostVia(*this, node, next);
            if (cost == BLOCKED) return;
            const int distance = toXi == -1 ? 0 : std::abs(next.x_ - toXi) + std::abs(next.y_ - toYi);
            if (cost + distance * STEP >= next.hcost_) return;
            Reach(next, node, cost);
            next.hcost_ = cost + distance * STEP;
            if (!(next.flag_ & RouteNode::FLAG_QUEUE)) Enqueue(routeQueue_, head, next);
        });
    }
    return routeMap_;
}

RouteGrid& Map::GetRouteMapDFS(int xi, int yi, int /*type*/, int searchLeft, int searchTop, int searchRight,
                               int searchBottom, Ptr<RouteGrid> nodeMap, bool /*force*/, bool clearnodes) {
    RouteGrid& nodes = nodeMap ? *nodeMap : routeMap_;
    FitGrid(nodes, *this);
    SearchArea area = WholeMap(*this);
    if (searchLeft != -1) {
        area = {std::clamp(searchLeft, 0, GetRight()), std::clamp(searchTop, 0, GetBottom()),
                std::clamp(searchRight, 0, GetRight()), std::clamp(searchBottom, 0, GetBottom())};
    }
    if (clearnodes) area.ForEachNode(nodes, Forget);

    RouteNode& start = nodes[yi][xi];
    start.cost_ = 0;
    start.flag_ |= RouteNode::FLAG_FIX;
    routeQueue_.Clear();
    routeQueue_.Add(&start);
    for (int head = 0; head < routeQueue_.Size(); head++) {
        const RouteNode& node = *routeQueue_[head];
        area.ForEachNeighbour(nodes, node, [&](RouteNode& next) {
            if (next.IsFixed()) return;
            next.flag_ |= RouteNode::FLAG_FIX;
            const Ref<MapChip>& cell = GetCell(next.x_, next.y_);
            const Ptr<ChipModel> footing = GetFooting(cell);
            if (!footing || IsObstacle(*cell, *footing)) {
                next.cost_ = BLOCKED;
            } else {
                Reach(next, node, node.cost_ + STEP);
                routeQueue_.Add(&next);
            }
        });
    }
    PrintRouteNode(nodes);
    return nodes;
}

void Map::PrintRouteNode(const RouteGrid& nodes) const {
    if (!Config::DEBUG) return;
    String text;
    for (const auto& row : nodes) {
        for (const RouteNode& node : row) text += Concat(node.cost_ == RouteNode::UNREACHED ? -1 : node.cost_, u",");
        text += u"\n";
    }
    Log::Info(Concat(text, u" ", JSystem::CurrentTimeMillis()));
}

}  // namespace quendrast
