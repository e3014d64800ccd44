/*
 * Passes values such as scroll positions between touch areas and screens; an area's owner is held
 * weakly and may be gone by then.
 */
#include "shell/touch/surface/form_values.h"

#include "shell/forms_access.h"

namespace morvo {

int ReadTouchValue(const TouchComponent& area, int kind) {
    if (const Ref<ScreenWidget> owner = area.component.lock()) {
        const TouchValue answer = owner->DoGetTouchValue(kind, 0);
        // Active decides, not the number, so a widget's own 0 is kept.
        if (answer.Active) return answer.Value;
    }
    const Ref<StackedScreen> form = TopFormOrNull();
    return form ? form->DoGetTouchValue(kind, 0) : 0;
}

void WriteTouchValue(const TouchComponent& area, int kind, int value) {
    const Ref<ScreenWidget> owner = area.component.lock();
    if (owner && owner->DoSetTouchValue(kind, value)) return;
    // Without a form the write is dropped, as a read then gives 0.
    if (const Ref<StackedScreen> form = TopFormOrNull()) form->DoSetTouchValue(kind, value);
}

}  // namespace morvo
