// What a host key does, and the soft-key labels that give the back and menu keys their meaning.

#include "core/base/type_name.h"
#include "core/text/jstring.h"
#include "graphics/offscreen.h"
#include "host/input.h"
#include "shell/canvas.h"
#include "shell/canvas/host_keyboard.h"
#include "shell/forms_access.h"
#include "shell/iapplication.h"
#include "shell/touch/surface_manager_base.h"

namespace morvo {
namespace {

namespace key = host::key;

// PhysicalKeyBit tests for this before shifting, because a shift by a negative count is undefined.
constexpr int NO_KEY_ID = -1;
constexpr int MENU_KEY = 'm';
// The GetShow methods look only at the first two slots, while a press of back or menu searches
// them all.
constexpr int MAIN_SOFT_KEYS = 2;

bool IsKeypadDigit(int keyCode) { return keyCode >= key::KEYPAD_0 && keyCode <= key::KEYPAD_0 + 9; }

// The form editor's windows have no use for the phone keys.
bool IsSwallowed(int keyCode) {
    if (!Config::USE_FORMEDITOR || Config::ENGINE_EDITOR) return false;
    const Ref<StackedScreen> form = TopFormOrNull();
    constexpr FixedArray SIGNS{key::HASH, key::ASTERISK, key::KEYPAD_DIVIDE, key::KEYPAD_MULTIPLY};
    // OnKeyDown and OnKeyUp answer true for these keys, so they count as handled without reaching
    // the surfaces or the keypad.
    return form && form->IsSubFormEx() &&
           (SIGNS.Contains(keyCode) || IsKeypadDigit(keyCode) || (keyCode >= '0' && keyCode <= '9'));
}

bool ShowsWorld(const StackedScreen& form) {
    // The cast gives the address of the complete object, so the layer is found whichever base
    // class the form is seen through.
    return Offscreen::HasLayerOf(dynamic_cast<const void*>(&form)) ||
           std::ranges::any_of(form.GetWidgets(), [](const auto& c) { return TypeNameOf(*c) == u"WorldComponent"; });
}

void RegistWord(Vector<String>& words, const String& label) {
    const String word = StringEx::ToLowerCase(label);
    // A word is kept once however often it is registered, so a single unregistering removes it.
    // Both work on lower case, as FindSoftKey does.
    if (!words.Contains(word)) words.Add(word);
}

}  // namespace

int Canvas::GetKeyID(int keyCode) {
    const auto ifEnabled = [](bool enabled, int id) { return enabled ? id : NO_KEY_ID; };
    const auto controlIsSoftKey = [] { return IApplication::IsMetaKeyEnable() && IApplication::IsPaintModeEnable(); };
    switch (keyCode) {
        // Without an ID the key sets no keypad bit, but OnKeyDown still passes it on to
        // PressBackOrMenu.
        case key::BACKSPACE: return ifEnabled(!Config::USE_FORMEDITOR, KEYID_B_BACK);
        case key::RETURN:
        case key::SPACE:
        case key::KEYPAD_ENTER: return KEYID_SELECT;
        case key::HASH:
        case key::KEYPAD_DIVIDE: return KEYID_POUND;
        case key::ASTERISK:
        case key::KEYPAD_MULTIPLY: return KEYID_ASTERISK;
        case 'z':
        case key::F11: return KEYID_SOFT3;
        case 'c':
        case key::F12: return KEYID_SOFT4;
        case key::UP: return KEYID_UP;
        case key::RIGHT: return KEYID_RIGHT;
        case key::DOWN: return KEYID_DOWN;
        case key::LEFT: return KEYID_LEFT;
        case key::LEFT_SHIFT: return ifEnabled(IApplication::IsMetaKeyEnable(), KEYID_SOFT1);
        case key::RIGHT_SHIFT: return ifEnabled(IApplication::IsMetaKeyEnable(), KEYID_SOFT2);
        // Control stands in for Shift while paint mode is on, matching the rows that HostKeyboard
        // makes for that mode.
        case key::LEFT_CONTROL: return ifEnabled(controlIsSoftKey(), KEYID_SOFT1);
        case key::RIGHT_CONTROL: return ifEnabled(controlIsSoftKey(), KEYID_SOFT2);
        // The ID is worked out before the check but used only for keypad digits: KEYPAD_0 + 7
        // gives KEYID_0 + 7.
        default: return ifEnabled(IsKeypadDigit(keyCode), KEYID_0 + keyCode - key::KEYPAD_0);
    }
}

bool Canvas::OnKeyDown(int keyCode, const KeyEvent& evt, Ptr<Keypad> keypad) {
    if (IsSwallowed(keyCode)) return true;
    // False says that the key was not taken. The surfaces and the keypad do not hear of it.
    if (IsLeftToDevice(keyCode)) return false;
    if (surfaceManager_) surfaceManager_->OnKeyDown(keyCode, evt);

    const std::int64_t pressedAt = evt.GetMillis() > 0 ? evt.GetMillis() : NowMillis();
    // A key with no bit, or one that PassesSoftKeys holds back, leaves the keypad alone. An event
    // without a time counts as pressed now.
    if (const int bit = PhysicalKeyBit(keyCode); bit && PassesSoftKeys(bit, pressedAt)) {
        // Without a keypad from the caller, the canvas's own one takes the key.
        Keypad& target = keypad ? *keypad : keypad_;
        target.keyStateWork_ |= bit;
        target.physicalInputWork_ = beginPhysicalInput_;
        NotifyKeyDown(GetKeyID(keyCode));
    }
    // This stands outside the test above, so back and menu work even when the key has no bit or
    // its bit is disabled.
    if (keyCode == key::BACKSPACE || keyCode == key::ESCAPE || keyCode == MENU_KEY) PressBackOrMenu(keyCode);
    return true;
}

bool Canvas::OnKeyUp(int keyCode, const KeyEvent& /*evt*/, Ptr<Keypad> keypad) {
    if (IsSwallowed(keyCode)) return true;
    if (IsLeftToDevice(keyCode)) return false;
    // A release does not ask PassesSoftKeys. Clearing a bit that was never set changes nothing.
    if (const int bit = PhysicalKeyBit(keyCode)) {
        (keypad ? *keypad : keypad_).keyStateWork_ &= ~bit;
        NotifyKeyUp(GetKeyID(keyCode));
    }
    return true;
}

// 0 for a host key that stands for no key, or for a disabled one.
int Canvas::PhysicalKeyBit(int keyCode) const {
    const int id = GetKeyID(keyCode);
    // ID 5 gives 32, or 0 when disableKeyBits_ contains 32.
    return id == NO_KEY_ID ? 0 : (1 << id) & ~disableKeyBits_;
}

// Phones send these codes for buttons of their own, so they count only once a keyboard has shown itself.
bool Canvas::IsLeftToDevice(int keyCode) const {
    constexpr FixedArray<int, 4> AMBIGUOUS{key::F11, key::F12, 'q', 'e'};
    return Config::IsDeviceBuild() && AMBIGUOUS.Contains(keyCode) && !keyboard_->WasSelectPressed();
}

void Canvas::PressBackOrMenu(int keyCode) {
    const Ptr<IApplication> app = IApplication::GetCurrentApp();
    if (app && app->IsTermination()) return;

    const bool back = keyCode != MENU_KEY;
    // The keypad learns of the back key in any case, whether a soft key, the screen stack or
    // nothing then acts on it.
    if (back) GetFocusKeypad().keyBackWork_ = true;
    const int softKey = FindSoftKey(back ? backSoftLabels_ : menuSoftLabels_, SOFT_KEY_COUNT);
    // A visible soft key with a fitting label takes the press, and the stack's own back handling
    // is skipped. A menu key without such a label does nothing.
    if (softKey != KEY_NONE) return KeyDown(softKey, true);
    const Ptr<ScreenStack> stack = ScreenStack::Current();
    // The stack is told whether it was Escape, so it can tell that key from Backspace.
    if (back && stack && !CheckInputGuard()) stack->ProcessBackKey(keyCode == key::ESCAPE);
}

int Canvas::GetMouseWheelMode() const {
    const Ptr<SurfaceBase> surface = GetFirstSurface();
    const int mode = surface ? surface->GetMouseWheelMode() : SurfaceBase::WHEEL_UNDECIDED;
    // A surface that names one of these two modes decides. Any other value falls through to the
    // choice by forms.
    if (mode == SurfaceBase::WHEEL_MODE_KEYS || mode == SurfaceBase::WHEEL_MODE_PINCH) return mode;
    const Array<Ref<StackedScreen>> forms = AllForms();
    // The wheel pinches only when the sole open form shows a world. With no form, or with several,
    // it acts as keys.
    return forms.Size() == 1 && ShowsWorld(*forms[0]) ? SurfaceBase::WHEEL_MODE_PINCH : SurfaceBase::WHEEL_MODE_KEYS;
}

bool Canvas::HasKeyboard() const { return keyboard_->WasEverUsed(); }

void Canvas::RegistBackSoftLabel(const String& label) { RegistWord(backSoftLabels_, label); }

void Canvas::UnregistBackSoftLabel(const String& label) { backSoftLabels_.RemoveElement(StringEx::ToLowerCase(label)); }

void Canvas::RegistMenuSoftLabel(const String& label) { RegistWord(menuSoftLabels_, label); }

void Canvas::UnregistMenuSoftLabel(const String& label) { menuSoftLabels_.RemoveElement(StringEx::ToLowerCase(label)); }

int Canvas::GetShowBackSoftKey() const { return FindSoftKey(backSoftLabels_, MAIN_SOFT_KEYS); }

int Canvas::GetShowMenuSoftKey() const { return FindSoftKey(menuSoftLabels_, MAIN_SOFT_KEYS); }

// The word that was registered first wins.
int Canvas::FindSoftKey(const Vector<String>& words, int labelCount) const {
    for (const String& word : words) {
        for (int slot = 0; slot < labelCount; slot++) {
            // Empty slots are skipped. If the words are "back" then "cancel", slot 0 shows
            // "Cancel" and slot 1 "Back", the result is slot 1, KEY_SOFT1 << 1. Slot order matters
            // only between slots with the same word.
            if (showSoftLabel_[slot] && StringEx::ToLowerCase(*showSoftLabel_[slot]) == word) return KEY_SOFT1 << slot;
        }
    }
    return KEY_NONE;
}

}  // namespace morvo
