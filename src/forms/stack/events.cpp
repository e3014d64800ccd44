// Application events, the back key and the question whether to quit.

#include <algorithm>

#include "core/config.h"
#include "forms/form_manager_base.h"
#include "platform/social/web_box.h"
#include "shell/app_event.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"
#include "text/language.h"

namespace morvo {
namespace {

// The question says what quitting would lose, as it stands at the moment of asking.
Dialog MakeExitQuestion() {
    const Ptr<IApplication> app = IApplication::GetCurrentApp();
    const std::optional<String> lost = app ? app->DescribeUnsavedPlay() : std::nullopt;
    if (!lost) return {Dialog::DIALOG_YESNO, u"確認", u"ゲームを終了します"};
    const String question = Language::TranslateText(u"ゲームを終了します");
    return {Dialog::DIALOG_YESNO, u"確認", Concat(Language::DO_NOT_TRANSLATE, question, u"\n\n", *lost)};
}

// Asks the live forms from the top down, until one says that it took the event.
template <class Offer>
bool OfferFromTop(const Array<Ref<FormBase>>& forms, Offer offer) {
    return std::any_of(forms.rbegin(), forms.rend(),
                       [&](const Ref<FormBase>& form) { return form->IsAlive() && offer(*form); });
}

}  // namespace

void FormManagerBase::ProcessEvent(const AppEvent& evt) {
    // Confirming the exit sends this event, and so does quitting.
    if (evt.Type == AppEventType::Exit && std::exchange(notifiedExitEvent_, true)) return;
    OnProcessEvent(evt);
    OfferFromTop(Snapshot(), [&](FormBase& form) { return form.ProcessEvent(evt); });
}

void FormManagerBase::ProcessBackKey(bool terminate) {
    if (WebBox::formsBackKey_ && WebBox::formsBackKey_()) return;
    const bool taken = OfferFromTop(Snapshot(), [](FormBase& form) { return form.ProcessBackKey(); });
    if (!taken && terminate) ShowTerminationDialog();
}

void FormManagerBase::ShowTerminationDialog() {
    Deactivate();
    showTerminationDialog_ = true;
    terminationDialogWaited_ = false;
}

bool FormManagerBase::DoTerminationDialog() { return MakeExitQuestion().ShowSelection() == Dialog::BUTTON_YES; }

// False when the player said no, and the frame goes on.
bool FormManagerBase::ConfirmExit() {
    if (Config::GUI_DIALOG) {
        MakeExitQuestion().Show([this](int answer) {
            if (answer == Dialog::BUTTON_YES) Terminate();
        });
        return true;
    }
    if (!DoTerminationDialog()) return false;
    Terminate();
    return true;
}

// The application ends once the forms have finished and the stack is empty.
void FormManagerBase::Terminate() {
    ProcessEvent(AppEvent(AppEventType::Exit));
    termination_ = true;
    RemoveAllForms();
}

}  // namespace morvo
