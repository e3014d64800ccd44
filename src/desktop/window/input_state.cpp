/*
 * Builds the state of one frame out of queued window events. BeginFrame first clears what belonged
 * to the last frame, then carries out a release that is due, and then takes events from the front
 * of the queue until one of the Take overloads answers that its event must wait. That event stays
 * at the front and is offered again at the next frame. Pointer positions are turned from window
 * pixels into those of the coming painted size, counted from the bottom.
 */
#include "desktop/window/input_state.h"

#include <algorithm>

namespace morvo::desktop {
namespace {

using host::Touch;
using host::TouchPhase;

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

void MoveTo(Touch& touch, float x, float y) {
    // The deltas add up, so several moves within one frame come out as a single move over the
    // whole way.
    touch.deltaX += x - std::exchange(touch.x, x);
    touch.deltaY += y - std::exchange(touch.y, y);
}

}  // namespace

void InputState::BeginFrame(float deltaSeconds) {
    deltaSeconds_ = deltaSeconds;
    changed_.reset();
    rightChanged_ = false;
    mouse_.wheel = 0;
    typed_.clear();
    // An ended or cancelled touch has been seen for one frame by now. It must go before the loop
    // below, which would make it stationary again.
    std::erase_if(touches_, IsOver);
    for (Touch& touch : touches_) {
        touch = {touch.finger, touch.x, touch.y, 0, 0, deltaSeconds, TouchPhase::Stationary, touch.mouse, touch.nanos};
    }

    // This comes after the reset, which would wipe the changes it marks, and before the queue, so
    // that events posted since ReleaseAll act on the released state.
    if (std::exchange(releasing_, false)) LetGo();
    while (!waiting_.empty() && std::visit([this](const auto& event) { return Take(event); }, waiting_.front())) {
        waiting_.pop_front();
    }
}

void InputState::ReleaseAll() {
    waiting_.clear();
    releasing_ = true;
}

void InputState::KeepHeld(int code) {
    if (!IsKey(code)) return;
    held_[code] = true;
    kept_[code] = true;
}

void InputState::LetGo() {
    // With A and B held and only B kept, changed_ takes A and B, held_ becomes B, and the
    // exclusive or leaves A alone as the key that went up.
    changed_ = std::exchange(held_, std::exchange(kept_, {}));
    changed_ ^= held_;
    mouse_.right = false;
    composition_.clear();
    for (Touch& touch : touches_) touch.phase = TouchPhase::Cancelled;
}

void InputState::Isolate(std::optional<int> finger) {
    isolated_.reset();
    if (!finger) return;
    // This is a copy, which BeginFrame does not renew; touches_ keeps the real phases for
    // GetFrameTouches.
    for (Touch& touch : isolated_.emplace(touches_)) {
        if (touch.finger != *finger) touch.phase = TouchPhase::Stationary;
    }
}

bool InputState::Take(const PointerEvent& event) {
    const Size coming = screen_.GetComingSize();
    const float x = event.x * coming.width / screen_.GetNativeWidth();
    const float fromTop = event.y * coming.height / screen_.GetNativeHeight();
    const float y = coming.height - fromTop;
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);

    if (touch == touches_.end()) {
        // A press beside the layout starts no touch, so its later moves and release find none
        // either and move only the mouse.
        if (event.kind == PointerEvent::DOWN && FitLayout(coming).Contains(x, fromTop)) {
            touches_.push_back({event.finger, x, y, 0, 0, deltaSeconds_, TouchPhase::Began, event.mouse, event.nanos});
        }
    } else if (touch->phase == TouchPhase::Began || IsOver(*touch)) {
        return false;
    } else if (event.kind == PointerEvent::UP) {
        // The move is shown for a frame of its own before the touch ends.
        if (touch->phase == TouchPhase::Moved) return false;
        MoveTo(*touch, x, y);
        touch->phase = TouchPhase::Ended;
        touch->nanos = event.nanos;
    } else if (x != touch->x || y != touch->y) {
        MoveTo(*touch, x, y);
        touch->phase = TouchPhase::Moved;
    }

    if (event.finger == 0) {
        mouse_.x = x;
        mouse_.y = y;
    }
    return true;
}

bool InputState::Take(const KeyEvent& event) {
    if (!IsKey(event.code)) return true;
    if (!event.down) kept_[event.code] = false;
    if (held_[event.code] == event.down) return true;
    // A press and release within one frame would cancel out unseen, so the second change waits.
    if (changed_[event.code]) return false;
    held_[event.code] = event.down;
    changed_[event.code] = true;
    keyNanos_[event.code] = event.nanos;
    return true;
}

bool InputState::Take(const RightButtonEvent& event) {
    if (std::exchange(rightChanged_, true)) return false;
    mouse_.right = event.down;
    return true;
}

bool InputState::Take(const WheelEvent& event) {
    mouse_.wheel += event.steps;
    return true;
}

bool InputState::Take(const TextEvent& event) {
    typed_ += event.text;
    composition_.clear();
    return true;
}

bool InputState::Take(const CompositionEvent& event) {
    composition_ = event.text;
    return true;
}

}  // namespace morvo::desktop
