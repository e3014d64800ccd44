// The second half of an event pass: leave and hold events, and handing everything out.

#include "shell/forms_access.h"
#include "shell/input/host_input.h"
#include "shell/touch/surface/form_values.h"
#include "shell/touch/surface_base.h"

namespace morvo {
namespace {

// The pass that lets go of the held areas, and the one after it, whose input is dropped.
constexpr int CLEARING_PASSES = 2;

bool IsPinch(const TouchEvent& evt) {
    return evt.type == TouchEvent::TYPE_PINCH_START || evt.type == TouchEvent::TYPE_PINCH;
}

// While two fingers pinch, areas only learn that they were let go.
bool SurvivesPinch(const TouchEvent& evt) {
    return IsPinch(evt) || evt.type == TouchEvent::TYPE_LEAVE || evt.type == TouchEvent::TYPE_LOST ||
           evt.type == TouchEvent::TYPE_CANCEL;
}

// Where a leave event for this area belongs; nothing when the pointer is still on it.
std::optional<int> FindLeavePosition(const Vector<TouchEvent>& events, std::int64_t key) {
    for (int i = events.Size() - 1; i >= 0; i--) {
        if (events[i].component->GetKey() == key) return events[i].IsPositive() ? std::nullopt : std::optional(i + 1);
    }
    return events.Size();
}

// Moves a selection onto the page that starts at row `top`, if it is not there, keeping its column.
void KeepSelectionVisible(const TouchComponent& bar, int kind, int unit, int top) {
    const int last = unit * bar.option->args[0] - 1;
    const int visible = bar.option->args[1];
    const int selected = ReadTouchValue(bar, kind);
    if (selected >= unit * top && selected < unit * (top + visible)) return;
    WriteTouchValue(bar, kind, std::min(std::min(unit * top, last) + Mod(selected, unit), last));
}

}  // namespace

void SurfaceBase::RegistTouchEventHook(const Ref<StackedScreen>& form, OnTouchEventDelegate method) {
    touchEventHooks_.Add({form, std::move(method)});
}

void SurfaceBase::UnregistTouchEventHook(const StackedScreen& form) {
    touchEventHooks_.RemoveIf([&](const TouchEventHook& hook) { return hook.form_.lock().get() == &form; });
}

bool SurfaceBase::KeepsTouchesAcrossScreens() const { return GetTypeName().find(u"Pad") != String::npos; }

void SurfaceBase::ClearTouchEvent() {
    if (KeepsTouchesAcrossScreens()) return;
    invalidTouchFrames_ = CLEARING_PASSES;
    clearTouchEvent_ = true;
}

void SurfaceBase::DoEnd() {
    if (clearTouchEvent_) {
        LeaveHeldAreas();
        startTouchList_.Clear();
        touchEvents_ = taskBuffer_;
    }
    if (invalidTouchFrames_ > 0) {
        invalidTouchFrames_--;
        last_.Clear();
        if (!clearTouchEvent_) touchEvents_.Clear();
    }
    const int firstNew = touchEvents_.Size();
    if (!last_.IsEmpty() && !clearTouchEvent_) SettleInput();
    InsertHoldEvents(firstNew);
    StampPositions();
    Dispatch();
    FinishPass();
    ExpireTouchDownId();
}

// Tells the areas that the pointer is no longer on, and forgets all that it was on.
void SurfaceBase::LeaveHeldAreas() {
    for (int i = lastTouchList_.Size() - 1; i >= 0; i--) {
        const TouchPoint& point = lastTouchList_[i];
        const std::optional<int> position = FindLeavePosition(taskBuffer_, point.key);
        const Ref<TouchComponent> area = GetComponent(point.id, point.value);
        if (!position || !area) continue;
        taskBuffer_.InsertElementAt({TouchEvent::TYPE_LEAVE, area}, *position);
        if (CheckTouchKey(startTouchList_, point.key)) {
            taskBuffer_.InsertElementAt({TouchEvent::TYPE_LOST, area}, *position + 1);
        }
    }
    lastTouchList_.Clear();
}

// Notes which areas this pass's input leaves held, and queues its events.
void SurfaceBase::SettleInput() {
    LeaveHeldAreas();
    touch_ = last_.action == MotionEvent::ACTION_DOWN || last_.action == MotionEvent::ACTION_MOVE;
    for (const Ref<TouchComponent>& area : components_) {
        const auto isOnArea = [&](const TouchEvent& evt) { return evt.component == area && evt.IsPositive(); };
        if (touch_ && std::any_of(taskBuffer_.begin(), taskBuffer_.end(), isOnArea)) {
            lastTouchList_.Add({area, ToLocal(last_.x, last_.y)});
        }
    }
    startTouchList_.RemoveIf([&](const TouchPoint& point) { return !CheckTouchKey(lastTouchList_, point.key); });

    pinchStart_ = false;
    const bool pinching = std::any_of(taskBuffer_.begin(), taskBuffer_.end(), IsPinch);
    for (const TouchEvent& evt : taskBuffer_) {
        if (!pinching || SurvivesPinch(evt)) touchEvents_.Add(evt);
    }
}

void SurfaceBase::InsertHoldEvents(int from) {
    for (const TouchPoint& point : lastTouchList_) {
        int position = from;
        while (position < touchEvents_.Size() && !touchEvents_[position++].IsPositive()) continue;
        const Ref<TouchComponent> area = GetComponent(point.id, point.value);
        touchEvents_.InsertElementAt({TouchEvent::TYPE_ON, area ? area : point.component}, position);
    }
}

void SurfaceBase::StampPositions() {
    const MotionEventRecord& record = GetLatestRecord();
    if (record.IsEmpty()) return;
    const Point at = ToLocal(record.x, record.y);
    const float seconds = record.GetDeltaTime();
    for (TouchEvent& evt : touchEvents_) {
        if (evt.type == TouchEvent::TYPE_CANCEL) continue;
        evt.x = at.X;
        evt.y = at.Y;
        evt.speedX = seconds > 0 ? record.GetDeltaX() / seconds : 0;
        evt.speedY = seconds > 0 ? record.GetDeltaY() / seconds : 0;
    }
}

// The top form's latest hook, if it has one. The hooks of finished forms are dropped on the way.
SurfaceBase::OnTouchEventDelegate SurfaceBase::FindHook() {
    touchEventHooks_.RemoveIf([](const TouchEventHook& hook) {
        const Ref<StackedScreen> form = hook.form_.lock();
        return !form || !form->CheckUsable();
    });
    for (int i = touchEventHooks_.Size() - 1; i >= 0; i--) {
        if (touchEventHooks_[i].form_.lock() == TopFormOrNull()) return touchEventHooks_[i].method_;
    }
    return nullptr;
}

void SurfaceBase::Dispatch() {
    const OnTouchEventDelegate hook = FindHook();
    while (!touchEvents_.IsEmpty()) {
        const TouchEvent evt = touchEvents_[0];
        touchEvents_.RemoveElementAt(0);

        const TouchComponent& area = *evt.component;
        if (area.Check(TouchOption::FLAG_CANCEL_TOUCH)) continue;
        // A copy, since a callback may clear itself.
        if (const auto callback = area.option ? area.option->onTouchEvent : nullptr) {
            callback(evt);
        } else if (!hook || hook(evt)) {
            area.id == scrollBgComponent_ ? OnScrollBg(evt) : OnTouchEvent(evt);
        }
    }
}

// A touch on the track of a scroll bar centres the knob there, and then goes on as a drag of the knob.
void SurfaceBase::OnScrollBg(const TouchEvent& evt) {
    const Ref<TouchComponent> bar = GetScrollBarComponent();
    if (evt.type != TouchEvent::TYPE_DOWN || !bar || !bar->option || bar->option->args.IsEmpty()) return;
    const Array<int>& barArgs = bar->option->args;
    const int total = barArgs[0];
    const int visible = barArgs[1];
    if (visible >= total) return;

    const TouchComponent& track = *evt.component;
    const int unit = track.option->args[0];
    const bool horizontal = track.option->args[1] != 0;
    const int row = horizontal ? DivOrZero(total * (evt.x - track.x), track.width)
                               : DivOrZero(total * (evt.y - track.y), track.height);
    const int top = std::clamp(row - visible / 2, 0, total - visible);

    if (barArgs.HasIndex(2) && barArgs[2] != -1) KeepSelectionVisible(*bar, KindOf(barArgs[2]), unit, top);
    WriteTouchValue(*bar, KindOf(bar->value), top);
    TouchDown(bar->id);
}

void SurfaceBase::FinishPass() {
    const std::lock_guard guard(receiveLock_);
    if (!last_.IsEmpty()) last2_ = last_;
    const bool ended = last_.action == MotionEvent::ACTION_UP || last_.action == MotionEvent::ACTION_CANCEL;
    if (!last_.IsEmpty() && ended) areasAtPress_.reset();
    start_.Clear();
    last_.Clear();
    lock_ = false;
    clearTouchEvent_ = false;
    for (const MotionEventRecord& record : std::exchange(delay_, {})) Receive(record);
}

// The id outlives the touch by one pass, which is the pass that delivers its release.
void SurfaceBase::ExpireTouchDownId() {
    if (std::exchange(delayEraseTouchDownComponentId_, false)) {
        touchDownComponentId_ = NO_ID;
    } else {
        delayEraseTouchDownComponentId_ = touchDownComponentId_ != NO_ID && !IsPointerDown();
    }
}

}  // namespace morvo
