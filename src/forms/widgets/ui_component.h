#pragma once

#include <any>
#include <functional>
#include <memory>
#include <variant>

#include "core/base.h"
#include "core/geometry/rect.h"
#include "forms/form_base.h"
#include "graphics/offscreen.h"
#include "shell/input/keypad.h"
#include "shell/screen.h"
#include "shell/touch/touch_value.h"

namespace morvo {

class SurfaceBase;
class TouchEvent;

// Binds a component to an off-screen layer, which exists while it is enabled and the component is in a container.
class UIOffscreen {
public:
    explicit UIOffscreen(UIComponent& component) : com_(component) {}
    UIOffscreen(const UIOffscreen&) = delete;
    UIOffscreen& operator=(const UIOffscreen&) = delete;
    ~UIOffscreen() { Release(); }

    bool IsEnable() const { return enable_; }
    void SetEnable(bool enable) { Change(enable_, enable); }
    int GetDensity() const { return density_; }
    void SetDensity(int density) { Change(density_, density); }
    int GetOrder() const { return order_; }
    void SetOrder(int order) { Change(order_, order); }

    const Ref<Offscreen>& GetObject() const { return object_; }
    Ref<Image> GetImage() const { return object_ ? object_->GetImage() : nullptr; }
    void ResetOffscreen();

private:
    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value) ResetOffscreen();
    }
    void Release();

    UIComponent& com_;
    bool enable_ = false;
    int density_ = 1;
    int order_ = 0;
    Ref<Offscreen> object_;
};

// A retained widget that a form updates and draws. It may hold others, and take touches and keys of its own.
// Components are always made with MakeRef. UI thread only.
class UIComponent : public ScreenWidget, public std::enable_shared_from_this<UIComponent> {
public:
    using DisplayModes = ComponentDisplayMode;
    enum class KeyInputModes { Disable, Modeless, Modal };
    using Container = std::variant<const FormBase*, const UIComponent*>;

    explicit UIComponent(const String& name) : name_(name) {}
    ~UIComponent() override = default;

    // ---- The tree ----

    // A floating component goes to the nearest form above this one.
    virtual Ref<UIComponent> AddComponent(const Ref<UIComponent>& component, DisplayModes mode, int layer);
    Ref<UIComponent> AddComponent(const Ref<UIComponent>& component);
    // It is disposed once every container that it was added to has removed it.
    virtual void RemoveComponent(const Ref<UIComponent>& component) { component->InvokeRemoveComponent(this); }
    virtual void Dispose();
    bool IsDispose() const { return isDispose_; }

    // A kept component is only detached by Dispose, until RemoveKeepComponents.
    bool IsKeep() const { return keep_; }
    void SetKeep(bool keep);
    static void RemoveKeepComponents();

    // Among the direct children: by name, by exact class, and by class or base class.
    const Array<Ref<UIComponent>>& GetComponents() const { return components_; }
    Ref<UIComponent> GetComponent(const String& name) const { return GetComponent<UIComponent>(name); }
    Ref<UIComponent> GetComponent(const std::type_info& type, const std::optional<String>& name = {}) const;
    Array<Ref<UIComponent>> GetComponents(const std::type_info& type) const;
    template <class T>
    Array<Ref<T>> GetComponents(const std::optional<String>& name = {}) const {
        Array<Ref<T>> found;
        for (const auto& child : components_) {
            if (const auto match = RefCast<T>(child); match && (!name || child->name_ == *name)) found.Add(match);
        }
        return found;
    }
    template <class T>
    Ref<T> GetComponent(const std::optional<String>& name = {}) const {
        const auto found = GetComponents<T>(name);
        return found.IsEmpty() ? nullptr : found[0];
    }

    // Called by the container that holds the component.
    static void AddComponentHierarchy(const Ref<UIComponent>& component);
    void InvokeAddComponent(Container container);
    void InvokeRemoveComponent(Container container);

    // ---- The passes ----

    // Where it was last placed.
    void Draw(Graphics& g);
    void Draw(Graphics& g, float x, float y, float width, float height);
    // Unless forced, only a component that is enabled, visible and has been drawn is updated.
    void Update(bool force = false);

    const RectF& GetBounds() const { return bounds_; }
    void SetPosition(float x, float y, float width, float height);
    void SetVisible(bool visible);

    // ---- Input ----

    // Null unless the key input mode is Modal.
    Ptr<Keypad> GetKeypad() override { return keyInputMode_ == KeyInputModes::Modal ? &keypad_ : nullptr; }
    bool IsTakingKeys() const override { return visible_ && enable_ && keyInputMode_ == KeyInputModes::Modal; }
    bool IsFloating() const override { return displayMode_ == DisplayModes::Float; }
    int GetLayer() const override { return layer_; }
    bool DoTouchEvent(const TouchEvent& e) { return !enable_ || OnTouchEvent(e); }
    TouchValue DoGetTouchValue(int type, int index) override {
        return Answers() ? GetTouchValue(type, index) : TouchValue();
    }
    bool DoSetTouchValue(int type, int value) override { return Answers() && SetTouchValue(type, value); }
    String GetWidgetName() const override { return name_; }

    // ---- The off-screen layer ----

    // Asks for the layer to be drawn again; a full refresh that is pending stays one.
    void Refresh(bool dynamicOnly = false);
    bool GetBlur() const { return offscreen_.GetObject() && offscreen_.GetObject()->GetBlur(); }
    void SetBlur(bool blur);

    static inline bool RefreshLock = false;

    String name_;
    std::weak_ptr<FormBase> form_;
    std::weak_ptr<UIComponent> parent_;
    bool visible_ = true;
    bool enable_ = false;
    bool origin_ = true;  // false: it draws from the screen's corner
    bool renderEnable_ = true;
    int alpha_ = 255;  // of all that it holds too
    int backColor_ = 0;
    int foreColor_ = 0;
    int layer_ = 0;
    int defaultLayer_ = 0;
    DisplayModes displayMode_ = DisplayModes::Form;
    DisplayModes defaultDisplayMode_ = DisplayModes::Form;
    KeyInputModes keyInputMode_ = KeyInputModes::Disable;
    UIOffscreen offscreen_{*this};
    std::any tag_;
    std::any option_;
    std::function<void(UIComponent&)> PreUpdate;
    std::function<void(UIComponent&, Graphics&, Ptr<SurfaceBase>)> PreDraw;

protected:
    virtual void PositionChanged() {}
    virtual void SizeChanged() {}
    virtual void VisibleChanged() {}
    virtual void OnDispose() {}
    virtual void OnAddComponent(Container) {}
    virtual void OnRemoveComponent(Container) {}
    virtual void OnPreDraw(Graphics&, Ptr<SurfaceBase>) {}
    virtual void OnDraw(Graphics&, float /*x*/, float /*y*/, float /*width*/, float /*height*/) {}
    virtual void OnPreUpdate() {}
    virtual void OnUpdate() {}
    // False when the event is consumed.
    virtual bool OnTouchEvent(const TouchEvent&) { return true; }
    // An inactive value, or false, leaves the question to the top form.
    virtual TouchValue GetTouchValue(int /*type*/, int /*index*/) { return {}; }
    virtual bool SetTouchValue(int /*type*/, int /*value*/) { return false; }
    virtual void OnOffscreenLayout(Offscreen::Layout&) {}
    virtual void OnStaticRender(Graphics&, Offscreen&) {}
    virtual void OnPreDynamicRender(Graphics&, Offscreen&) {}
    virtual void OnDynamicRender(Graphics&, Offscreen&) {}

private:
    friend class UIOffscreen;
    enum class PendingRefresh { None, DynamicOnly, Full };

    bool Answers() const { return enable_ || current_.get() == this; }
    bool IsOnTopForm() const;
    Ref<FormBase> FindForm() const;
    Offscreen::Layout OffscreenLayout();
    bool DynamicRender(Graphics& g, Offscreen& layer);

    static inline std::vector<Ref<UIComponent>> keepComponents_;

    Array<Ref<UIComponent>> components_;
    std::vector<Container> parentContainers_;  // one entry for each time it was added
    RectF bounds_{0, 0, 0, 0};
    Keypad keypad_{*this};
    PendingRefresh refresh_ = PendingRefresh::None;
    bool drawn_ = false;
    bool forceRender_ = false;
    bool keep_ = false;
    bool isDispose_ = false;
};

}  // namespace morvo
