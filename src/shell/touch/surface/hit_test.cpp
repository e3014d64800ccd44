// The first half of an event pass: which events the pointer causes on the areas under it.

#include <cmath>

#include "shell/touch/surface/form_values.h"
#include "shell/touch/surface_base.h"

namespace morvo {
namespace {

using TouchPoint = SurfaceBase::TouchPoint;

// A touch that is lifted this far from where it went down, in logical pixels, is a drag and no longer a click.
constexpr float CLICK_RADIUS = 15;

enum DragCell { CELL_X, CELL_Y, CELL_W, CELL_H, CELL_COLUMNS, CELL_ROWS, CELL_MERGE_START, CELL_MERGE_COUNT };

// Bounds the drag of a scroll bar so that its value stays between 0 and the last page.
void BoundScrollDrag(const TouchComponent& area, const TouchPoint& start) {
    TouchOption& option = *area.option;
    const bool unbounded = std::isnan(option.dragTop) && std::isnan(option.dragLeft);
    if (!unbounded || area.value == 0 || area.value == -1 || option.args.IsEmpty()) return;

    const int position = ReadTouchValue(area, KindOf(area.value) & std::numeric_limits<int>::max());
    const int remaining = option.args[0] - position - option.args[1];
    const auto bound = [&](float base, float step, float& low, float& high) {
        low = std::trunc(base - step * position - 1);
        high = std::trunc(base + step * remaining + 1);
    };
    if (option.dragGridH > 0) {
        bound(start.dragBaseY, option.dragGridH, option.dragTop, option.dragBottom);
    } else {
        bound(start.dragBaseX, option.dragGridW, option.dragLeft, option.dragRight);
    }
}

// Moves `base` by the whole steps towards `position`. A bound that is NaN does not hold the position back.
int TakeGridSteps(int position, float low, float high, float step, float& base) {
    if (!(step > 0)) return 0;
    if (position < low) position = ToInt(low);
    if (position > high) position = ToInt(high);
    const int steps = ToInt((position - base) / step);
    base += step * steps;
    return steps;
}

Point TakeGridSteps(const TouchComponent& area, TouchPoint& start, Point at) {
    const Ref<TouchOption>& option = area.option;
    if (!option || !(option->dragGridW > 0 || option->dragGridH > 0)) return {};
    BoundScrollDrag(area, start);
    const int columns = TakeGridSteps(at.X, option->dragLeft, option->dragRight, option->dragGridW, start.dragBaseX);
    const int rows = TakeGridSteps(at.Y, option->dragTop, option->dragBottom, option->dragGridH, start.dragBaseY);
    return Point(columns, rows, 0);
}

int CellAlong(const Array<int>& grid, int offset, int length, int cells) {
    if (cells <= 1) return 0;
    int cell = ToInt(static_cast<float>(offset) / (static_cast<float>(length) / static_cast<float>(cells)));
    if (grid.HasIndex(CELL_MERGE_COUNT)) {
        const int first = grid[CELL_MERGE_START];
        const int count = grid[CELL_MERGE_COUNT];
        if (cell >= first + count) {
            cell -= count - 1;
        } else if (cell > first) {
            cell = first;
        }
    }
    return std::clamp(cell, 0, cells - 1);
}

Point CellAt(const Array<int>& grid, Point at) {
    return Point(CellAlong(grid, at.X - grid[CELL_X], grid[CELL_W], grid[CELL_COLUMNS]),
                 CellAlong(grid, at.Y - grid[CELL_Y], grid[CELL_H], grid[CELL_ROWS]), 0);
}

bool IsClick(const TouchPoint& start, Point at) {
    const float dx = start.x - at.X;
    const float dy = start.y - at.Y;
    return dx * dx + dy * dy < CLICK_RADIUS * CLICK_RADIUS;
}

}  // namespace

// The pointer on one area.
struct SurfaceBase::Hit {
    const Ref<TouchComponent>& area;
    Point at;
    Point first;     // where the first input of this pass was
    bool wentDown;   // that input was a touch going down on this area
    bool wasOn;      // the pointer was on the area in the last pass
    int startIndex;  // in startTouchList_, or -1 when the touch went down elsewhere
};

SurfaceBase::TouchPoint::TouchPoint(const Ref<TouchComponent>& area, Point at)
    : key(area->GetKey()),
      id(area->id),
      value(area->value),
      x(at.X),
      y(at.Y),
      dragBaseX(x),
      dragBaseY(y),
      component(area) {}

void SurfaceBase::DoBegin() {
    {
        const std::lock_guard guard(receiveLock_);
        lock_ = true;
    }
    touchEvents_.Clear();
    taskBuffer_.Clear();
    CancelVanished(startTouchList_);
    CancelVanished(lastTouchList_);
    for (const Ref<TouchComponent>& area : std::exchange(cutShort_, {}))
        touchEvents_.Add({TouchEvent::TYPE_CANCEL, area});
    SortByPriority(components_);
    if (start_.action == MotionEvent::ACTION_DOWN) {
        areasAtPress_.emplace();
        for (const Ref<TouchComponent>& area : components_) areasAtPress_->Add(area->GetKey());
    }
    if (last_.IsEmpty()) return;
    const Point at = ToLocal(last_.x, last_.y);
    lastTouchX = at.X;
    lastTouchY = at.Y;
}

void SurfaceBase::CancelVanished(TouchList& list) {
    list.RemoveIf([&](const TouchPoint& point) {
        if (GetComponent(point.id, point.value)) return false;
        touchEvents_.Add({TouchEvent::TYPE_CANCEL, point.component});
        return true;
    });
}

void SurfaceBase::TouchDown(int componentId) {
    if (const Ref<TouchComponent> area = GetComponentId(componentId)) touchDownComponent_ = area->Clone();
}

void SurfaceBase::ProcessTouchDown() {
    const Ref<TouchComponent> area = std::exchange(touchDownComponent_, nullptr);
    if (!area) return;
    const MotionEventRecord& record = GetLatestRecord();
    Emit(area, {TouchEvent::TYPE_ENTER});
    MarkDown(area);
    startTouchList_.Add({area, record.IsEmpty() ? Point() : ToLocal(record.x, record.y)});
}

// A mouse press counts only where the area is drawn; once it went down there, the area keeps it as far as it would
// keep a finger, so that a drag may stray off what it holds.
bool SurfaceBase::IsUnder(const TouchComponent& area, const MotionEventRecord& record, Point at) const {
    const bool exact = record.IsMousePointer() && !CheckTouchKey(startTouchList_, area.GetKey());
    return exact ? area.ContainsForMouse(at.X, at.Y) : area.Contains(at.X, at.Y);
}

// A finger that touched there would have taken the area, so whatever lies under it must not take the mouse instead.
SurfaceBase::Reach SurfaceBase::GetReach(const TouchComponent& area, const MotionEventRecord& record) const {
    if (record.IsEmpty() || (area.fingerOnly && record.IsMousePointer())) return Reach::Misses;
    const Point at = ToLocal(record.x, record.y);
    if (IsUnder(area, record, at)) return Reach::Takes;
    return area.Contains(at.X, at.Y) ? Reach::Stops : Reach::Misses;
}

// What a press opened under the pointer, such as the entries of a menu that the press unrolled there, was not what
// the player pressed: its release there chooses nothing, so that one press and its release choose one thing at most.
// The pointer may still come onto it, as onto the strips that scroll a list while a finger drags beyond it.
bool SurfaceBase::CameUnderThePress(const TouchComponent& area) const {
    return last_.action == MotionEvent::ACTION_UP && areasAtPress_ && !areasAtPress_->Contains(area.GetKey()) &&
           !CheckTouchKey(startTouchList_, area.GetKey());
}

bool SurfaceBase::DoEvent(const Ref<TouchComponent>& area) {
    const Reach reach = GetReach(*area, last_);
    if (reach == Reach::Misses) return false;
    if (reach == Reach::Stops || CameUnderThePress(*area)) return !area->Check(TouchOption::FLAG_THROUGH);
    const Point at = ToLocal(last_.x, last_.y);

    const bool beganElsewhere = touchDownComponentId_ != NO_ID && touchDownComponentId_ != area->id;
    if (area->Check(TouchOption::FLAG_SAME_ID) && last_.action != MotionEvent::ACTION_DOWN && beganElsewhere) {
        return false;
    }

    const Point first = ToLocal(start_.x, start_.y);
    const Hit hit{.area = area,
                  .at = at,
                  .first = first,
                  .wentDown = start_.action == MotionEvent::ACTION_DOWN && IsUnder(*area, start_, first),
                  .wasOn = CheckTouchKey(lastTouchList_, area->GetKey()),
                  .startIndex = SearchTouchKey(startTouchList_, area->GetKey())};
    const int firstEvent = taskBuffer_.Size();
    switch (last_.action) {
        case MotionEvent::ACTION_DOWN: HitDown(hit); break;
        case MotionEvent::ACTION_MOVE: HitMove(hit); break;
        case MotionEvent::ACTION_UP: HitUp(hit); break;
    }
    InsertPinch(area, firstEvent);
    return !area->Check(TouchOption::FLAG_THROUGH);
}

SurfaceBase::PointerPlace SurfaceBase::GetPointerPlace(const TouchComponent& area,
                                                       const MotionEventRecord& record) const {
    if (record.IsEmpty() || area.picture.IsEmpty()) return PointerPlace::Outside;
    const Point at = ToLocal(record.x, record.y);
    if (!area.Contains(at.X, at.Y)) return PointerPlace::Outside;
    if (!area.picture.Contains(at.X, at.Y)) return PointerPlace::Margin;
    const auto local = [&](float position, int origin) {
        return static_cast<float>((double{position} - origin) / GetScaleFactor());
    };
    const bool shows = !area.pictureShowsAt || area.pictureShowsAt(area, local(record.x, x_), local(record.y, y_));
    return shows ? PointerPlace::Picture : PointerPlace::Margin;
}

void SurfaceBase::HitDown(const Hit& hit) {
    if (hit.wasOn) return;
    Emit(hit.area, {TouchEvent::TYPE_ENTER});
    if (hit.startIndex >= 0) return;
    MarkDown(hit.area);
    startTouchList_.Add({hit.area, hit.at});
}

void SurfaceBase::HitMove(const Hit& hit) {
    if (hit.wasOn) return hit.startIndex >= 0 ? Drag(hit) : Emit(hit.area, {TouchEvent::TYPE_MOVE});

    Emit(hit.area, {TouchEvent::TYPE_ENTER});
    if (!hit.wentDown) return;
    MarkDown(hit.area);
    EmitDrag(hit.area, TouchEvent::TYPE_DRAG, hit.at - hit.first);
    if (hit.startIndex >= 0) startTouchList_.RemoveElementAt(hit.startIndex);
    startTouchList_.Add({hit.area, hit.at});
}

void SurfaceBase::HitUp(const Hit& hit) {
    if (hit.wasOn) {
        if (hit.startIndex >= 0) {
            IsClick(startTouchList_[hit.startIndex], hit.at) ? Emit(hit.area, {TouchEvent::TYPE_CLICK}) : Drag(hit);
        }
        Emit(hit.area, {TouchEvent::TYPE_UP});
    } else if (hit.wentDown) {
        MarkDown(hit.area);
        Emit(hit.area, {TouchEvent::TYPE_CLICK, TouchEvent::TYPE_UP, TouchEvent::TYPE_LEAVE, TouchEvent::TYPE_LOST});
    } else {
        Emit(hit.area, {TouchEvent::TYPE_ENTER, TouchEvent::TYPE_UP, TouchEvent::TYPE_LEAVE});
    }
}

void SurfaceBase::Drag(const Hit& hit) {
    TouchPoint& start = startTouchList_[hit.startIndex];
    const Ref<TouchOption>& option = hit.area->option;
    if (const Point steps = TakeGridSteps(*hit.area, start, hit.at); steps.X != 0 || steps.Y != 0) {
        EmitDrag(hit.area, TouchEvent::TYPE_GRID_DRAG, steps);
    } else if (option && !option->dragCell.IsEmpty()) {
        EmitDrag(hit.area, TouchEvent::TYPE_CELL_DRAG, CellAt(option->dragCell, hit.at));
    } else {
        EmitDrag(hit.area, TouchEvent::TYPE_DRAG, Point(ToInt(hit.at.X - start.x), ToInt(hit.at.Y - start.y), 0));
    }
}

// The pinch goes to the first area that holds both fingers, after the events that bring the pointer onto it.
void SurfaceBase::InsertPinch(const Ref<TouchComponent>& area, int from) {
    if (!pinchPointer_ || pinchDistance_ == 0) return;
    for (const auto& [x, y] : pinchStartPoint_) {
        if (!CheckTouchComponent(*area, x, y)) return;
    }
    int index = from;
    while (index < taskBuffer_.Size() && taskBuffer_[index].IsPositive()) index++;

    const auto insert = [&](int type, int pinch) {
        TouchEvent evt(type, area);
        evt.pinch = pinch;
        evt.pinchPointBegin_ = pinchStartPoint_;
        evt.pinchPointNow_ = *pinchPointer_;
        taskBuffer_.InsertElementAt(evt, index++);
    };
    if (pinchStart_) insert(TouchEvent::TYPE_PINCH_START, 0);
    insert(TouchEvent::TYPE_PINCH, ToInt(std::exchange(pinchDistance_, 0) / GetScaleFactor()));
}

void SurfaceBase::MarkDown(const Ref<TouchComponent>& area) {
    touchDownComponentId_ = area->id;
    Emit(area, {TouchEvent::TYPE_DOWN});
}

void SurfaceBase::Emit(const Ref<TouchComponent>& area, std::initializer_list<int> types) {
    for (const int type : types) taskBuffer_.Add({type, area});
}

void SurfaceBase::EmitDrag(const Ref<TouchComponent>& area, int type, Point delta) {
    TouchEvent evt(type, area);
    evt.dx = delta.X;
    evt.dy = delta.Y;
    taskBuffer_.Add(evt);
}

}  // namespace morvo
