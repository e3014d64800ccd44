/*
 * Collects the fingers of a frame, sorts them by phase and passes them to the canvas as one motion
 * event per kind of change. Read does this once per BeginFrame, and Track corrects each finger's
 * delta on the way from its remembered position. Cancel is a separate path that reports chosen
 * fingers as cancelled and forgets them. Both paths end in Send, which drops empty lists, so
 * callers need not check for them.
 */
#include "shell/canvas/touch_reader.h"

#include <algorithm>

#include "core/config.h"
#include "platform/display_metrics.h"
#include "platform/morvo_plugin.h"
#include "shell/canvas.h"
#include "shell/input/host_input.h"

namespace morvo {
namespace {

using host::TouchPhase;

constexpr int LAST_SHIFTING_SDK = 25;
constexpr int FIRST_SHIFTING_ENGINE = 540;
constexpr float STATUS_BAR_HEIGHT = 25;  // at a density of 1

// A debug build takes more fingers than this as a gesture of the tester's, which the game must not see.
constexpr std::size_t DEBUG_FINGER_LIMIT = 2;

MotionEvent::Pointer ToPointer(const host::Touch& touch) {
    return {.id = touch.finger,
            .x = static_cast<float>(ToInt(touch.x)),
            .y = FlipY(static_cast<float>(ToInt(touch.y))),
            .deltaX = touch.deltaX,
            .deltaY = touch.deltaY,
            .deltaTime = touch.deltaTime};
}

int WithFingerIds(int action, const Array<MotionEvent::Pointer>& pointers) {
    // The bits are added, not combined with a bitwise or, so an id may occur only once in the
    // list.
    for (const MotionEvent::Pointer& pointer : pointers) action += MotionEvent::FingerBit(pointer.id);
    return action;
}

// Takes the first pointer out of the list, if the list has one and `wanted` holds.
Array<MotionEvent::Pointer> TakeFirst(Array<MotionEvent::Pointer>& pointers, bool wanted) {
    if (!wanted || pointers.IsEmpty()) return {};
    // The rest of the list is built before the exchange, which then hands back the old list: from
    // fingers 7, 8, 9 the caller gets 7 and the list keeps 8, 9.
    return std::exchange(pointers, pointers.Slice(1, pointers.Size() - 1)).Slice(0, 1);
}

}  // namespace

float TouchReader::GetStatusBarShift() {
    // All the conditions must hold together. At a density of 2 the shift is then 25 * 2 = 50
    // pixels; otherwise it is 0.
    const bool shifted = Config::APPLI_TYPE == Config::APPLITYPE_ANDROID &&
                         MorvoPlugin::GetSDK() <= LAST_SHIFTING_SDK &&
                         MorvoPlugin::GetEngineVarsion() >= FIRST_SHIFTING_ENGINE && !MorvoPlugin::IsFullscreen() &&
                         MorvoPlugin::GetStatusBarPosition() == 0;
    return shifted ? STATUS_BAR_HEIGHT * DisplayMetrics::GetDensity() : 0;
}

void TouchReader::Read() {
    if (!std::exchange(unread_, false)) return;
    const std::vector<host::Touch> touches = HostInput().GetFrameTouches();
    if (Config::DEBUG && touches.size() > DEBUG_FINGER_LIMIT) {
        canvas_.touchCancel_ = true;
        // Fingers that began in this frame are left out, because the canvas has not been told of
        // them and has nothing to cancel.
        return Cancel([](const host::Touch& touch) { return touch.phase != TouchPhase::Began; });
    }

    std::map<TouchPhase, Pointers> byPhase;
    for (host::Touch touch : touches) {
        touch.y -= GetStatusBarShift();
        byPhase[touch.phase].Add(Track(touch));
    }

    // While no finger moves, the first to land and the first to lift count as the touch itself.
    const bool still = byPhase[TouchPhase::Moved].IsEmpty();
    // These references stay valid although later lookups may insert other phases, since a std::map
    // does not move its elements.
    Pointers& began = byPhase[TouchPhase::Began];
    Pointers& ended = byPhase[TouchPhase::Ended];
    // Two fingers landing together while none moves give ACTION_DOWN for the first and
    // ACTION_POINTER_DOWN for the second. If another finger moves in the same frame, both go out
    // as ACTION_POINTER_DOWN.
    const Pointers down = TakeFirst(began, still);
    const Pointers up = TakeFirst(ended, still);

    if (!down.IsEmpty()) canvas_.AddTouchEffect(down[0].x, down[0].y);
    Send(MotionEvent::ACTION_DOWN, down);
    Send(WithFingerIds(MotionEvent::ACTION_POINTER_DOWN, began), began);
    Send(MotionEvent::ACTION_MOVE, byPhase[TouchPhase::Moved]);
    Send(MotionEvent::ACTION_CANCEL, byPhase[TouchPhase::Cancelled]);
    Send(WithFingerIds(MotionEvent::ACTION_POINTER_UP, ended), ended);
    Send(MotionEvent::ACTION_UP, up);
}

// Where the host reports next to no movement, the delta is estimated from the last reading.
MotionEvent::Pointer TouchReader::Track(const host::Touch& touch) {
    MotionEvent::Pointer pointer = ToPointer(touch);
    if (touch.phase == TouchPhase::Began) onTouchPointer_[touch.finger] = {};
    const auto entry = onTouchPointer_.find(touch.finger);
    // Only Began creates an entry, so a finger that Cancel has dropped keeps the host's delta
    // until it lands again.
    if (entry == onTouchPointer_.end()) return pointer;

    // The new position is stored even when the host's delta is good enough, so that a later
    // estimate starts from the latest reading.
    const PointF last = std::exchange(entry->second, PointF(touch.x, touch.y, 0));
    // Compares the squared length: a delta of (0.6, 0.6) gives 0.72 and is estimated, while (1, 0)
    // gives 1 and is kept.
    if (touch.deltaX * touch.deltaX + touch.deltaY * touch.deltaY < 1) {
        pointer.deltaX = (touch.x - last.X) * touch.deltaTime;
        pointer.deltaY = (touch.y - last.Y) * touch.deltaTime;
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) onTouchPointer_.erase(entry);
    return pointer;
}

std::vector<host::Touch> TouchReader::GetUnreadPresses() const {
    std::vector<host::Touch> presses;
    // The flag is only looked at, not cleared, so a later Read still reports these presses.
    // Positions are the host's own, without the status bar shift.
    if (!unread_) return presses;
    for (const host::Touch& touch : HostInput().GetFrameTouches()) {
        if (touch.phase == TouchPhase::Began) presses.push_back(touch);
    }
    return presses;
}

void TouchReader::SendCancelled() {
    Cancel([](const host::Touch& touch) { return touch.phase == TouchPhase::Cancelled; });
}

void TouchReader::Cancel(bool (*chosen)(const host::Touch&)) {
    Pointers cancelled;
    for (const host::Touch& touch : HostInput().GetFrameTouches()) {
        if (!chosen(touch)) continue;
        cancelled.Add(ToPointer(touch));
        onTouchPointer_.erase(touch.finger);
    }
    Send(MotionEvent::ACTION_CANCEL, cancelled);
}

// An event is the mouse's when its first pointer is the mouse button.
void TouchReader::Send(int action, const Pointers& pointers) {
    if (pointers.IsEmpty()) return;
    const std::vector<host::Touch>& touches = HostInput().GetFrameTouches();
    // A pointer carries no mouse flag, so it is looked up in the frame's touches by finger; one
    // that is not found counts as no mouse.
    const auto first = std::ranges::find(touches, pointers[0].id, &host::Touch::finger);
    canvas_.OnTouchEvent(MotionEvent(action, pointers, first != touches.end() && first->mouse));
}

}  // namespace morvo
