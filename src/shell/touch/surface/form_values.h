#pragma once

#include "shell/touch/touch_component.h"

// An area's touch values belong to the UI component that drew it, if that answers for them, else to the top screen.

namespace morvo {

constexpr int KindOf(int touchValue) { return touchValue & ~0xFFFF; }

int ReadTouchValue(const TouchComponent& area, int kind);
void WriteTouchValue(const TouchComponent& area, int kind, int value);

}  // namespace morvo
