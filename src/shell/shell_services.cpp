// What the folders below the shell reach the application, its canvas, its surfaces and its sounds through.

#include "shell/shell_services.h"

#include "core/app_service.h"
#include "core/text/string_util.h"
#include "graphics/application_service.h"
#include "graphics/canvas_service.h"
#include "graphics/device_service.h"
#include "graphics/sound_service.h"
#include "graphics/surface_service.h"
#include "platform/dialog_service.h"
#include "platform/morvo_plugin.h"
#include "shell/action_replay.h"
#include "shell/application_manager.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"
#include "shell/input/joystick.h"
#include "shell/input/steam_input_manager.h"
#include "shell/sound/sound_ogg.h"
#include "shell/touch/surface_base.h"
#include "shell/touch/surface_manager_base.h"
#include "shell/touch/touch_option.h"
#include "text/message_service.h"

namespace morvo {
namespace {

class ShellAppService final : public AppService {
public:
    void RunOnUiThread(const std::function<void()>& task) override { IApplication::RunOnUiThread(task); }
    bool IsRootApplication() override { return ApplicationManager::IsRootApplication(); }
    std::optional<String> GetAppProperty(const String& key) override { return IApplication::GetProperty(key); }

    std::optional<String> GetDataPath() override {
        const Ptr<IApplication> app = IApplication::GetCurrentApp();
        // A missing application and an empty path give the same answer, so a path that is given is
        // not empty.
        if (!app || app->GetDataPath().empty()) return std::nullopt;
        return app->GetDataPath();
    }

    bool IsReplayRequested() override { return ActionReplay::GetMode() != ActionReplay::Modes::None; }
    bool IsReplayRunning() override { return ActionReplay::mode_ != ActionReplay::Modes::None; }

    bool AskYesNo(const String& title, const String& question) override {
        // Only the yes button is a yes; whatever else Show returns counts as no.
        return Dialog(Dialog::DIALOG_YESNO, title, question).Show() == Dialog::BUTTON_YES;
    }
};

// The questions about scale and termination answer without an application. Permission, advertising
// id and text input go through GetInstance with no test here, so a caller that is not sure asks
// IsRunning first.
class ShellApplicationService final : public ApplicationService {
public:
    bool IsRunning() override { return IApplication::GetCurrentApp() != nullptr; }

    float GetScaleRatio() override {
        const Ptr<IApplication> app = IApplication::GetCurrentApp();
        // 100 also serves while there is no application, here and in the next function, so neither
        // ratio is zero then.
        return app ? app->GetScaleRatio() : 100.0f;
    }

    float GetResolutionScaleRatio() override {
        const Ptr<IApplication> app = IApplication::GetCurrentApp();
        return app ? app->GetResolutionScaleRatio() : 100.0f;
    }

    bool IsScreenLimited() override { return IApplication::screenLimit_; }
    int GetTotalFrames() override { return IApplication::TotalFrames(); }
    bool IsRendering() override { return IApplication::IsRendering(); }
    bool IsCommonFramesUpdate() override { return IApplication::commonFramesUpdate_; }
    bool IsUiThread() override { return IApplication::CheckUiThread(); }

    bool Wait(const std::function<bool()>& condition, std::int64_t interval, std::int64_t timeout) override {
        return IApplication::Wait(condition, interval, timeout);
    }

    void Sleep(int ms) override { IApplication::Sleep(ms); }
    void Deactivate() override { IApplication::Deactivate(); }

    bool IsTerminating() override {
        const Ptr<IApplication> app = IApplication::GetCurrentApp();
        // No application is not the same as a terminating one: the answer is then false, and
        // IsRunning tells the two apart.
        return app && app->IsTermination();
    }

    void RequestPermission(const String& name, bool reboot) override {
        IApplication::GetInstance().RequestPermission(name, std::nullopt, reboot, nullptr);
    }

    String GetAdvertisingId() override { return IApplication::GetInstance().GetAdvertisingId(); }

    // Gives no result of its own: the outcome is read through the three functions below, so a
    // caller has to ask IsGuiInputEnded before it takes the result and the text.
    void StartGuiInput(const String& title, const String& text, int mode, const String& positive,
                       const String& negative) override {
        IApplication::GetInstance().StartGUI_Input(title, text, mode, positive, negative);
    }

    bool IsGuiInputEnded() override { return IApplication::GetInstance().IsEndGUI(); }
    int GetGuiInputResult() override { return IApplication::GetInstance().GetGUI_Result(); }
    String GetGuiInputText() override { return IApplication::GetInstance().GetGUI_InputText(); }
};

class ShellDeviceService final : public DeviceService {
public:
    void ShowToast(const String& text) override { MorvoPlugin::ShowToast(text); }

    Ref<Image> MakeFontTexture(const String& text, int color, int size, int outlineWidth, int outlineQuality) override {
        return MorvoPlugin::MakeFontTextureBold(text, color, size, outlineWidth, outlineQuality);
    }

    // Takes no outline, while MakeFontTexture does, so the size given here cannot depend on the
    // outline's width.
    SizeF GetFontTextureSize(const String& text, int size) override {
        return MorvoPlugin::GetFontTextureSize(text, size);
    }

    bool IsWeakDrawDevice() override { return MorvoPlugin::IsWeakDrawDevice(); }
};

// Each reads the canvas of the moment, and gives the plain answer while there is none, so that a canvas torn down
// leaves nothing behind.
class ShellCanvasService final : public CanvasService {
public:
    // Ask gets the canvas's getter and the service's one of the same name. The compiler checks
    // only that their types agree: GetWidth paired with GetHeight would compile and give the wrong
    // value without a canvas.
    int GetWidth() override { return Ask(&Canvas::GetWidth, &CanvasService::GetWidth); }
    int GetHeight() override { return Ask(&Canvas::GetHeight, &CanvasService::GetHeight); }

    int GetDesktopAreaHeight() override {
        // The height comes from the plugin, but the canvas still decides whether it is asked. Ask
        // cannot be used, as it calls a getter on the canvas object; HasController and OpenBrowser
        // are written out for the same reason.
        return Canvas::GetInstance(false) ? MorvoPlugin::GetSteamScreenSize().Height : Plain().GetDesktopAreaHeight();
    }

    int GetBackColor() override { return Ask(&Canvas::GetBackColor, &CanvasService::GetBackColor); }
    int GetJoystickKeyOK() override { return Ask(&Canvas::GetJoystickKeyOK, &CanvasService::GetJoystickKeyOK); }

    int GetJoystickKeyCancel() override {
        return Ask(&Canvas::GetJoystickKeyCancel, &CanvasService::GetJoystickKeyCancel);
    }

    int GetJoystickButtonType() override {
        return Ask(&Canvas::GetJoystickButtonType, &CanvasService::GetJoystickButtonType);
    }

    bool HasController() override {
        return Canvas::GetInstance(false) ? SteamInputManager::HasController() : Plain().HasController();
    }

    PaintTarget& GetPaintTarget() override {
        const Ptr<Canvas> canvas = Canvas::GetInstance(false);
        // The reference is good for the moment only: the canvas behind it may be torn down, and
        // the next call then gives the null service's target. Ask again rather than keep it.
        return canvas ? static_cast<PaintTarget&>(*canvas) : Plain().GetPaintTarget();
    }

    bool OpenBrowser(const String& url) override {
        return Canvas::GetInstance(false) ? Canvas::OpenBrowser(url) : Plain().OpenBrowser(url);
    }

    Ptr<ScreenRegion> GetFirstSurface() override {
        const Ptr<Canvas> canvas = Canvas::GetInstance(false);
        return canvas ? canvas->GetFirstSurface() : nullptr;
    }

    void RemoveBanner() override {
        if (const Ptr<Canvas> canvas = Canvas::GetInstance(false)) canvas->RemoveAdMobView();
    }

private:
    // Made at the first use and alive until the program ends, so callers may be handed a reference
    // to it.
    static CanvasService& Plain() {
        static NullCanvasService plain;
        return plain;
    }

    template <class Answer>
    static Answer Ask(Answer (Canvas::*ask)() const, Answer (CanvasService::*plain)()) {
        // With false the answer may be null, which picks the branch below. `plain` points to a
        // virtual function, so the call is resolved on the NullCanvasService object although the
        // pointer names CanvasService.
        const Ptr<Canvas> canvas = Canvas::GetInstance(false);
        return canvas ? ((*canvas).*ask)() : (Plain().*plain)();
    }
};

// Each reads the surface being drawn, and fails as a null reference does while none is.
class ShellSurfaceService final : public SurfaceService {
public:
    Size GetGameSize() override {
        SurfaceBase& surface = *SurfaceManagerBase::GetCurrentSurface();
        return Size(surface.GetGameWidth(), surface.GetGameHeight());
    }

    bool IsTouched(int id, int value) override {
        return SurfaceManagerBase::GetCurrentSurface()->CheckTouch(id, value);
    }

    void AddTapArea(int id, const Rect& area, int value, std::function<void()> onTap) override {
        SurfaceBase& surface = *SurfaceManagerBase::GetCurrentSurface();
        // The handler outlives this call, so it owns `onTap` by move; a reference to the parameter
        // would dangle by the time of the touch.
        const auto tap = [onTap = std::move(onTap)](const TouchEvent& event) {
            // Only the release runs `onTap`; other touch events reach the handler and are ignored.
            if (event.type == TouchEvent::TYPE_UP) onTap();
        };
        surface.AddTouchComponent(id, area.X, area.Y, area.Width, area.Height, value,
                                  TouchOption::Create(TouchOption::FLAG_SAME_ID)->OnTouchEvent(tap));
    }
};

// A pack loads its sounds while an application runs.
class ShellSoundService final : public SoundService {
public:
    Ref<PackSound> Load(const String& file) override {
        // Null without an application, so the caller must test. Otherwise the sound is a SoundOGG,
        // which its Load sets up as an effect that plays once; being a SoundBase, it can be cast
        // back by SoundBase::Of.
        return IApplication::GetCurrentApp() ? SoundOGG::Load(file) : nullptr;
    }
};

// The texts' messages to the player are the shell's dialogs, and their wording follows the shell's input.
class ShellMessageService final : public MessageService {
public:
    void ShowMessage(const String& title, const String& text, bool error) override {
        Dialog(error ? Dialog::DIALOG_ERROR : Dialog::DIALOG_INFO, title, text).Show();
    }

    bool IsControllerShown() override { return Joystick::IsShown(); }
};

// The message boxes of the transport and the device's services are the application's own, which may be forms.
class ShellDialogService final : public DialogService {
public:
    int ShowDialog(int type, const String& title, const String& text, const String& buttons) override {
        Dialog dialog(type, title, text);
        // An empty string keeps the buttons of the dialog's type. "Retry,Quit" gives two labels,
        // so a label cannot contain a comma itself.
        if (!buttons.empty()) dialog.SetButtons(StringUtil::Split(buttons, u","));
        return dialog.Show();
    }
};

}  // namespace

// The services are local statics, made by the first call and alive until the program ends, so the
// registered pointers stay valid after the return. A second call registers the same objects again.
void RegisterShellServices() {
    static ShellAppService app;
    static ShellApplicationService application;
    static ShellDeviceService device;
    static ShellCanvasService canvas;
    static ShellSurfaceService surface;
    static ShellSoundService sound;
    static ShellMessageService messages;
    static ShellDialogService dialogs;
    AppService::Register(&app);
    ApplicationService::Register(&application);
    DeviceService::Register(&device);
    CanvasService::Register(&canvas);
    SurfaceService::Register(&surface);
    SoundService::Register(&sound);
    MessageService::Register(&messages);
    DialogService::Register(&dialogs);
}

// Takes back what RegisterShellServices set, service by service; one added there needs its line
// here too, or the lower folders go on calling the shell. The objects stay, so they can be
// registered again.
void WithdrawShellServices() {
    AppService::Register(nullptr);
    ApplicationService::Register(nullptr);
    DeviceService::Register(nullptr);
    CanvasService::Register(nullptr);
    SurfaceService::Register(nullptr);
    SoundService::Register(nullptr);
    MessageService::Register(nullptr);
    DialogService::Register(nullptr);
}

}  // namespace morvo
