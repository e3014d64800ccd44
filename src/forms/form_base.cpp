/*
 * Keeps a form's soft labels, frame rates and joystick key codes, and the list of components it
 * updates, draws and searches. Moves between forms are handed to the form manager, and without one
 * they do nothing. A component gets its mode, layer and link to the form before its hooks run.
 * Lookups by name or type go through FindComponents, which also reaches the floating components of
 * the manager's other forms.
 */
#include "forms/form_base.h"

#include <limits>
#include <tuple>

#include "core/base/type_name.h"
#include "core/config.h"
#include "forms/form_manager_base.h"
#include "forms/widgets/ui_component.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/input/joystick.h"

namespace morvo {
namespace {

// Host key codes for A, B, X and Y: keypad Enter, Backspace, M, keypad Enter.
constexpr FixedArray DEFAULT_JOYSTICK_KEYCODES{271, 8, 109, 271};
constexpr int AUTO_CANCEL_FRAMES = 5;

}  // namespace

FormBase::FormBase(int id) : id_(id) {
    // The defaults bypass SetJoystickKeycode, which would mark each button as assigned and so
    // exempt it from auto-cancelling.
    for (int i = 0; i < JOYIDX_END; i++) joystickButtons_[i].keycode = DEFAULT_JOYSTICK_KEYCODES[i];
}

FormBase::~FormBase() = default;

bool FormBase::CheckMainWindow() { return !Config::FRAMEWORK; }

bool FormBase::CheckUsable() const { return formManager_ && formManager_->CheckUsable(*this); }

// The dynamic type is named, so a derived form gives its own name.
String FormBase::ToString() const { return FullNameOf(typeid(*this)); }

bool FormBase::IsSubFormEx() const { return Config::USE_FORMEDITOR && IsFormEditorWindow(); }

// True comes back even when there is no manager to take the form.
bool FormBase::Push(const Ref<FormBase>& form) {
    if (formManager_) formManager_->Push(this, form);
    return true;
}

bool FormBase::Pop() {
    if (formManager_) formManager_->Pop(this);
    return true;
}

void FormBase::SetSoftLabel(const std::optional<String>& left, const std::optional<String>& right,
                            const std::optional<String>& soft3, const std::optional<String>& soft4) {
    // On a form that is not usable the call is dropped whole: the labels are not even stored for
    // later.
    if (!CheckUsable()) return;
    // Copied first, since callers pass this form's own labels back in.
    std::tie(leftSoftLabel_, rightSoftLabel_, softLabel3_, softLabel4_) = std::tuple(left, right, soft3, soft4);
    // The members are passed, not the parameters, which may refer to members that were just
    // overwritten.
    Canvas::GetInstance().SetSoftLabel(leftSoftLabel_, rightSoftLabel_, softLabel3_, softLabel4_);
}

void FormBase::SetFrameRate(int frameRate, int updateFrameRate, bool frameSkip) {
    frameRate_ = frameRate;
    // An update rate of -1 follows the frame rate: 30 and -1 give 30 for both.
    updateFrameRate_ = updateFrameRate == -1 ? frameRate : updateFrameRate;
    frameSkip_ = frameSkip;
}

int FormBase::GetJoystickKeycode(int index) const {
    const JoystickButton& button = joystickButtons_[index];
    // A cancel at frame 100 makes the button read 0 through frame 104; at 105 the difference is 5
    // and the key code is back.
    const bool isCancelled = Joystick::AutoDisplayAssign && !button.assigned &&
                             IApplication::TotalFrames() - button.cancelFrame < AUTO_CANCEL_FRAMES;
    return isCancelled ? 0 : button.keycode;
}

void FormBase::SetJoystickKeycode(int index, int keycode) {
    joystickButtons_[index].keycode = keycode;
    // An assigned button ignores auto-cancelling, even a cancel that is still running.
    joystickButtons_[index].assigned = true;
}

void FormBase::SetAutoCancelJoystick(int button) {
    if (Joystick::AutoDisplayAssign && joystickButtons_.HasIndex(button)) {
        joystickButtons_[button].cancelFrame = IApplication::TotalFrames();
    }
}

Ref<UIComponent> FormBase::AddComponent(const Ref<UIComponent>& component, ComponentDisplayMode mode, int layer) {
    component->displayMode_ = mode;
    component->layer_ = layer;
    // The link is weak, as the form already holds the component. It would be empty in a form's
    // constructor, before a shared pointer owns the form.
    component->form_ = weak_from_this();
    components_.Add(component);
    UIComponent::AddComponentHierarchy(component);
    component->InvokeAddComponent(this);
    return component;
}

Ref<UIComponent> FormBase::AddComponent(const Ref<UIComponent>& component) {
    return AddComponent(component, component->defaultDisplayMode_, component->defaultLayer_);
}

void FormBase::RemoveComponent(const Ref<UIComponent>& component) { component->InvokeRemoveComponent(this); }

// Both passes walk a copy, since a component may remove itself.
void FormBase::UpdateComponents() {
    const auto components = components_;
    // Runs from the last added to the first, the reverse of drawing, so what is drawn on top
    // updates first.
    for (int i = components.Size() - 1; i >= 0; i--) {
        if (components[i]->displayMode_ != ComponentDisplayMode::Float) components[i]->Update();
    }
}

// Both bounds are inclusive. Layers only filter and do not sort: in one pass, a component of layer
// 5 added before one of layer 0 is drawn beneath it.
void FormBase::DrawComponents(Graphics& g, int beginLayer, int lastLayer) {
    for (const auto& component : Array(components_)) {
        const bool isInRange = component->layer_ >= beginLayer && component->layer_ <= lastLayer;
        if (isInRange && component->displayMode_ == ComponentDisplayMode::Form) component->Draw(g);
    }
}

void FormBase::DrawComponents(Graphics& g) {
    DrawComponents(g, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

Array<Ref<UIComponent>> FormBase::FindComponents(const std::optional<String>& name) const {
    Array<Ref<UIComponent>> found;
    const auto collect = [&](const FormBase& form) {
        for (const auto& component : form.components_) {
            const bool isReachable = &form == this || component->displayMode_ == ComponentDisplayMode::Float;
            if (isReachable && (!name || component->name_ == *name)) found.Add(component);
        }
    };
    // This form's own components come first, so GetComponent prefers them to another form's
    // floating one of the same name.
    collect(*this);
    const Ptr<FormManagerBase> manager = FormManagerBase::instance_;
    for (int i = 0; manager && i < manager->GetFormsNum(); i++) {
        if (const auto other = manager->GetForm(i); other.get() != this) collect(*other);
    }
    return found;
}

Ref<UIComponent> FormBase::GetComponent(const String& name) const { return GetComponent<UIComponent>(name); }

Ref<UIComponent> FormBase::GetComponent(const std::type_info& type, const std::optional<String>& name) const {
    for (const auto& component : GetComponents(type)) {
        if (!name || component->name_ == *name) return component;
    }
    return nullptr;
}

Array<Ref<ScreenWidget>> FormBase::GetWidgets() const {
    Array<Ref<ScreenWidget>> widgets;
    for (const Ref<UIComponent>& component : components_) widgets.Add(component);
    return widgets;
}

Array<Ref<UIComponent>> FormBase::GetComponents(const std::type_info& type) const {
    Array<Ref<UIComponent>> found;
    for (const auto& component : FindComponents({})) {
        // The type must match exactly: asking for a base class does not find components of classes
        // derived from it.
        if (const UIComponent& object = *component; typeid(object) == type) found.Add(component);
    }
    return found;
}

}  // namespace morvo
