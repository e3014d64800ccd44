#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <typeinfo>

#include "core/base.h"
#include "shell/screen.h"
#include "shell/touch/touch_value.h"

namespace morvo {

class AppEvent;
class FormManagerBase;
class Graphics;
class UIComponent;

// The framework's own screens; every other id belongs to the game.
inline constexpr int FORMID_CONTROLLER = 200;
inline constexpr int FORMID_LANGUAGESELECT = 201;
inline constexpr int FORMID_GAMEOVER = 202;
inline constexpr int FORMID_DIALOG = 203;
inline constexpr int FORMID_SPLASH = 204;
inline constexpr int FORMID_TROPHY = 205;
inline constexpr int FORMID_SOCIAL = 206;
inline constexpr int FORMID_TROPHY_MANAGER = 207;
inline constexpr int FORMID_GRAPHICS_FONT = 208;
inline constexpr int FORMID_ACCOUNT_DELETE = 209;
inline constexpr int FORMID_REVIEW = 210;

// Where a form stands in its life on the stack.
struct FormModes {
    static constexpr int MODE_INIT = 0;       // pushed, waiting for a successful Init
    static constexpr int MODE_PREUPDATE = 1;  // ready for the next frame's input and update
    static constexpr int MODE_UPDATE = 2;     // being updated in this frame
    static constexpr int MODE_DRAW = 3;       // updated, waiting to be drawn
    static constexpr int MODE_FINISH = 4;     // removed, waiting for a successful Finish
};

enum class ComponentDisplayMode { Form, Float, Manual };

// One screen on the form stack. Forms are always made with MakeRef.
class FormBase : public StackedScreen, public FormModes, public std::enable_shared_from_this<FormBase> {
public:
    static constexpr int JOYIDX_A = 0;
    static constexpr int JOYIDX_B = 1;
    static constexpr int JOYIDX_X = 2;
    static constexpr int JOYIDX_Y = 3;
    static constexpr int JOYIDX_END = 4;

    explicit FormBase(int id);
    FormBase(const FormBase&) = delete;
    FormBase& operator=(const FormBase&) = delete;
    ~FormBase() override;

    // Life cycle, called by the stack. False from Init, Finish or Resume asks for another call in a later pass; false
    // from Update asks for another update before the frame ends.

    virtual bool Init() { return true; }
    virtual void Draw(Graphics&) {}
    virtual bool Update() { return true; }
    virtual bool Resume() { return true; }
    virtual void Suspend() {}
    virtual bool Finish() { return true; }
    virtual void RefreshSoftLabel() {}

    // Input. True from the two Process operations keeps the event from the forms below.

    int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
    void SetTouchValue(int /*type*/, int /*value*/) override {}
    int DoGetTouchValue(int type, int index) override { return GetTouchValue(type, index); }
    void DoSetTouchValue(int type, int value) override { SetTouchValue(type, value); }
    virtual bool ProcessEvent(const AppEvent&) { return false; }
    virtual bool ProcessBackKey() { return !CheckMainWindow(); }

    // How the form shares the screen

    // A main window is drawn in every paint, also under other forms.
    bool CheckMainWindow() override;
    virtual bool IsFilledScreen() { return CheckMainWindow(); }
    virtual bool IsShowLowerForm() { return false; }

    // Identity and state

    int GetId() const { return id_; }
    int GetProcessMode() const { return formProcMode_; }
    void SetProcessMode(int mode) { formProcMode_ = mode; }
    bool IsAlive() const override { return formProcMode_ != MODE_INIT && formProcMode_ != MODE_FINISH; }
    bool CheckUsable() const override;
    // The full name of the form's class, for logs.
    String ToString() const override;
    // The form editor's windows say yes to the second question; the first asks it only while the editor is in use.
    bool IsSubFormEx() const override;
    virtual bool IsFormEditorWindow() const { return false; }

    // The Ref that holds this form.
    template <class T = FormBase>
    Ref<T> Self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    // The stack

    // Puts `form` directly above this one, so of two forms pushed in one update the first is seen first. From Init,
    // from Finish and after Pop it goes on top.
    bool Push(const Ref<FormBase>& form);
    bool Pop();

    // Ignored unless the form is on the stack and not finishing.
    void SetSoftLabel(const std::optional<String>& left, const std::optional<String>& right,
                      const std::optional<String>& soft3 = {}, const std::optional<String>& soft4 = {});
    const std::optional<String>& GetLeftSoftLabel() const override { return leftSoftLabel_; }
    const std::optional<String>& GetRightSoftLabel() const override { return rightSoftLabel_; }
    const std::optional<String>& GetSoftLabel3() const { return softLabel3_; }
    const std::optional<String>& GetSoftLabel4() const { return softLabel4_; }

    // Rates are per second; an `updateFrameRate` of -1 follows `frameRate`.
    void SetFrameRate(int frameRate, int updateFrameRate, bool frameSkip);
    void SetFrameRate(bool frameSkip) { frameSkip_ = frameSkip; }

    // The host key that a controller's face button (JOYIDX_*) stands for on this form; 0 for none.
    int GetJoystickKeycode(int index) const;
    void SetJoystickKeycode(int index, int keycode);
    // A glyph of this button was shown, so its default key is hidden for the next few frames.
    void SetAutoCancelJoystick(int button) override;

    // UI components. Lookups find this form's components first, then the floating ones of the other forms.

    const Array<Ref<UIComponent>>& GetComponents() const { return components_; }
    Array<Ref<ScreenWidget>> GetWidgets() const override;
    Ref<UIComponent> AddComponent(const Ref<UIComponent>& component, ComponentDisplayMode mode, int layer);
    Ref<UIComponent> AddComponent(const Ref<UIComponent>& component);
    void RemoveComponent(const Ref<UIComponent>& component);
    void UpdateComponents();
    void DrawComponents(Graphics& g);
    void DrawComponents(Graphics& g, int layer) { DrawComponents(g, layer, layer); }
    void DrawComponents(Graphics& g, int beginLayer, int lastLayer);

    Ref<UIComponent> GetComponent(const String& name) const;
    // By exact class.
    Ref<UIComponent> GetComponent(const std::type_info& type, const std::optional<String>& name = {}) const;
    Array<Ref<UIComponent>> GetComponents(const std::type_info& type) const;
    // By class or base class.
    template <class T>
    Ref<T> GetComponent(const std::optional<String>& name = {}) const {
        const auto found = GetComponents<T>(name);
        return found.IsEmpty() ? Ref<T>() : found[0];
    }
    template <class T>
    Array<Ref<T>> GetComponents(const std::optional<String>& name = {}) const {
        Array<Ref<T>> found;
        for (const auto& component : FindComponents(name)) {
            if (auto match = RefCast<T>(component)) found.Add(match);
        }
        return found;
    }

    const int id_;
    std::optional<String> leftSoftLabel_ = String();
    std::optional<String> rightSoftLabel_ = String();
    std::optional<String> softLabel3_;
    std::optional<String> softLabel4_;
    std::atomic<int> formProcMode_ = MODE_INIT;
    Ptr<FormManagerBase> formManager_;  // null until the form is pushed
    int continuousUpdate_ = 0;          // update passes in a row with this form on top
    int frameRate_ = -1;                // -1: the manager's rate
    int updateFrameRate_ = -1;          // -1: one update a frame
    bool frameSkip_ = false;            // the updates catch up with real time
    bool updated_ = false;
    Array<Ref<UIComponent>> components_;

private:
    struct JoystickButton {
        int keycode = 0;
        int cancelFrame = 0;
        bool assigned = false;
    };

    Array<Ref<UIComponent>> FindComponents(const std::optional<String>& name) const;

    FixedArray<JoystickButton, JOYIDX_END> joystickButtons_;
};

}  // namespace morvo
