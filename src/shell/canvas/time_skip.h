#pragma once

#include "core/base.h"

namespace morvo {

class Canvas;
class StackedScreen;

// The editor's use of the right mouse button. Held, it acts as key 4; clicked and at once held again, it winds the
// game's clock forward, faster and faster.
class TimeSkip {
public:
    explicit TimeSkip(Canvas& canvas) : canvas_(canvas) {}

    // Once a decision.
    void Update(bool wasDown, bool down);
    bool IsRunning() const { return running_; }
    std::int64_t GetBeginTime() const { return beginTime_; }

private:
    void Advance();
    void Press();
    void Release();
    void Reset();

    Canvas& canvas_;
    std::optional<std::int64_t> firstPress_;
    std::optional<std::int64_t> firstRelease_;
    bool running_ = false;
    int frames_ = 0;
    std::weak_ptr<StackedScreen> form_;
    std::int64_t beginTime_ = 0;
};

}  // namespace morvo
