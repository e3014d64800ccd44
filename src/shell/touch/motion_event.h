#pragma once

#include "core/base.h"

namespace morvo {

// One touch or mouse event on its way from the canvas to the surfaces. Positions are screen pixels from the top left.
class MotionEvent {
public:
    static constexpr int ACTION_DOWN = 0;
    static constexpr int ACTION_UP = 1;
    static constexpr int ACTION_MOVE = 2;
    static constexpr int ACTION_CANCEL = 3;
    static constexpr int ACTION_OUTSIDE = 4;
    // Further fingers went down or up. Each finger of the event adds its bit, `FingerBit(id)`, above the low byte.
    static constexpr int ACTION_POINTER_DOWN = 5;
    static constexpr int ACTION_POINTER_UP = 6;
    static constexpr int ACTION_MASK = 0xFF;
    static constexpr int ACTION_POINTER_1_DOWN = 5;
    static constexpr int ACTION_POINTER_2_DOWN = 261;
    static constexpr int ACTION_POINTER_3_DOWN = 517;
    static constexpr int ACTION_POINTER_4_DOWN = 773;
    static constexpr int ACTION_POINTER_5_DOWN = 1029;
    static constexpr int ACTION_POINTER_1_UP = 6;
    static constexpr int ACTION_POINTER_2_UP = 262;
    static constexpr int ACTION_POINTER_3_UP = 518;
    static constexpr int ACTION_POINTER_4_UP = 774;
    static constexpr int ACTION_POINTER_5_UP = 1030;

    static constexpr int FingerBit(int id) { return 256 << (id & 31); }

    struct Pointer {
        int id = 0;
        float x = 0;
        float y = 0;
        // Movement since the last report, upwards positive, and the seconds that it took. Zero for the mouse.
        float deltaX = 0;
        float deltaY = 0;
        float deltaTime = 0;
    };

    MotionEvent(int action, Array<Pointer> pointers, bool isMousePointer = false)
        : action(action), pointers(std::move(pointers)), isMousePointer(isMousePointer) {}

    int GetAction() const { return action; }
    int GetPointerCount() const { return pointers.Size(); }
    int GetPointerId(int i) const { return pointers[i].id; }
    float GetX(int i = 0) const { return pointers[i].x; }
    float GetY(int i = 0) const { return pointers[i].y; }
    float GetDeltaX(int i = 0) const { return pointers[i].deltaX; }
    float GetDeltaY(int i = 0) const { return pointers[i].deltaY; }
    float GetDeltaTime(int i = 0) const { return pointers[i].deltaTime; }
    bool IsMousePointer() const { return isMousePointer; }
    bool IsRightClick() const { return isRightClick; }

    int action;
    Array<Pointer> pointers;
    bool isMousePointer;
    bool isRightClick = false;
};

}  // namespace morvo
