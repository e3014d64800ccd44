#pragma once

#include "core/base.h"
#include "shell/screen_stack.h"

// The screens as the shell sees them: there may be no stack of them.

namespace morvo {

inline Ref<StackedScreen> TopFormOrNull() {
    const Ptr<ScreenStack> stack = ScreenStack::Current();
    return stack ? stack->GetTopScreen() : nullptr;
}

// From the bottom up.
inline Array<Ref<StackedScreen>> AllForms() {
    const Ptr<ScreenStack> stack = ScreenStack::Current();
    return stack ? stack->GetScreens() : Array<Ref<StackedScreen>>();
}

inline bool IsCapturingScreen() {
    const Ptr<ScreenStack> stack = ScreenStack::Current();
    return stack && stack->IsCapturing();
}

}  // namespace morvo
