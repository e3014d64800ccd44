#pragma once

#include "core/base.h"
#include "forms/form_base.h"
#include "shell/touch/touch_value.h"

namespace morvo {

class Keypad;
class TouchEvent;

// A retained widget that a form updates and draws, and that may take touches and keys of its own.
class UIComponent : public std::enable_shared_from_this<UIComponent> {
public:
    using DisplayModes = ComponentDisplayMode;
    enum class KeyInputModes { Disable, Modeless, Modal };

    explicit UIComponent(const String& name) : name_(name) {}
    virtual ~UIComponent() = default;

    void Draw(Graphics& g);
    void Update(bool force = false);

    // Null unless the key input mode is Modal.
    Ptr<Keypad> GetKeypad();
    bool DoTouchEvent(const TouchEvent& e);
    TouchValue DoGetTouchValue(int type, int index);
    bool DoSetTouchValue(int type, int value);

    // Called by the form that holds the component.
    static void AddComponentHierarchy(const Ref<UIComponent>& component);
    void InvokeAddComponent(FormBase& container);
    void InvokeRemoveComponent(FormBase& container);

    // The component whose draw or update is running.
    static inline Ref<UIComponent> current_;

    String name_;
    std::weak_ptr<FormBase> form_;
    bool visible_ = true;
    bool enable_ = false;
    int layer_ = 0;
    int defaultLayer_ = 0;
    DisplayModes displayMode_ = DisplayModes::Form;
    DisplayModes defaultDisplayMode_ = DisplayModes::Form;
    KeyInputModes keyInputMode_ = KeyInputModes::Disable;
};

}  // namespace morvo
