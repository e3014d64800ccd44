#pragma once

#include "forms/form_base.h"
#include "forms/form_manager_base.h"
#include "graphics/app_hooks.h"

// The form stack as the shell sees it: there may be none.

namespace morvo {

inline Ref<FormBase> TopFormOrNull() {
    return FormManagerBase::instance_ ? FormManagerBase::instance_->GetTopForm() : nullptr;
}

// From the bottom up.
inline Array<Ref<FormBase>> AllForms() {
    Array<Ref<FormBase>> forms;
    const Ptr<FormManagerBase> stack = FormManagerBase::instance_;
    for (int i = 0; stack && i < stack->GetFormsNum(); i++) forms.Add(stack->GetForm(i));
    return forms;
}

inline bool IsCapturingScreen() { return AppHooks::Get().isCapturingScreen(); }

}  // namespace morvo
