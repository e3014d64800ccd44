#pragma once

#include <array>

#include "core/base.h"
#include "shell/touch/touch_component.h"

namespace morvo {

// Something that happened to one touch area.
class TouchEvent {
public:
    static constexpr int TYPE_DOWN = 0;
    static constexpr int TYPE_UP = 1;
    static constexpr int TYPE_ENTER = 2;
    static constexpr int TYPE_LEAVE = 3;
    static constexpr int TYPE_MOVE = 4;  // over an area that the touch did not go down on
    static constexpr int TYPE_CLICK = 5;
    static constexpr int TYPE_LOST = 6;  // follows TYPE_LEAVE on the area that the touch went down on
    static constexpr int TYPE_DRAG = 7;
    static constexpr int TYPE_GRID_DRAG = 8;
    static constexpr int TYPE_CELL_DRAG = 9;
    static constexpr int TYPE_CANCEL = 10;  // the area vanished under the touch
    static constexpr int TYPE_PINCH_START = 11;
    static constexpr int TYPE_PINCH = 12;
    static constexpr int TYPE_ON = 13;  // in every pass while the area is held

    // Two fingers' x and y in screen pixels.
    using PinchPoints = std::array<std::array<int, 2>, 2>;

    TouchEvent() = default;
    TouchEvent(int type, Ref<TouchComponent> component) : type(type), component(std::move(component)) {}

    // Whether an event of this type means that the pointer is on the area.
    static bool IsPositive(int type);
    bool IsPositive() const { return IsPositive(type); }
    void Init() { *this = {}; }
    String ToString() const;

    int type = TYPE_DOWN;
    int x = 0;  // on the surface
    int y = 0;
    int dx = 0;  // the distance dragged, the grid steps or the cell, by type
    int dy = 0;
    float speedX = 0;  // screen pixels a second, upwards positive
    float speedY = 0;
    int pinch = 0;  // growth of the fingers' distance since the last pinch event
    PinchPoints pinchPointBegin_{};
    PinchPoints pinchPointNow_{};
    Ref<TouchComponent> component;
};

}  // namespace morvo
