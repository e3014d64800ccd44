#pragma once

#include "host/input.h"
#include "shell/action_replay.h"
#include "shell/canvas/time_skip.h"
#include "shell/touch/motion_event.h"

namespace morvo {

// On platforms with a mouse: makes it one finger and its wheel a pinch of two, and runs the editor's replay.
class MouseReader {
public:
    explicit MouseReader(Canvas& canvas) : canvas_(canvas), timeSkip_(canvas) {}

    // Once a decision.
    void Read(bool wheelPinches);
    void RequestCapture() { cpatureStart_ = true; }

    // Whether a replay holds a button down in this frame.
    bool IsReplayInput() const { return isReplayInput_; }
    bool IsRightDown() const { return onMouseRight_; }
    const TimeSkip& GetTimeSkip() const { return timeSkip_; }

private:
    std::optional<ActionReplay::Record> RunReplayAndCapture();
    void ReadPointer(const host::Mouse& mouse);
    void SendPointer(int action, const host::Mouse& mouse, bool rightClick);
    void ReadWheel(float wheel);
    void BeginPinch();
    void AbandonPinch();
    void SendPinch(int action, int fingers = 2);

    Canvas& canvas_;
    TimeSkip timeSkip_;
    std::optional<host::Mouse> onMousePosition_;  // as last reported, while the pointer is down
    bool onMouseRight_ = false;
    Array<MotionEvent::Pointer> onMousePinchPointer_;  // empty while there is no pinch
    std::int64_t onMousePinchTime_ = 0;
    bool isReplayInput_ = false;
    bool cpatureStart_ = false;
};

}  // namespace morvo
