/*
 * Translates host keys into the controller buttons assigned to them in the editor, and asks the
 * host about those buttons. Parse fills buttons_ with button numbers as text, shifted from the
 * file's count from 1 to a count from 0. GetButtonFor looks a key up there, and its result goes to
 * GetKey and its siblings, which answer false for text that is no valid number.
 */
#include "shell/canvas/editor_pad.h"

#include <charconv>

#include "core/io/utf8_bytes.h"
#include "core/text/string_util.h"
#include "host/files.h"
#include "shell/input/host_input.h"

namespace morvo {
namespace {

namespace key = host::key;

// Controller buttons follow the keyboard's keys in the host's numbering.
constexpr int FIRST_BUTTON_CODE = 330;
constexpr int BUTTON_COUNT = 20;

// The whole text must be a number. from_chars stops at the first foreign character, so "3a" fails
// on the end check, and empty or overflowing text fails on the error.
std::optional<int> ParseNumber(const String& text) {
    const std::string digits = ToUtf8(text);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

bool AskButton(const String& name, bool (host::Input::*query)(int) const) {
    const std::optional<int> button = ParseNumber(name);
    // The range is checked first, so that a number such as 20 cannot reach a code beyond the
    // buttons, which run from 330 to 349.
    return button && *button >= 0 && *button < BUTTON_COUNT && (HostInput().*query)(FIRST_BUTTON_CODE + *button);
}

String EntryFor(int keyCode) {
    switch (keyCode) {
        case key::UP: return u"Up";
        case key::RIGHT: return u"Right";
        case key::DOWN: return u"Down";
        case key::LEFT: return u"Left";
        case key::KEYPAD_ENTER: return u"A";
        case key::BACKSPACE: return u"B";
        case key::LEFT_SHIFT:
        case key::LEFT_CONTROL:
        case 'z': return u"L";
        case key::RIGHT_SHIFT:
        case key::RIGHT_CONTROL:
        case 'x': return u"R";
    }
    const int digit = keyCode - key::KEYPAD_0;
    return digit >= 0 && digit <= 9 ? Concat(u"Num", digit) : String();
}

}  // namespace

void EditorPad::Parse(const String& text) {
    for (const String& line : StringUtil::Split(text, u"\n")) {
        const Array<String> parts = StringUtil::Split(line, u"=");
        if (parts.Size() < 2) continue;
        const String& name = parts[0];
        const String& value = parts[1];
        const std::optional<int> number = ParseNumber(value);
        // Zero is no button in a count from 1, so "A=0" is passed over, while "A=1" is stored as
        // "0".
        if (name.empty() || value.empty() || number == 0) continue;
        // A later line for the same name replaces the earlier one.
        buttons_[name] = number ? Concat(*number - 1) : value;
    }
}

void EditorPad::LoadKeyMap() {
    const host::Files& files = host::Get().GetFiles();
    try {
        if (const auto data = files.Read(files.GetDataPath() + u"/engine_joystick.ini")) Parse(FromUtf8Bytes(*data));
    } catch (const host::FileError&) {
        buttons_.clear();
    }
}

String EditorPad::GetButtonFor(int keyCode) const {
    // A key without an entry name gives an empty one. Parse never stores that, so the search fails
    // as intended.
    const auto entry = buttons_.find(EntryFor(keyCode));
    return entry == buttons_.end() ? String() : entry->second;
}

bool EditorPad::GetKey(const String& name) { return AskButton(name, &host::Input::IsKeyHeld); }

bool EditorPad::GetKeyDown(const String& name) { return AskButton(name, &host::Input::DidKeyGoDown); }

bool EditorPad::GetKeyUp(const String& name) { return AskButton(name, &host::Input::DidKeyGoUp); }

}  // namespace morvo
