/*
 * Passes an event to the running application's stack and drops it when there is no application or
 * no stack.
 */
#include "shell/screen_stack.h"

#include "shell/app_event.h"
#include "shell/iapplication.h"

namespace morvo {

void ScreenStack::ProcessEvent(AppEventType type, const Array<String>& args) {
    const Ptr<IApplication> app = IApplication::GetCurrentApp();
    if (const Ptr<ScreenStack> stack = app ? app->GetFormManager() : nullptr) stack->ProcessEvent(AppEvent(type, args));
}

}  // namespace morvo
