#include "shell/input/joystick.h"

#include "core/base/type_name.h"
#include "core/config.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "host/host.h"
#include "host/preferences.h"
#include "shell/canvas.h"
#include "shell/forms_access.h"
#include "shell/iapplication.h"
#include "text/language.h"

namespace morvo {
namespace {

using Buttons = Joystick::Buttons;

constexpr int GLYPH_SCALE = 34;    // percent of the picture's size, at a scale ratio of 100
constexpr float TRIGGER_GAP = 12;  // between a control and the trigger glyphs beside it

int KeyOf(Buttons button) {
    switch (button) {
        case Buttons::A: return KEY_A;
        case Buttons::B: return KEY_B;
        case Buttons::X: return KEY_X;
        case Buttons::Y: return KEY_Y;
        case Buttons::L: return KEY_L;
        case Buttons::R: return KEY_R;
        case Buttons::ZL: return KEY_ZL;
        case Buttons::ZR: return KEY_ZR;
        default: return 0;
    }
}

bool IsHinted(Buttons button) { return button != Buttons::None && Joystick::IsShown(); }

host::Preferences& Preferences() { return host::Get().GetPreferences(); }

Vector<Joystick::OnceButton> LoadOnceButtons() {
    Vector<Joystick::OnceButton> hints;
    const String stored = Preferences().GetString(Joystick::ONCEBUTTON_PREF_KEY).value_or(u"");
    for (const String& line : StringUtil::Split(stored, u"\n")) {
        if (auto hint = Joystick::OnceButton::Unpack(line)) hints.Add(std::move(*hint));
    }
    return hints;
}

Joystick::OnceButton& FindOrAddOnceButton(Buttons button, const String& name) {
    Vector<Joystick::OnceButton>& hints = Joystick::GetOnceButtons();
    for (Joystick::OnceButton& hint : hints) {
        if (hint.button_ == button && hint.key_ == name) return hint;
    }
    hints.Add({.button_ = button, .key_ = name});
    Joystick::SaveOnceButtons();
    return hints[hints.Size() - 1];
}

bool HasServed(const Joystick::OnceButton& hint) {
    const Ref<StackedScreen> form = hint.form_->lock();
    if (!form || !form->IsAlive()) return true;
    return form->CheckMainWindow() && form == TopFormOrNull() && !ScreenStack::Current()->IsWait() &&
           hint.lastDrawFrame_ < IApplication::TotalFrames();
}

}  // namespace

String Joystick::OnceButton::Pack() const {
    return Concat(static_cast<int>(button_), u",", key_, u",", visible_ ? 1 : 0);
}

std::optional<Joystick::OnceButton> Joystick::OnceButton::Unpack(const String& src) {
    const Array<String> fields = StringUtil::Split(src, u",");
    if (fields.Size() != 3) return std::nullopt;
    try {
        return OnceButton{.button_ = static_cast<Buttons>(JInteger::ParseInt(fields[0])),
                          .key_ = fields[1],
                          .visible_ = JInteger::ParseInt(fields[2]) == 1};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool Joystick::IsShown() {
    if (Config::ENGINE_EDITOR) return Config::IsConsole() || Language::IsJoystickEmulation();
    const Canvas::InputDevices device = Canvas::GetInstance().GetCurrentInputDevice();
    return device == Canvas::InputDevices::Joystick || (device == Canvas::InputDevices::Unknown && Config::IsConsole());
}

void Joystick::ShowButton(Graphics& g, Buttons button, float x, float y, int scaleRatio) {
    if (!IsHinted(button)) return;
    const float scale = static_cast<float>(scaleRatio * GLYPH_SCALE / 100) / 100;
    const MatrixScope scaled(g, Matrix::ScaleTemporary(scale, scale), scale != 1);
    Morvolib::DrawButtons(g, ToInt(x), ToInt(y), static_cast<int>(button), 0, true);
}

void Joystick::ShowFadeButton(Graphics& g, Buttons button, float x, float y, int registerID, int scaleRatio) {
    if (!IsHinted(button)) return;
    Canvas& canvas = Canvas::GetInstance();
    ScopeExit restore([&, enabled = canvas.IsSteamOffsetEnable()] { canvas.SetSteamOffsetEnable(enabled); });
    canvas.SetSteamOffsetEnable(false);
    canvas.SetJoystickButtonDraw(static_cast<int>(button), ToInt(g.GetScale() * (g.GetOriginFX() + x) / 100),
                                 ToInt(g.GetScale() * (g.GetOriginFY() + y) / 100), registerID, scaleRatio);
}

void Joystick::ShowOnceButton(Graphics& g, Buttons button, float x, float y, const String& key, int scaleRatio) {
    if (!IsHinted(button)) return;
    const Ptr<ScreenStack> stack = ScreenStack::Current();
    const Ref<StackedScreen> form = stack ? stack->GetCurrentScreen() : nullptr;
    OnceButton& hint = FindOrAddOnceButton(button, Concat(form ? TypeNameOf(*form) : String(), u"_", key));
    if (!hint.form_ && form) hint.form_ = form;
    if (!hint.visible_) return;
    ShowButton(g, button, x, y, scaleRatio);
    hint.lastDrawFrame_ = IApplication::TotalFrames();
}

void Joystick::ShowOnceButtonZLZR(Graphics& g, float x, float y, float width, const String& key, int scaleRatio) {
    ShowOnceButton(g, Buttons::ZL, x - TRIGGER_GAP, y, key, scaleRatio);
    ShowOnceButton(g, Buttons::ZR, x + width + TRIGGER_GAP, y, key, scaleRatio);
}

Vector<Joystick::OnceButton>& Joystick::GetOnceButtons() {
    static Vector<OnceButton> hints = LoadOnceButtons();
    return hints;
}

void Joystick::SaveOnceButtons() {
    String stored;
    for (const OnceButton& hint : GetOnceButtons()) stored += (stored.empty() ? u"" : u"\n") + hint.Pack();
    Preferences().SetString(ONCEBUTTON_PREF_KEY, stored);
    Preferences().Save();
}

void Joystick::UpdateOnceButtons() {
    for (OnceButton& hint : GetOnceButtons()) {
        if (!hint.visible_ || !hint.form_ || !HasServed(hint)) continue;
        hint.visible_ = false;
        SaveOnceButtons();
    }
}

void Joystick::ResetOnceButtons() {
    Preferences().Remove(ONCEBUTTON_PREF_KEY);
    Preferences().Save();
    GetOnceButtons().Clear();
}

bool Joystick::CheckKeyPulse(Buttons button) {
    return button != Buttons::None && Canvas::GetInstance().CheckKeyPulse(KeyOf(button));
}

bool Joystick::CheckKeyState(Buttons button) {
    return button != Buttons::None && Canvas::GetInstance().CheckKeyState(KeyOf(button));
}

bool Joystick::CheckKeyRepeat(Buttons button) {
    return button != Buttons::None && Canvas::GetInstance().CheckKeyRepeat(KeyOf(button));
}

}  // namespace morvo
