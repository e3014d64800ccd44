// Motion events from the canvas. Of those that arrive between two passes, the first and the latest count.

#include <cmath>

#include "shell/touch/surface_base.h"

namespace morvo {
namespace {

int DistanceBetween(const TouchEvent::PinchPoints& fingers) {
    return ToInt(std::hypot(fingers[0][0] - fingers[1][0], fingers[0][1] - fingers[1][1]));
}

bool HasBits(int action, int bits) { return (action & bits) == bits; }

// Fingers 0 and 1 can pinch, unless the event lifts them.
bool CanPinch(int finger, int action) {
    if (finger == 0) return !HasBits(action, MotionEvent::ACTION_POINTER_1_UP);
    return finger == 1 && !HasBits(action, MotionEvent::ACTION_POINTER_2_UP);
}

// Gives nothing unless the first two pointers of the event are both fingers that can pinch. The
// offset moves both alike, so it changes the pinch points but not their distance.
std::optional<TouchEvent::PinchPoints> FindPinchFingers(const MotionEvent& evt, int offsetY) {
    if (evt.action == MotionEvent::ACTION_CANCEL || evt.action == MotionEvent::ACTION_OUTSIDE) return std::nullopt;
    TouchEvent::PinchPoints fingers;
    for (int i = 0; i < std::ssize(fingers); i++) {
        if (i >= evt.GetPointerCount() || !CanPinch(evt.GetPointerId(i), evt.action)) return std::nullopt;
        fingers[i] = {ToInt(evt.GetX(i)), ToInt(evt.GetY(i)) + offsetY};
    }
    return fingers;
}

}  // namespace

// A mouse points exactly and gets no offset. The initializer of y reads offsetY, so the class must
// go on declaring offsetY before y.
SurfaceBase::MotionEventRecord::MotionEventRecord(const SurfaceBase& surface, const MotionEvent& evt)
    : MotionEvent(evt), offsetY(evt.isMousePointer ? 0 : surface.GetTouchOffset()), x(GetX()), y(GetY() + offsetY) {}

void SurfaceBase::OnReceiveTouchEvent(const MotionEvent& evt) {
    const MotionEventRecord record(*this, evt);
    const std::lock_guard guard(receiveLock_);
    // During a pass the record waits in delay_, so that start_ and last_ stay the same for every
    // area that is tested.
    lock_ ? delay_.Add(record) : Receive(record);
}

void SurfaceBase::Receive(const MotionEventRecord& record) {
    if (start_.IsEmpty()) start_ = record;
    last_ = record;
    if (multiTouchEnable_) TrackPinch(record);
}

void SurfaceBase::TrackPinch(const MotionEventRecord& record) {
    // Stores the new fingers and keeps the old ones for comparison. Distances of 100, 130 and 120
    // add up to 20; when either side is missing, the sum starts again from zero.
    const auto previous = std::exchange(pinchPointer_, FindPinchFingers(record, record.offsetY));
    if (pinchPointer_ && previous) {
        pinchDistance_ += DistanceBetween(*pinchPointer_) - DistanceBetween(*previous);
        return;
    }
    pinchDistance_ = 0;
    if (!pinchPointer_) return;
    pinchStartPoint_ = *pinchPointer_;
    pinchStart_ = true;
}

}  // namespace morvo
