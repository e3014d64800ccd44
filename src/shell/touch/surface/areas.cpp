// Registering touch areas, and looking up areas, touches and events.

#include "graphics/graphics.h"
#include "shell/screen.h"
#include "shell/touch/surface_base.h"

namespace morvo {
namespace {

// The first match in list order wins. DoBegin sorts components_ by priority, so among areas that
// share an id the answer can differ before and after a pass begins.
template <class Predicate>
Ref<TouchComponent> FindArea(const Vector<Ref<TouchComponent>>& areas, Predicate matches) {
    const auto found = std::find_if(areas.begin(), areas.end(), [&](const auto& area) { return matches(*area); });
    return found == areas.end() ? nullptr : *found;
}

template <class Predicate>
int FindPoint(const SurfaceBase::TouchList& list, Predicate matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? -1 : found.index;
}

std::optional<TouchEvent> FirstOf(const Vector<TouchEvent>& events) {
    return events.IsEmpty() ? std::nullopt : std::optional(events[0]);
}

// A scroll background carries the rows that one step stands for, and whether it lies on its side.
Ref<TouchOption> MakeScrollBgOption(Ref<TouchOption> option, const Rect& rect) {
    // OnScrollBg reads these two back as args[0] and args[1]. A track of 200 by 20 without
    // arguments gets {1, 1}, one of 20 by 200 gets {1, 0}.
    if (!option) option = TouchOption::Create();
    const int unit = option->args.IsEmpty() ? 1 : option->args[0];
    return option->Arg({unit, rect.Height < rect.Width ? 1 : 0});
}

// The track keeps its length and takes the bar's thickness: an upright track at x 10, 4 wide and
// 200 high, beside a bar at x 8 that is 12 wide, becomes x 8, 12 wide and still 200 high.
void AlignWithBar(Rect& rect, const TouchComponent& bar) {
    if (rect.Width < rect.Height) {
        rect.X = bar.x;
        rect.Width = bar.width;
    } else {
        rect.Y = bar.y;
        rect.Height = bar.height;
    }
}

// Only the horizontal axis is stretched. With scale 1.5 and offset 20, X 100 and Width 40 become
// 170 and 60.
void ApplyStretch(Rect& rect) {
    const auto stretch = Graphics::GetStretchArea();
    if (!stretch) return;
    rect.X = ToInt(stretch->scale * rect.X + stretch->x);
    rect.Width = ToInt(stretch->scale * rect.Width);
}

}  // namespace

void SurfaceBase::BeginTouchRegist(Graphics&) { registTouch_ = true; }

// Begin and end do not nest: the first end switches registration off, however many begins came
// before it.
void SurfaceBase::EndTouchRegist(Graphics&) { registTouch_ = false; }

void SurfaceBase::SetTouchRegistEnable(bool enable) { registTouch_ = enable; }

// Drawing to a current Graphics that is not a GUI one registers areas even with the flag off;
// without a current Graphics the flag alone decides.
bool SurfaceBase::GetRegistTouch() const { return registTouch_ || (Graphics::current_ && !Graphics::current_->isGUI_); }

Ref<TouchComponent> SurfaceBase::AddTouchComponent(int id, int x, int y, int width, int height, int value,
                                                   Ref<TouchOption> option) {
    Rect rect(x, y, width, height);
    if (id == scrollBgComponent_) {
        option = MakeScrollBgOption(std::move(option), rect);
        // Left out while a finger is down, so that a drag across it stays with the bar.
        if (touch_) return MakeArea(id, rect, value, std::move(option));
        // Only a bar that is already in components_ is found, so the bar has to be added before
        // its background; otherwise the rectangle stays as given.
        if (const Ref<TouchComponent> bar = GetScrollBarComponent()) AlignWithBar(rect, *bar);
    }
    // Callers must expect null here, whenever registration is off.
    if (!GetRegistTouch()) return nullptr;
    ApplyStretch(rect);
    return AddTouchComponent(MakeArea(id, rect, value, std::move(option)));
}

Ref<TouchComponent> SurfaceBase::AddTouchComponent(const Ref<TouchComponent>& area) {
    if (!GetRegistTouch()) return nullptr;
    // The area is returned even when it is not added, so a result that is not null does not prove
    // that the area can be hit.
    if (CanRegistComponent()) components_.Add(area);
    return area;
}

// Builds the area without listing it. The widget being drawn at this moment becomes its owner,
// which later decides who answers for its touch values and which id searches find it.
Ref<TouchComponent> SurfaceBase::MakeArea(int id, const Rect& rect, int value, Ref<TouchOption> option) {
    return MakeRef<TouchComponent>(TouchComponent{.surface_ = this,
                                                  .id = id,
                                                  .x = rect.X,
                                                  .y = rect.Y,
                                                  .width = rect.Width,
                                                  .height = rect.Height,
                                                  .value = value,
                                                  .option = std::move(option),
                                                  .component = ScreenWidget::current_});
}

// The touch lists stay as they are. Areas have to be added again before the next DoBegin, which
// cancels each touch whose id and value it no longer finds.
void SurfaceBase::ClearTouchComponent() { components_.Clear(); }

// Must run before the background is added, since AddTouchComponent recognises it by this id.
void SurfaceBase::SetScrollComponent(int bgId, Array<int> barIds) {
    scrollBgComponent_ = bgId;
    scrollBarComponents_ = std::move(barIds);
}

int SurfaceBase::GetComponentLength() const { return components_.Size(); }

// The single number is a position in the list, not an id; GetComponentId searches by id.
Ref<TouchComponent> SurfaceBase::GetComponent(int index) const { return components_.ElementAt(index); }

Ref<TouchComponent> SurfaceBase::GetComponent(int id, int value) const {
    return FindArea(components_, [&](const TouchComponent& area) { return area.id == id && area.value == value; });
}

Ref<TouchComponent> SurfaceBase::GetComponentId(int id) const {
    return FindArea(components_, [&](const TouchComponent& area) { return area.id == id; });
}

Ref<TouchComponent> SurfaceBase::GetScrollBarComponent() const {
    return FindArea(components_, [&](const TouchComponent& area) { return scrollBarComponents_.Contains(area.id); });
}

Ref<TouchComponent> SurfaceBase::GetScrollBgComponent() const { return GetComponentId(scrollBgComponent_); }

// Compares id and value, not the object, so an area that was rebuilt since still counts as
// existing.
bool SurfaceBase::ExistTouchComponent(const TouchComponent& area) const {
    return GetComponent(area.id, area.value) != nullptr;
}

// Takes screen positions, as MotionEvent carries them, and uses the reach for fingers, not the
// narrower one that IsUnder applies to a mouse press.
bool SurfaceBase::CheckTouchComponent(const TouchComponent& area, float x, float y) const {
    const Point local = ToLocal(x, y);
    return area.Contains(local.X, local.Y);
}

bool SurfaceBase::CheckHitPointRect(int x, int y, int rx, int ry, int rw, int rh) {
    return Rect(rx, ry, rw, rh).Contains(x, y);
}

// Covers the time between TouchDown and ProcessTouchDown, when the area is chosen but in neither
// touch list yet. Without a value, any area of that id matches.
bool SurfaceBase::IsAboutToGoDown(int id, std::optional<int> value) const {
    return touchDownComponent_ && touchDownComponent_->id == id && (!value || touchDownComponent_->value == *value);
}

// True also for an area that the pointer slid onto while held down; CheckFirstTouch wants the
// touch to have gone down there.
bool SurfaceBase::CheckTouch(int id) const { return IsAboutToGoDown(id) || CheckTouchId(lastTouchList_, id); }

bool SurfaceBase::CheckTouch(int id, int value) const {
    return IsAboutToGoDown(id, value) || CheckTouchKey(lastTouchList_, TouchComponent::GetKey(id, value));
}

bool SurfaceBase::CheckFirstTouch(int id) const { return IsAboutToGoDown(id) || CheckTouchId(startTouchList_, id); }

bool SurfaceBase::CheckFirstTouch(int id, int value) const {
    return IsAboutToGoDown(id, value) || CheckTouchKey(startTouchList_, TouchComponent::GetKey(id, value));
}

// The index holds only until the list changes, and -1 means that there is no such touch.
int SurfaceBase::SearchTouchKey(const TouchList& list, std::int64_t key) {
    return FindPoint(list, [&](const TouchPoint& point) { return point.key == key; });
}

int SurfaceBase::SearchTouchId(const TouchList& list, int id) {
    return FindPoint(list, [&](const TouchPoint& point) {
        // Widgets may use the same id for different areas, so only touches on areas of the widget
        // now current count. A search by key makes no such distinction.
        return point.id == id && point.component->component.lock() == ScreenWidget::current_;
    });
}

// Copies the matches in queue order. Dispatch removes an event before handing it out, so a handler
// that searches here sees only those still waiting, not the one it is handling.
Vector<TouchEvent> SurfaceBase::FindEvents(int type, const std::function<bool(const TouchComponent&)>& matches) const {
    Vector<TouchEvent> found;
    for (const TouchEvent& evt : touchEvents_) {
        if ((type == ANY_TYPE || evt.type == type) && matches(*evt.component)) found.Add(evt);
    }
    return found;
}

Vector<TouchEvent> SurfaceBase::GetTouchEventsId(int id, int type) const {
    return FindEvents(type, [&](const TouchComponent& area) { return area.id == id; });
}

// A key joins id and value, so this tells apart areas that share an id.
Vector<TouchEvent> SurfaceBase::GetTouchEventsKey(std::int64_t key, int type) const {
    return FindEvents(type, [&](const TouchComponent& area) { return area.GetKey() == key; });
}

Vector<TouchEvent> SurfaceBase::GetTouchEventsFlag(int flag, int type) const {
    return FindEvents(type, [&](const TouchComponent& area) { return area.Check(flag); });
}

// The earliest queued match: if ENTER and then DOWN wait for an id, ANY_TYPE yields ENTER. Nothing
// queued gives nullopt.
std::optional<TouchEvent> SurfaceBase::GetTouchEventId(int id, int type) const {
    return FirstOf(GetTouchEventsId(id, type));
}

std::optional<TouchEvent> SurfaceBase::GetTouchEventKey(std::int64_t key, int type) const {
    return FirstOf(GetTouchEventsKey(key, type));
}

std::optional<TouchEvent> SurfaceBase::GetTouchEventFlag(int flag, int type) const {
    return FirstOf(GetTouchEventsFlag(flag, type));
}

}  // namespace morvo
