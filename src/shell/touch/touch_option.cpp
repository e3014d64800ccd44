#include "shell/touch/touch_option.h"

namespace morvo {

Ref<TouchOption> TouchOption::Create(int flag) { return MakeRef<TouchOption>()->Flag(flag); }

Ref<TouchOption> TouchOption::Create(Array<int> args, int flag) { return Create(flag)->Arg(std::move(args)); }

Ref<TouchOption> TouchOption::Create(std::initializer_list<int> args, int flag) { return Create(flag)->Arg(args); }

Ref<TouchOption> TouchOption::Drag(float gridX, float gridY, int flag) {
    Ref<TouchOption> option = Create(flag);
    option->dragGridW = gridX;
    option->dragGridH = gridY;
    return option;
}

Ref<TouchOption> TouchOption::Drag(int x, int y, int w, int h, int xcells, int ycells, int flag) {
    return Create(flag)->With(&TouchOption::dragCell, {x, y, w, h, xcells, ycells});
}

template <class T>
Ref<TouchOption> TouchOption::With(T TouchOption::*field, std::type_identity_t<T> value) {
    this->*field = std::move(value);
    return shared_from_this();
}

Ref<TouchOption> TouchOption::Arg(Array<int> values) { return With(&TouchOption::args, std::move(values)); }

Ref<TouchOption> TouchOption::Flag(int bits) { return With(&TouchOption::flag, bits); }

Ref<TouchOption> TouchOption::DenyFlag(int bits) { return With(&TouchOption::denyFlag, bits); }

Ref<TouchOption> TouchOption::Margin(int left, int right, int top, int bottom) {
    return With(&TouchOption::margin, {left, right, top, bottom});
}

Ref<TouchOption> TouchOption::Collision(int bits) { return With(&TouchOption::collisionBits, collisionBits | bits); }

Ref<TouchOption> TouchOption::ExtendValues(Array<int> values) {
    return With(&TouchOption::extendValues, std::move(values));
}

Ref<TouchOption> TouchOption::ExtendValues(int value) { return ExtendValues(Array<int>{value}); }

Ref<TouchOption> TouchOption::Keys(Array<int> values) { return With(&TouchOption::keys, std::move(values)); }

Ref<TouchOption> TouchOption::Keys(int key) { return Keys(Array<int>{key}); }

Ref<TouchOption> TouchOption::OnTouchEvent(OnTouchEventDelegate callback) {
    return With(&TouchOption::onTouchEvent, std::move(callback));
}

Ref<TouchOption> TouchOption::Button(int btn, int x, int y, int anchor, int scale) {
    return With(&TouchOption::button, btn == -1 ? Array<int>() : Array<int>{btn, x, y, anchor, scale});
}

void TouchOption::Init() { *this = TouchOption(); }

void TouchOption::Dispose() {
    dragCell = args = margin = button = {};
    dragTop = dragBottom = dragLeft = dragRight = UNBOUNDED;
    onTouchEvent = nullptr;
}

}  // namespace morvo
