// FormManagerBase: the stack as the shell sees it, and the framework's own screens that the shell opens.

#include "forms/form_manager_base.h"
#include "forms/screens/dialog_form.h"
#include "forms/screens/gameover_form.h"
#include "forms/screens/trophy_management_form.h"
#include "shell/failure.h"

namespace morvo {

Array<Ref<StackedScreen>> FormManagerBase::GetScreens() const {
    Array<Ref<StackedScreen>> screens;
    for (const Ref<FormBase>& form : Snapshot()) screens.Add(form);
    return screens;
}

// From the top down. A form that fails does not keep the others from hearing of it.
void FormManagerBase::TellScreens(bool resume) {
    const Array<Ref<FormBase>> forms = Snapshot();
    const CallMethodType method = resume ? CallMethodType::Resume : CallMethodType::Suspend;
    for (int i = forms.Size() - 1; i >= 0; i--) Attempt([&] { DoMethod(*forms[i], method); });
}

void FormManagerBase::ShowDialog(int type, const String& title, const String& message,
                                 const std::optional<String>& buttons) {
    Push(MakeRef<DialogForm>(type, title, message, buttons));
}

void FormManagerBase::ShowGameOver() { Push(MakeRef<GameoverForm>()); }

void FormManagerBase::ShowTrophyManagement() { Push(MakeRef<TrophyManagementForm>()); }

}  // namespace morvo
