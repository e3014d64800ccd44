// Getting from one place to another: straight legs, routes with their doors, and the passers-by.

#include "game/data/people/honorifics.h"
#include "game/sim/people/behaviour.h"
#include "text/language.h"

namespace quendrast {

using namespace sim;

namespace {

using Path = VList<Point>;

constexpr int SMOOTHING_PASSES = 3;
constexpr int AXIS_TOLERANCE = 4;  // pixels by which a leg may miss a grid axis and still be walked straight

Point GetPosition(const Human& human) { return Point(ToInt(human.x_), ToInt(human.y_)); }

Point Between(const Point& from, const Point& to) { return Point(to.X - from.X, to.Y - from.Y); }

void Nudge(Point& point, int dx, int dy) { point = Point(point.X + dx, point.Y + dy); }

bool IsCell(const Location& cell, int xi, int yi) { return cell.Xi == xi && cell.Yi == yi; }

Location GetNearestCell(const Map& map, const Point& point) {
    // A point outside the map gets the closest cell on its edge, so the result can be used as an
    // index into the route grid.
    const Location cell = map.GetCellLocation(point, false);
    return Location(std::clamp(cell.Xi, 0, map.GetRight()), std::clamp(cell.Yi, 0, map.GetBottom()), 0);
}

// ---- From a search to a list of cells ----

// Where to leave the searched ground for a goal that the search did not reach.
Ptr<RouteNode> FindLastFooting(RouteGrid& nodes, const Location& goal) {
    // A searched neighbour of the goal is the first choice. Failing that, the search goes on from
    // the lowest chip beside the goal, and without any footing the result is null.
    if (const Ptr<RouteNode> neighbour = AppData::GetNearNeighborNode(nodes, goal.Xi, goal.Yi)) return neighbour;
    const Ptr<MapChip> side = Game().GetLowestMapChip(nodes, goal.Xi, goal.Yi);
    if (!side) return nullptr;
    RouteNode& node = nodes[side->yi_][side->xi_];
    return node.IsFixed() ? &node : AppData::GetNearNeighborNode(nodes, side->xi_, side->yi_);
}

// The cells from the start to the goal; the goal is always the last.
VList<Location> TraceRoute(RouteGrid& nodes, const Location& goal) {
    VList<Location> route;
    Ptr<RouteNode> node = &nodes[goal.Yi][goal.Xi];
    if (!node->IsFixed()) {
        // The goal goes in before the walk back, so even without a footing the route has one cell.
        // MoveStart relies on that when it sets the first and the last point.
        route.Add(goal);
        node = FindLastFooting(nodes, goal);
    }
    // Each node knows the cell it was reached from, and -1 marks the start. Going back from the
    // goal and inserting in front turns the order round: 4,3 then 3,3 then 2,3 ends up as 2,3 to
    // 4,3.
    for (; node; node = node->fromX_ == -1 ? nullptr : &nodes[node->fromY_][node->fromX_]) {
        route.InsertElementAt(Location(node->x_, node->y_, 0), 0);
    }
    return route;
}

// ---- From cells to points ----

// The index of the route's last cell in the middle of the wide sliding door, or -1.
int FindSlidingDoor(const Map& map, const VList<Location>& route) {
    for (int i = route.Size() - 1; i >= 0; i--) {
        const Ref<MapChip>& cell = map.GetCell(route[i].Xi, route[i].Yi);
        const Ref<Building> door = cell && cell->GetModelId() == CHIP_ENTRANCE_DOOR1 ? cell->GetBuilding() : nullptr;
        // Only the cell one to the right of the door's left edge, in the door's own row, counts as
        // its middle.
        if (door && IsCell(route[i], door->GetLeft() + 1, door->yi_)) return i;
    }
    return -1;
}

// The sliding door's gap is a little off its cell's centre, so the stretch through it is shifted.
void AlignWithGap(const Map& map, Path& path, int before, int column) {
    const auto shift = [&](int i) {
        if (!path.HasIndex(i) || map.GetCellLocation(path[i], false).Xi != column) return false;
        Nudge(path[i], -2, -1);
        return true;
    };
    // The shift spreads from the cell before the door in both directions and stops at the first
    // point outside the door's column. The ends of the path can be shifted too, which MoveStart
    // makes up for.
    for (int i = before; shift(i);) i++;
    for (int i = before - 1; shift(i);) i--;
}

// Moves the path's end along its last leg; a negative offset stops short.
void OffsetEnd(Path& path, const Point& start, int offset) {
    Point& end = path.LastElement();
    const Point leg = Between(path.Size() > 1 ? path[path.Size() - 2] : start, end);
    const float length = std::sqrt(static_cast<float>(leg.X * leg.X + leg.Y * leg.Y));
    // Without a length there is no direction to move in, and the division below would fail.
    if (offset == 0 || length == 0) return;
    // A positive offset is held to the length of the leg. For a leg of 30, 40 with length 50, an
    // offset of -10 moves the end by -6, -8.
    const float distance = std::min<float>(offset, length);
    Nudge(end, ToInt(leg.X * distance / length), ToInt(leg.Y * distance / length));
}

// The door cell whose threshold a step crosses, or null.
Ref<MapChip> GetCrossedDoor(const Ref<MapChip>& from, const Ref<MapChip>& to) {
    // A threshold lies between a door cell and one that is not a door. Steps between two door
    // cells, or between two others, open nothing.
    if (!from || !to || from->Check(ChipModel::FLAG_DOOR) == to->Check(ChipModel::FLAG_DOOR)) return nullptr;
    const Ref<MapChip>& door = from->Check(ChipModel::FLAG_DOOR) ? from : to;
    switch (door->GetRotateDirect()) {
        // A door facing up or down is passed by changing rows, one facing left or right by
        // changing columns. Stepping onto the door cell sideways does not count.
        case DIR_UP:
        case DIR_DOWN: return from->yi_ != to->yi_ ? door : nullptr;
        case DIR_RIGHT:
        case DIR_LEFT: return from->xi_ != to->xi_ ? door : nullptr;
        default: return door;
    }
}

// A stretch of a walk, and the door that has to open at its end.
struct Stretch {
    Path points;
    Ref<MapChip> door;
};

VList<Stretch> SplitAtDoors(const Human& human, const Path& path, const std::optional<Location>& slidingDoor) {
    const Map& map = *human.map_;
    const auto leavesBySlidingDoor = [&](int i) {
        return slidingDoor && path.HasIndex(i + 1) &&
               IsCell(map.GetCellLocation(path[i], false), slidingDoor->Xi, slidingDoor->Yi - 1) &&
               IsCell(map.GetCellLocation(path[i + 1], false), slidingDoor->Xi, slidingDoor->Yi);
    };

    // There is one stretch from the start, so the last element below exists even for an empty
    // path.
    VList<Stretch> stretches{Stretch()};
    Ref<MapChip> previous = human.GetMapChip();
    for (int i = 0; i < path.Size(); i++) {
        Point point = path[i];
        const Ref<MapChip> cell = map.GetMapChip(point.X, point.Y, false);
        if (const Ref<MapChip> door = GetCrossedDoor(previous, cell)) {
            // The door belongs to the stretch that ends before it, and the point beyond it opens
            // the next. With points A, B, C and a door between A and B, the result is A with the
            // door, then B, C. If the very first point lies beyond a door, the first stretch is
            // empty and the door opens before any step.
            stretches.LastElement().door = door;
            stretches.Add({});
        }
        if (leavesBySlidingDoor(i)) Nudge(point, 4, -2);  // keeps clear of the door while it opens
        stretches.LastElement().points.Add(point);
        previous = cell;
    }
    return stretches;
}

void QueueLeg(Human& human, const Point& from, const Point& to, int speed) {
    const Point leg = Between(from, to);
    // Grid axes run two pixels across for each one down. A leg of 46, 20 misses by 23 - 20 = 3 and
    // is walked straight; one of 40, 10 misses by 10 and is walked in steps.
    if (std::abs(std::abs(leg.X / 2) - std::abs(leg.Y)) <= AXIS_TOLERANCE) {
        human.AddCommandMove(to.X, to.Y, speed);
    } else {
        human.AddCommandMoveStep(to.X, to.Y, speed);
    }
}

// ---- Smoothing ----

void MergeEvenSteps(Path& path) {
    for (int i = 2; i < path.Size();) {
        // A joined step is longer than the single steps after it, so one pass does not finish a
        // straight run. Points 0, 1, 2, 3, 4 at even distances become 0, 2, 4, and only the next
        // pass leaves 0, 4. This is one reason why Smooth repeats.
        if (Between(path[i - 2], path[i - 1]) == Between(path[i - 1], path[i])) {
            path.RemoveElementAt(i - 1);
        } else {
            i++;
        }
    }
}

void MergeNearPoints(Path& path) {
    for (int i = 1; i < path.Size();) {
        const Point step = Between(path[i - 1], path[i]);
        // Points that coincide or lie one pixel apart along one axis are joined, and the earlier
        // one is kept.
        if (step.X * step.X + step.Y * step.Y <= 1) {
            path.RemoveElementAt(i);
        } else {
            i++;
        }
    }
}

bool TurnsBack(const Point& from, const Point& via, const Point& to) {
    const auto onGrid = [](const Point& leg) {
        // The angle is judged on the floor and not on the screen. Screen legs of 20, 10 and -20,
        // 10 follow the two grid axes, yet their product in pixels is -300 and would pass for a
        // turn back.
        return Point(AppData::TransformTopViewX(leg.X, leg.Y) / 2, AppData::TransformTopViewY(leg.X, leg.Y) / 2);
    };
    const Point first = onGrid(Between(from, via));
    const Point second = onGrid(Between(via, to));
    // A right angle gives 0 and stays; only a sharper turn is negative.
    return first.X * second.X + first.Y * second.Y < 0;
}

void CutTurnBacks(Path& path, Point from) {
    for (int i = 0; i + 1 < path.Size();) {
        if (TurnsBack(from, path[i], path[i + 1])) {
            // The origin stays the same after a cut, because the walker now goes from there
            // straight to the next point. The last point is never removed, so the goal survives.
            path.RemoveElementAt(i);
        } else {
            from = path[i++];
        }
    }
}

// ---- Passers-by ----

// Three of the crowd have a line of their own, and the later two set off apart from the rest so that it can be read.
constexpr int EAGER_WALKER = 0;
constexpr int FAN_WALKER = 4;
constexpr int ADVERT_WALKER = 8;
constexpr int WHOLE_WALK = 1000;  // ticks

void LookForwardToStar(Human& walker, const Array<int>& cast) {
    // The search starts at a random member and wraps round: with five and a start of 3 the order
    // is 3, 4, 0, 1, 2. The first one with tyuumoku_ set is named, and if there is none the walker
    // stays silent.
    const int start = Random(cast.Size());
    for (int i = 0; i < cast.Size(); i++) {
        const Character& talent = *Game().characters_[cast[(start + i) % cast.Size()]];
        if (!talent.tyuumoku_) continue;
        walker.fukidashiText_ = NameText(u"<0>さん楽しみ", NameInSentence(talent.name_));
        return;
    }
}

void ChooseWalkerSpeech(Human& walker, int index) {
    if (index == EAGER_WALKER) {
        walker.SetFukidashi(FUKIDASHI_KANRAN_TANOSHIMI, WHOLE_WALK);
    } else if (index == FAN_WALKER) {
        // The fan gets nothing else when no star is found, whereas the advert walker without a
        // publicity bonus falls through to the one-in-three balloon.
        LookForwardToStar(walker, Game().bangumi_->chara_);
    } else if (index == ADVERT_WALKER && Game().bangumi_->publicityBonus_ > 0) {
        walker.SetFukidashi(FUKIDASHI_SENDEN_MITAYO, WHOLE_WALK);
    } else if (OneIn(3)) {
        walker.SetFukidashi(OneIn(2) ? FUKIDASHI_WAKUWAKU : FUKIDASHI_WAAI, 2 * BALLOON_TICKS);
    }
}

}  // namespace

bool Human::Move(float x, float y, float rapid) {
    // A negative speed means a jump. The recorded positions are dropped, so that the trail does
    // not run from the old spot to the new one.
    if (rapid < 0) {
        x_ = x;
        y_ = y;
        positionListNum_ = 0;
        RecordPosition();
        return true;
    }
    const float dx = x - x_;
    const float dy = y - y_;
    // Within half a pixel the person counts as arrived, and the position is left as it is.
    if (dx * dx + dy * dy < 0.25f) return true;

    const float distance = std::sqrt(dx * dx + dy * dy);
    // A speed below 0.1 stands for the person's own. Holding the step to the distance keeps the
    // last one from overshooting.
    const float step = std::min(rapid < 0.1f ? GetMoveSpeed() : rapid, distance);
    // Only the velocity is set here, not the position. For a distance of 3, 4 and a step of 2 it
    // becomes 1.2, 1.6.
    vx_ = dx * step / distance;
    vy_ = dy * step / distance;
    return false;
}

float Human::GetMoveSpeed() const {
    switch (type_) {
        case TYPE_STAFF:
        case TYPE_SPECIAL:
        case TYPE_S_CUSTOMER: return BASE_SPEED;
        case TYPE_TSUUKOUNINN: {
            constexpr FixedArray PACES{1.5f, 1.25f, 1.0f};
            const bool speaking = fukidashiNo_ != -1 || fukidashiText_;
            // Silent passers-by get one of three paces by their id: id 7 gives index 1 and so
            // 1.25. Those with something to say keep to the slowest.
            return speaking ? BASE_SPEED : BASE_SPEED * PACES[id_ % PACES.Size()];
        }
        default: return BASE_SPEED * 3;
    }
}

void Human::AddMoveCommand(int x1, int y1, int x2, int y2, int rapid, bool side) {
    const Point corner = AppData::GetCrossPoint(x1, y1, x2, y2, side);
    // A corner that coincides with either end would make a leg of no length, so that leg is left
    // out.
    if (corner != Point(x1, y1)) AddCommandMove(corner.X, corner.Y, rapid);
    if (corner != Point(x2, y2)) AddCommandMove(x2, y2, rapid);
}

Point Human::MoveStart(int x, int y, int rapid, bool /*justStop*/, int offset, Ptr<RouteGrid> nodeMap) {
    Map& map = *map_;
    const Point start = GetPosition(*this);
    const Point target(x, y);
    const Location from = GetNearestCell(map, start);
    const Location goal = GetNearestCell(map, target);
    const VList<Location> route =
        TraceRoute(nodeMap ? *nodeMap : map.GetRouteMap(from.Xi, from.Yi, goal.Xi, goal.Yi, dir_, true), goal);

    Path path;
    // The centres of the cells stand in for the route, and the two ends are then replaced by the
    // exact points. With a single cell both are the same element, so the target has to be written
    // last.
    for (const Location& cell : route) path.Add(AppData::GetCellCenter(cell.Xi, cell.Yi));
    path.FirstElement() = start;
    path.LastElement() = target;
    std::optional<Location> slidingDoor;
    if (const int door = FindSlidingDoor(map, route); door != -1) {
        slidingDoor = route[door];
        AlignWithGap(map, path, door - 1, slidingDoor->Xi);
    }
    // The shift at the sliding door may have moved the last point. The target is then added once
    // more, so that the walk still ends on it.
    if (path.LastElement() != target) path.Add(target);
    OffsetEnd(path, start, offset);

    // This is carried across the doors, so the first leg after a door starts where the stretch
    // before it ended.
    Point previous = start;
    for (Stretch& stretch : SplitAtDoors(*this, path, slidingDoor)) {
        // Each stretch is smoothed by itself. Over the whole path, the stop in front of a door
        // could be merged away.
        Smooth(stretch.points);
        for (const Point& point : stretch.points) {
            QueueLeg(*this, previous, point, rapid);
            lastMovePoint_ = previous = point;
        }
        // Queued after the legs of its stretch, so the door opens once the person has come up to
        // it.
        if (stretch.door) AddCommandOpenDoor(stretch.door->xi_, stretch.door->yi_);
    }
    // When no leg was queued, this is still the end point of an earlier walk.
    return lastMovePoint_;
}

void Human::Smooth(Path& lines) const {
    const Point start = GetPosition(*this);
    for (int pass = 0; pass < SMOOTHING_PASSES; pass++) {
        const int before = lines.Size();
        MergeEvenSteps(lines);
        MergeNearPoints(lines);
        CutTurnBacks(lines, start);
        // The three steps only ever remove points, so an unchanged size means that a further pass
        // would change nothing.
        if (lines.Size() == before) break;
    }
    // The person already stands on the start, so a leg to it would be empty.
    if (!lines.IsEmpty() && lines[0] == start) lines.RemoveElementAt(0);
}

// How long to hold back so as not to set off on top of somebody else; -1 when the way is clear.
int Human::GetMoveRouteWait() const {
    constexpr int HEAD_START = 20;
    const Location here = GetLocation();
    int longest = -1;
    for (const Ref<Human>& other : map_->allHumans_) {
        if (other.get() == this || !IsCell(other->GetLocation(), here.Xi, here.Yi)) continue;
        const int opcode = other->GetFirstScriptId();
        // Only people on the same cell count, a walker as 0 and a waiting one with their ticks. A
        // walker and somebody waiting 30 give 30 + 20 = 50, walkers alone give 20.
        if (IsWalk(opcode)) longest = std::max(longest, 0);
        if (opcode == SCR_WAIT) longest = std::max(longest, (*other->GetFirstScript())[1]);
    }
    return longest == -1 ? -1 : longest + HEAD_START;
}

int Human::GetDirect(int x1, int y1, int x2, int y2) {
    // The way is compared in the top view, since on the slanted screen the longer side does not
    // tell the direction. Two equal points give DIR_UP.
    const Point way = AppData::TransformTopView(x2 - x1, y2 - y1);
    if (std::abs(way.X) > std::abs(way.Y)) return way.X < 0 ? DIR_LEFT : DIR_RIGHT;
    return way.Y > std::abs(way.X) ? DIR_DOWN : DIR_UP;
}

void Human::SetSeat(const Ref<Building>& seat) {
    const Ref<Human> self = shared_from_this();
    // The old entry is overwritten with null and not removed, so the seat's list keeps its length.
    // Calling this with null just gives up the seat.
    if (seat_) std::ranges::replace(seat_->belongs_, self, Ref<Human>());
    seat_ = seat;
    if (seat_ && !seat_->belongs_.IsEmpty()) seat_->belongs_[0] = self;
}

void Human::ClearVisit() {
    visit_ = nullptr;
    visitPosIndex_ = 0;
}

void Human::ClearHome() {
    home_ = nullptr;
    homePosIndex_ = 0;
}

void Human::ReturnExit() {
    ChangeState(STATE_NORMAL);
    AddCommandRemove();
    flag_ |= FLAG_EXIT;
}

void Human::ReturnHome() { ChangeState(STATE_NORMAL); }

void Human::InitTsuukouninn(int hindex) {
    if (type_ != TYPE_TSUUKOUNINN) return;
    ChangeState(STATE_HIDE);
    const BuildingList& entrances = map_->GetTsuukouninnIriguchi();
    const BuildingList& exits = map_->GetTsuukouninnDeguchi();
    const int lane = Random(entrances.Size());
    // The lane is used for both lists, so it must exist in each. Otherwise the walker, hidden so
    // far, is removed without being seen.
    if (!entrances.HasIndex(lane) || !exits.HasIndex(lane)) return AddCommandRemove();

    // One offset serves both ends, so that walkers of the same lane go side by side and not all on
    // one line.
    const int offsetX = AppData::SRandom2(4);
    const int offsetY = -AppData::SRandom2(8);
    const Point from = entrances[lane]->GetCenter();
    const Point to = exits[lane]->GetCenter();
    x_ = from.X + offsetX;
    y_ = from.Y + offsetY + 8;
    flag_ |= FLAG_S_FEEDIN2;

    // Walkers set off 5 ticks apart, the two with a line to read at 10 times their index: index 3
    // waits 15, index 4 waits 40 and index 5 waits 25. They stay hidden until then, because the
    // normal state is queued behind the wait.
    if (hindex != 0) AddCommandWait(hindex * (hindex == FAN_WALKER || hindex == ADVERT_WALKER ? 10 : 5));
    AddCommandState(STATE_NORMAL);
    AddCommandMove(to.X + offsetX, to.Y + offsetY + 4);
    AddCommandRemove();
    ChooseWalkerSpeech(*this, hindex);
}

}  // namespace quendrast
