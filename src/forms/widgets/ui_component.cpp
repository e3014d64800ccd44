/*
 * Keeps a tree of widgets and runs the draw, update and off-screen passes over it. Parents hold
 * their children strongly and children point back weakly; a component is disposed when its last
 * container lets go of it. Draw works out enable_ from the parent or the top form. Update, unless
 * forced, skips what has not been drawn yet, so the first Draw calls it itself. An off-screen
 * layer calls back into DynamicRender, which decides from the pending refresh and the top form
 * whether to paint.
 */
#include "forms/widgets/ui_component.h"

#include "core/array_util.h"
#include "core/base/type_name.h"
#include "core/config.h"
#include "core/log.h"
#include "graphics/scopes.h"
#include "shell/canvas.h"
#include "shell/forms_access.h"
#include "shell/iapplication.h"
#include "shell/touch/surface_base.h"
#include "shell/touch/surface_manager_base.h"
#include "text/font.h"

namespace morvo {
namespace {

// Searches again after each removal, because a component added twice is listed twice.
void RemoveFrom(Array<Ref<UIComponent>>& components, const Ref<UIComponent>& component) {
    for (int at = components.IndexOf(component); at >= 0; at = components.IndexOf(component))
        components = ArrayUtil::Remove(components, at);
}

}  // namespace

// ---- The tree ----

Ref<FormBase> UIComponent::FindForm() const {
    // A component added before its parent had a form has no form_ of its own, so the search climbs
    // the parents. It gives null when the tree is not attached to a form.
    if (const auto form = form_.lock()) return form;
    const auto parent = parent_.lock();
    return parent ? parent->FindForm() : nullptr;
}

// The expired() test matters: without it, a component with no form would match when there is no
// top form either, as both sides would be null.
bool UIComponent::IsOnTopForm() const { return !form_.expired() && form_.lock() == TopFormOrNull(); }

Ref<UIComponent> UIComponent::AddComponent(const Ref<UIComponent>& component, DisplayModes mode, int layer) {
    const Ref<FormBase> form = FindForm();
    if (form && mode == DisplayModes::Float) return form->AddComponent(component, mode, layer);
    component->displayMode_ = mode;
    component->layer_ = layer;
    component->parent_ = weak_from_this();
    if (form) component->form_ = form;
    components_.Add(component);
    AddComponentHierarchy(component);
    component->InvokeAddComponent(this);
    return component;
}

Ref<UIComponent> UIComponent::AddComponent(const Ref<UIComponent>& component) {
    return AddComponent(component, component->defaultDisplayMode_, component->defaultLayer_);
}

// The log is the editor's view of the tree.
void UIComponent::AddComponentHierarchy(const Ref<UIComponent>& component) {
    if (Config::ENGINE_EDITOR)
        Log::Info(Concat(u"Components  ", TypeNameOf(*component), u"\t[", component->name_, u"]"));
}

void UIComponent::InvokeAddComponent(Container container) {
    // Recorded before the reset below, since ResetOffscreen makes no layer while this list is
    // empty.
    parentContainers_.push_back(container);
    OnAddComponent(container);
    offscreen_.ResetOffscreen();
}

void UIComponent::InvokeRemoveComponent(Container container) {
    // Holds the component through Dispose, which may drop the last other reference to it. After
    // two adds, the first removal leaves one entry and the second one disposes.
    const auto self = shared_from_this();
    if (const auto entry = std::ranges::find(parentContainers_, container); entry != parentContainers_.end())
        parentContainers_.erase(entry);
    OnRemoveComponent(container);
    if (parentContainers_.empty()) Dispose();
    offscreen_.ResetOffscreen();
}

void UIComponent::Dispose() {
    const Ref<UIComponent> self = shared_from_this();
    if (const auto form = std::exchange(form_, {}).lock()) RemoveFrom(form->components_, self);
    if (const auto parent = std::exchange(parent_, {}).lock()) RemoveFrom(parent->components_, self);
    // A kept component stops here, already detached but with its children intact.
    if (keep_) return;
    // A copy, because each child's Dispose takes the child out of components_. Children go last to
    // first, and before this component's own OnDispose.
    const auto children = components_;
    for (int i = children.Size() - 1; i >= 0; i--) children[i]->Dispose();
    OnDispose();
    isDispose_ = true;
}

// The static list holds a strong reference, so a kept component outlives its containers. Passing
// false leaves the entry in the list until RemoveKeepComponents.
void UIComponent::SetKeep(bool keep) {
    keep_ = keep;
    const Ref<UIComponent> self = shared_from_this();
    if (keep && std::ranges::count(keepComponents_, self) == 0) keepComponents_.push_back(self);
}

void UIComponent::RemoveKeepComponents() {
    while (!keepComponents_.empty()) {
        const Ref<UIComponent> kept = keepComponents_.back();
        keepComponents_.pop_back();
        // Cleared first, or Dispose would only detach. The entry is already off the list, so
        // components that get kept during Dispose are handled by a later round.
        kept->keep_ = false;
        if (!kept->isDispose_) kept->Dispose();
    }
}

Ref<UIComponent> UIComponent::GetComponent(const std::type_info& type, const std::optional<String>& name) const {
    const auto found = GetComponents(type);
    const auto match = std::ranges::find_if(found, [&](const auto& child) { return !name || child->name_ == *name; });
    return match == found.end() ? nullptr : *match;
}

Array<Ref<UIComponent>> UIComponent::GetComponents(const std::type_info& type) const {
    Array<Ref<UIComponent>> found;
    for (const auto& child : components_) {
        if (const UIComponent& object = *child; typeid(object) == type) found.Add(child);
    }
    return found;
}

// ---- The passes ----

void UIComponent::SetPosition(float x, float y, float width, float height) {
    // The hooks run on every call, even with the same bounds, and each Draw of a visible component
    // comes through here.
    bounds_ = {x, y, width, height};
    PositionChanged();
    SizeChanged();
}

void UIComponent::SetVisible(bool visible) {
    visible_ = visible;
    VisibleChanged();
}

void UIComponent::Draw(Graphics& g) {
    const ScopedValue<Ref<UIComponent>> current(current_, shared_from_this());
    // Puts enable_ back when the draw ends, so the value worked out below holds only while
    // drawing.
    const ScopedValue enable(enable_, enable_);
    const OriginScope origin(g, 0, 0, origin_);
    const FontScope font(g, Font());

    const Ptr<SurfaceBase> surface = SurfaceManagerBase::GetCurrentSurface();
    // Both hooks run before visible_ is tested, so they reach hidden components too and may show
    // them.
    OnPreDraw(g, surface);
    if (PreDraw) PreDraw(*this, g, surface);
    if (displayMode_ != DisplayModes::Float) {
        const auto parent = parent_.lock();
        // A child takes its parent's state whatever its own was. A root that is enabled but lies
        // under another form gets false, and so does the whole branch below it.
        enable_ = parent ? parent->enable_ : enable_ && IsOnTopForm();
    }
    const AlphaScope faded(g, alpha_, alpha_ != 255);
    Draw(g, bounds_.X, bounds_.Y, bounds_.Width, bounds_.Height);
}

void UIComponent::Draw(Graphics& g, float x, float y, float width, float height) {
    if (!visible_) return;
    SetPosition(x, y, width, height);
    // drawn_ is set before Update, which would otherwise return early. The layer is rendered next,
    // so that it can have a picture before the first OnDraw.
    if (!std::exchange(drawn_, true)) {
        Update();
        if (offscreen_.GetObject()) offscreen_.GetObject()->Render();
    }
    // A fully transparent component has still been placed and had its first update; only the
    // drawing of it and its children is skipped.
    if (alpha_ < 1) return;
    {
        const Ptr<SurfaceBase> surface = enable_ ? nullptr : SurfaceManagerBase::GetCurrentSurface();
        std::optional<ScopedValue<bool>> untouchable;
        // Keeps a disabled component from registering touches while OnDraw runs. The block ends
        // before the children, which each decide for themselves.
        if (surface) untouchable.emplace(surface->registTouch_, false);
        OnDraw(g, x, y, width, height);
    }
    // Both passes walk a copy, since a child may remove itself.
    for (const auto& child : Array(components_)) {
        if (child->displayMode_ == DisplayModes::Form) child->Draw(g);
    }
}

void UIComponent::Update(bool force) {
    const Ptr<Keypad> keypad = GetKeypad();
    if (keypad) keypad->DecideKeyState();
    OnPreUpdate();
    if (PreUpdate) PreUpdate(*this);
    // The key state and the hooks above come before this test, so they run for disabled components
    // too. `force` is not passed on to the children.
    if (!force && !(enable_ && visible_ && drawn_)) return;
    {
        Canvas& canvas = Canvas::GetInstance();
        const ScopedValue<Ref<UIComponent>> current(current_, shared_from_this());
        // Restored before the children update, so a modal component's keypad serves its own
        // OnUpdate only.
        const ScopeExit restoreKeypad(
            [&canvas, before = &canvas.GetCurrentKeypad()] { canvas.SetCurrentKeypad(before); });
        if (keypad) canvas.SetCurrentKeypad(keypad);
        OnUpdate();
    }
    for (const auto& child : Array(components_)) {
        if (child->displayMode_ != DisplayModes::Float) child->Update();
    }
}

// ---- The off-screen layer ----

void UIComponent::Refresh(bool dynamicOnly) {
    // Relies on the order None, DynamicOnly, Full in the enum. A request made under RefreshLock is
    // dropped, not put off.
    if (!RefreshLock) refresh_ = std::max(refresh_, dynamicOnly ? PendingRefresh::DynamicOnly : PendingRefresh::Full);
}

void UIComponent::SetBlur(bool blur) {
    if (!offscreen_.GetObject()) return;
    // Tested before the layer is changed, since GetBlur reads the layer itself. Turning blur off
    // forces one render.
    if (!blur && GetBlur()) forceRender_ = true;
    offscreen_.GetObject()->SetBlur(blur);
}

Offscreen::Layout UIComponent::OffscreenLayout() {
    Offscreen::Layout layout{ToInt(bounds_.Width), ToInt(bounds_.Height), Image::Format::ARGB32, Image::Filter::Point};
    OnOffscreenLayout(layout);
    return layout;
}

// Under another form, the last picture serves until a refresh is asked for.
bool UIComponent::DynamicRender(Graphics& g, Offscreen& layer) {
    OnPreDynamicRender(g, layer);
    const bool isStale = refresh_ != PendingRefresh::None || layer.IsEmpty() || IsOnTopForm();
    // The force flag is used up here and overrides all the other tests. When this returns false,
    // refresh_ is left as it was, so a request waits for a later call.
    if (!std::exchange(forceRender_, false) && (form_.expired() || !drawn_ || !renderEnable_ || !isStale)) return false;
    layer.Clear(backColor_);
    // Being on the top form repaints only the dynamic part; the statics need a full refresh.
    if (refresh_ == PendingRefresh::Full) layer.RenderStatics();
    OnDynamicRender(g, layer);
    refresh_ = PendingRefresh::None;
    return true;
}

void UIOffscreen::Release() {
    // object_ is already null while the old layer is disposed, so nothing reached from there finds
    // it.
    if (object_) std::exchange(object_, nullptr)->Dispose();
}

void UIOffscreen::ResetOffscreen() {
    Release();
    if (!enable_ || com_.parentContainers_.empty()) return;
    const auto renderStatics = [this](Graphics& g, Offscreen& layer) {
        com_.OnStaticRender(g, layer);
        return true;
    };
    // The callbacks hold this object and its component by address, so the layer must be released
    // before either goes away.
    object_ = Offscreen::CreateOffscreen([this](Graphics& g, Offscreen& layer) { return com_.DynamicRender(g, layer); },
                                         renderStatics, [this] { return com_.OffscreenLayout(); }, order_, density_);
    object_->useLowDepthScaling_ = false;
}

}  // namespace morvo
