// The stack of screens as the folders below it see it, and the registration of every folder's services.

#include "forms/framework_services.h"

#include "forms/form_manager_base.h"
#include "forms/screens/dialog_form.h"
#include "forms/screens/graphics_font_form.h"
#include "forms/screens/language_select_form.h"
#include "forms/screens/review_form.h"
#include "graphics/screen_service.h"
#include "online/online_services.h"
#include "platform/platform_services.h"
#include "shell/app_event.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/shell_services.h"
#include "shell/touch/surface_manager_base.h"
#include "text/text_screens.h"
#include "text/text_services.h"

namespace morvo {
namespace {

constexpr int REVIEW_TOUCH_COMMAND = 2;  // what a touch on the review request's panel sends

// Each reads the current manager, so that none is left behind.
class FormsScreenService final : public ScreenService {
public:
    // Tells of asynchronous changes, the ones that IsFormChanging knows; a plain Push or Pop
    // leaves it false, and so does the lack of a manager.
    bool IsChangingScreens() override {
        return FormManagerBase::instance_ && FormManagerBase::instance_->IsFormChanging();
    }

    bool IsMainWindowOnTop() override {
        // GetTopForm is null on an empty stack, so the answer is false there, as it is without a
        // manager.
        const Ref<FormBase> top = FormManagerBase::instance_ ? FormManagerBase::instance_->GetTopForm() : nullptr;
        return top && top->CheckMainWindow();
    }

    bool IsCapturingScreen() override { return FormManagerBase::instance_ && FormManagerBase::instance_->capturing_; }

    // Uses a static overload that comes from ScreenStack, so it needs no manager at this point,
    // whereas RemoveAllScreens goes through GetInstance and does.
    void AnnounceBrowser(const String& url) override { FormManagerBase::ProcessEvent(AppEventType::Browser, {url}); }
    void RemoveAllScreens() override { FormManagerBase::GetInstance().RemoveAllForms(); }

    void SetAutoCancelJoystick(int buttonFrame) override {
        if (!FormManagerBase::instance_) return;
        // The current form is the one whose operation is running, so a glyph shown while a lower
        // form draws hides the key of that form and not of the top one.
        if (const Ref<FormBase> form = FormManagerBase::instance_->GetCurrentForm())
            form->SetAutoCancelJoystick(buttonFrame);
    }

    void ShowReviewRequest(bool fadeIn) override {
        const Ptr<SurfaceBase> surface = Canvas::GetInstance().GetFirstSurface();
        const auto form = MakeRef<ReviewForm>(surface->GetGameWidth(), surface->GetGameHeight(), REVIEW_TOUCH_COMMAND);
        // Set before the push, so the form is never on the stack with another value; without
        // fadeIn it keeps the one it was made with.
        if (fadeIn) form->fadeFrame_ = 0;
        FormManagerBase::GetInstance().Push(form);
    }

    // The dialog is taken from the top of the stack right after Start, before another push can
    // cover it. The returned function holds a Ref, so the mode can still be read once the form has
    // left the stack. It gives true from MODE_INIT on and false from MODE_FINISH.
    std::function<bool()> ShowNotice(const String& title, const String& message, const String& button) override {
        DialogForm::Start(Dialog::DIALOG_INFO, title, message, button);
        const Ref<FormBase> dialog = FormManagerBase::GetInstance().GetTopForm();
        return [dialog] { return dialog->GetProcessMode() != FormBase::MODE_FINISH; };
    }

    void CaptureForSharing(const Array<String>& sizes, std::function<void(const Array<String>&)> done) override {
        // There is a current surface only while one is drawn.
        const Ptr<SurfaceBase> current = SurfaceManagerBase::GetCurrentSurface();
        SurfaceBase& surface = current ? *current : *Canvas::GetInstance().GetSurfaceManager()->GetFirstSurface();
        FormManagerBase::GetInstance().Capture(surface, sizes, std::move(done), false, true);
    }
};

// The screens that the language layer opens: the editor's graphics font tool and the drawn language chooser.
class FormsTextScreens final : public TextScreens {
public:
    void ShowGraphicsFontTool() override {
        FormManagerBase& forms = FormManagerBase::GetInstance();
        // Looks at the top form alone: a tool that lies under another form does not stop a second
        // one.
        if (!RefCast<GraphicsFontForm>(forms.GetTopForm())) forms.Push(MakeRef<GraphicsFontForm>());
    }

    Ref<LanguageChooser> ShowLanguageChooser(const Array<String>& languages, int index) override {
        const auto chooser = MakeRef<LanguageSelectForm>(languages, index);
        FormManagerBase::GetInstance().Push(chooser);
        // Init runs in the next pass, so the caller gets a chooser that is still in MODE_INIT.
        return chooser;
    }
};

void RegisterFormsServices() {
    // Static, since the registry is given bare pointers: the objects must outlive this call, and a
    // second registration uses the same ones.
    static FormsScreenService screens;
    static FormsTextScreens textScreens;
    ScreenService::Register(&screens);
    TextScreens::Register(&textScreens);
}

void WithdrawFormsServices() {
    ScreenService::Register(nullptr);
    TextScreens::Register(nullptr);
}

}  // namespace

void RegisterFrameworkServices() {
    RegisterTextServices();
    RegisterPlatformServices();
    RegisterShellServices();
    RegisterOnlineServices();
    RegisterFormsServices();
}

// Runs in the reverse order of the registration, so the services of an upper folder go while those
// registered before them are still there.
void WithdrawFrameworkServices() {
    WithdrawFormsServices();
    WithdrawOnlineServices();
    WithdrawShellServices();
    WithdrawPlatformServices();
    WithdrawTextServices();
}

}  // namespace morvo
