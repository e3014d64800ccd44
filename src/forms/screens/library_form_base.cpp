/*
 * Gives the ready-made screens their touch, key and size helpers. Init looks up the game view and
 * hooks OnTouchEvent into it, and Finish takes the hook out again, so a subclass that overrides
 * either has to call the base. A touch on a button area goes through OnTouchDlgCmd to Set, which
 * passes the value to the top form's SetTouchValue; a release then clicks a key on the canvas,
 * where Update can find it. Init also fills in canvas_ and formManager_, which these steps use.
 */
#include "forms/screens/library_form_base.h"

#include <limits>

#include "core/text/string_util.h"
#include "forms/form_manager_base.h"
#include "graphics/graphics.h"
#include "shell/canvas.h"
#include "shell/iapplication.h"
#include "shell/touch/surface_manager_base.h"
#include "shell/touch/touch_event.h"
#include "text/language.h"

namespace morvo {
namespace {

int KindOf(int touchValue) { return touchValue & ~0xFFFF; }
// The cast brings back the sign: 0x20003 gives 3 and 0x2FFFF gives -1.
int NumberOf(int touchValue) { return static_cast<std::int16_t>(touchValue); }

// Wraps to 0 instead of reaching the largest int, so the addition cannot overflow.
void Count(int& counter) { counter = (counter + 1) % std::numeric_limits<int>::max(); }

Ptr<SurfaceBase> FindGameView(const Canvas& canvas) {
    if (const auto surfaces = canvas.GetSurfaceManager()) {
        for (const auto& surface : surfaces->GetSurfaceList()) {
            if (StringEx::Contains(surface->GetTypeName(), u"GameView")) return surface;
        }
    }
    return nullptr;
}

}  // namespace

bool LibraryFormBase::Init() {
    app_ = IApplication::GetCurrentApp();
    canvas_ = &Canvas::GetInstance();
    formManager_ = FormManagerBase::instance_;
    update_ = 0;
    draw_ = 0;
    canvas_->DecideKeyState();
    view_ = FindGameView(*canvas_);
    // The lambda holds a bare `this` and makes a virtual call, so a subclass's own OnTouchEvent
    // gets the events.
    if (view_) view_->RegistTouchEventHook(Self(), [this](const TouchEvent& e) { return OnTouchEvent(e); });
    return true;
}

bool LibraryFormBase::Update() {
    Count(update_);
    return true;
}

void LibraryFormBase::Draw(Graphics&) { Count(draw_); }

bool LibraryFormBase::Finish() {
    if (view_) view_->UnregistTouchEventHook(*this);
    return true;
}

int LibraryFormBase::GetTouchValue(int type, int /*index*/) { return KindOf(type) == VALUE_SELECT ? select_ : 0; }

void LibraryFormBase::SetTouchValue(int type, int value) {
    if (KindOf(type) == VALUE_SELECT) select_ = value;
    // `value` is a bit number, so 20 clicks the key 1 << 20; the mask keeps the shift within 0 to
    // 31.
    if (KindOf(type) == VALUE_KEY) canvas_->KeyClick(1 << (value & 31));
}

// A number that fits in 16 signed bits counts as plain and is shifted: 2 and 0x20000 both join
// with 5 to 0x20005.
int LibraryFormBase::Join(int type, int v) { return Tv(NumberOf(type) == type ? type << 16 : KindOf(type), v); }

void LibraryFormBase::Set(TouchValueAccessor& va, int type, int value, const TouchComponent* c) {
    if (KindOf(type) != 0) va.SetTouchValue(KindOf(type), value);
    if (!c || !c->option) return;
    // The null component ends the recursion, so the extras bring no extras of their own.
    for (int extra : c->option->extendValues) Set(va, extra, nullptr);
}

void LibraryFormBase::Set(TouchValueAccessor& va, int value, const TouchComponent* c) {
    Set(va, KindOf(value), NumberOf(value), c);
}

int LibraryFormBase::Get(TouchValueAccessor& va, int type) { return va.GetTouchValue(KindOf(type), 0); }

TouchValueAccessor& LibraryFormBase::GetTouchValueAccessor() { return *formManager_->GetTopForm(); }

int LibraryFormBase::GetKey(const TouchComponent* c, int defaultKey) {
    return c && c->option && !c->option->keys.IsEmpty() ? c->option->keys[0] : defaultKey;
}

bool LibraryFormBase::OnTouchEvent(const TouchEvent& e) {
    switch (e.component->id) {
        case ID_ARROW: OnTouchArrow(e.type, e.component->value, e); return false;
        case ID_DLGCMD: OnTouchDlgCmd(e.type, e.component->value, e); return false;
        default: return true;
    }
}

bool LibraryFormBase::TakeTouch(const TouchEvent& e, int buttonId) {
    if (e.component->id == buttonId) OnTouchDlgCmd(e.type, e.component->value, e);
    return false;
}

void LibraryFormBase::OnTouchDlgCmd(int type, int v, const TouchEvent& e) {
    // Entering a button already selects it, but only the release clicks. The value is set first,
    // so that select_ is up to date when the form sees the key.
    if (type == TouchEvent::TYPE_UP || type == TouchEvent::TYPE_ENTER) Set(v, e.component.get());
    if (type == TouchEvent::TYPE_UP) canvas_->KeyClick(GetKey(e.component.get(), KEY_SELECT));
}

void LibraryFormBase::OnTouchArrow(int type, int v, const TouchEvent& e) {
    if (type == TouchEvent::TYPE_CLICK) Set(v, e.component.get());
}

void LibraryFormBase::AddTouch(int id, int x, int y, int w, int h, int value, const Ref<TouchOption>& option) {
    const Ptr<ScreenStack> stack = IApplication::GetInstance().GetFormManager();
    const auto surface = SurfaceManagerBase::GetCurrentSurface();
    // A form that is drawn beneath another one registers nothing, so its buttons cannot be hit
    // through the upper one.
    if (surface && stack->GetCurrentScreen() == stack->GetTopScreen()) {
        surface->AddTouchComponent(id, x, y, w, h, value, option);
    }
}

void LibraryFormBase::AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value,
                               const Ref<TouchOption>& option) {
    AddTouch(id, x + g.GetOriginX(), y + g.GetOriginY(), w, h, value, option);
}

void LibraryFormBase::AddTouch(int id, const Ref<TouchOption>& option) {
    AddTouch(id, 0, 0, GetScreenWidth(), GetScreenHeight(), 0, option);
}

int LibraryFormBase::ToLogical(float pixels) {
    // The scale ratio is a percentage: at 200, 640 device pixels are 320 logical ones.
    return ToInt(pixels * 100 / IApplication::GetInstance().GetScaleRatio());
}

int LibraryFormBase::GetScreenWidth() { return ToLogical(IApplication::GetInstance().GetWidth()); }

int LibraryFormBase::GetScreenHeight() { return ToLogical(IApplication::GetInstance().GetHeight()); }

bool LibraryFormBase::IsPushSoftLabel(const String& softlabel, int key) const {
    return (canvas_->GetSoftLabelL() == softlabel && canvas_->CheckKeyPulse(KEY_SOFT1)) ||
           (key != 0 && canvas_->CheckKeyPulse(key)) ||
           (canvas_->GetSoftLabelR() == softlabel && canvas_->CheckKeyPulse(KEY_SOFT2));
}

String LibraryFormBase::LT(const String& text, const String& arg) {
    // Translated first, so that the lookup sees the text without the argument in it.
    return Replace(Language::TranslateText(text), arg);
}

String LibraryFormBase::Replace(const String& text, const String& arg) { return StringUtil::Replace(text, arg); }

String LibraryFormBase::Replace(const String& text, const String& oldStr, const String& newStr) {
    return StringUtil::Replace(text, oldStr, newStr);
}

}  // namespace morvo
