#pragma once

#include <map>

#include "core/geometry/point.h"
#include "host/input.h"
#include "shell/touch/motion_event.h"

namespace morvo {

class Canvas;

// Turns the host's fingers into motion events.
class TouchReader {
public:
    explicit TouchReader(Canvas& canvas) : canvas_(canvas) {}

    void Read();
    // Reports the fingers that the host has cancelled.
    void SendCancelled();

    // How far too high old devices report a touch while their status bar shows, in pixels.
    static float GetStatusBarShift();

private:
    using Pointers = Array<MotionEvent::Pointer>;

    MotionEvent::Pointer Track(const host::Touch& touch);
    void Cancel(bool (*chosen)(const host::Touch&));
    void Send(int action, const Pointers& pointers);

    Canvas& canvas_;
    std::map<int, PointF> onTouchPointer_;  // by finger: where it was at the last reading
};

}  // namespace morvo
