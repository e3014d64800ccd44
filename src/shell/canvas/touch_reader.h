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

    // The host paints a pass for each finger that changed, showing that finger alone as changed. The first pass
    // after `BeginFrame` reads all the frame's fingers, so that those that change together arrive together.
    void BeginFrame() { unread_ = true; }
    void Read();
    // Reports the fingers that the host has cancelled.
    void SendCancelled();
    // The fingers that went down in this frame and that no surface has heard of yet.
    std::vector<host::Touch> GetUnreadPresses() const;

    // How far too high old devices report a touch while their status bar shows, in pixels.
    static float GetStatusBarShift();

private:
    using Pointers = Array<MotionEvent::Pointer>;

    MotionEvent::Pointer Track(const host::Touch& touch);
    void Cancel(bool (*chosen)(const host::Touch&));
    void Send(int action, const Pointers& pointers);

    Canvas& canvas_;
    std::map<int, PointF> onTouchPointer_;  // by finger: where it was at the last reading
    bool unread_ = false;
};

}  // namespace morvo
