#pragma once

#include <functional>
#include <limits>

#include "core/base.h"

namespace morvo {

class TouchEvent;

// The properties of a touch area. Always held by a Ref; the setters chain:
//     TouchOption::Create(TouchOption::FLAG_MARKER)->Margin(4, 4, 2, 2)
class TouchOption : public std::enable_shared_from_this<TouchOption> {
public:
    using OnTouchEventDelegate = std::function<void(const TouchEvent&)>;

    static constexpr int FLAG_THROUGH = 1;  // the hit test goes on to the areas below
    static constexpr int FLAG_MIN_PRIORITY = 2;
    static constexpr int FLAG_MAX_PRIORITY = 4;
    static constexpr int FLAG_TOP_PRIORITY = 8;
    static constexpr int FLAG_SAME_ID = 1024;  // ignores a touch that went down on an area of another id
    static constexpr int FLAG_RIGHT_CLICK = 4096;
    static constexpr int FLAG_CANCEL_TOUCH = 8192;  // takes the touch and drops its events
    // These mean something to the registering surface only.
    static constexpr int FLAG_MARKER = 16;
    static constexpr int FLAG_CANCEL_SCREEN_LIMIT = 32;
    static constexpr int FLAG_CANCEL_COMPONENT = 64;
    static constexpr int FLAG_TOUCH_RECT = 128;
    static constexpr int FLAG_TOUCH_F_RECT = 256;
    static constexpr int FLAG_SCROLL_BAR_ADD_MARGIN = 512;
    static constexpr int FLAG_TOUCH_LIGHT = 2048;

    static constexpr float UNBOUNDED = std::numeric_limits<float>::quiet_NaN();

    static Ref<TouchOption> Create(int flag = 0);
    static Ref<TouchOption> Create(Array<int> args, int flag = 0);
    static Ref<TouchOption> Create(std::initializer_list<int> args, int flag = 0);
    // A drag that reports whole steps; 0 leaves an axis without a grid.
    static Ref<TouchOption> Drag(float gridX, float gridY, int flag = 0);
    // A drag that reports the cell under the pointer.
    static Ref<TouchOption> Drag(int x, int y, int w, int h, int xcells, int ycells, int flag = 0);

    Ref<TouchOption> Arg(Array<int> values);
    Ref<TouchOption> Flag(int bits);
    Ref<TouchOption> DenyFlag(int bits);
    Ref<TouchOption> Margin(int left, int right, int top, int bottom);
    Ref<TouchOption> Collision(int bits);
    Ref<TouchOption> ExtendValues(Array<int> values);
    Ref<TouchOption> ExtendValues(int value);
    Ref<TouchOption> Keys(Array<int> values);
    Ref<TouchOption> Keys(int key);
    Ref<TouchOption> OnTouchEvent(OnTouchEventDelegate callback);
    // Binds a controller button; -1 removes the binding.
    Ref<TouchOption> Button(int btn, int x, int y, int anchor, int scale);

    void Init();
    void Dispose();
    bool Check(int bit) const { return (flag & ~denyFlag & bit) != 0; }

    int flag = 0;
    int denyFlag = 0;
    float dragGridW = 0;
    float dragGridH = 0;
    float dragTop = UNBOUNDED;
    float dragBottom = UNBOUNDED;
    float dragLeft = UNBOUNDED;
    float dragRight = UNBOUNDED;
    int collisionBits = 0;
    // Each array is empty when it was not given.
    Array<int> dragCell;  // x, y, w, h, xcells, ycells, and optionally the start and count of merged cells
    Array<int> args;      // for a scroll bar: total rows, visible rows, the kind of the linked value
    Array<int> margin;    // left, right, top, bottom
    Array<int> extendValues;
    Array<int> keys;
    Array<int> button;  // id, x, y, anchor, scale
    // Takes the area's events in place of the surface.
    OnTouchEventDelegate onTouchEvent;

private:
    template <class T>
    Ref<TouchOption> With(T TouchOption::*field, std::type_identity_t<T> value);
};

}  // namespace morvo
