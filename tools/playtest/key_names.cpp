/*
 * Translates a key's name into the host's key code, whatever its case: a single character stands
 * for itself, and longer names are looked up in a table built once, on the first call.
 */
#include "playtest/key_names.h"

#include <algorithm>
#include <map>

#include "host/input.h"
#include "playtest/script.h"

namespace quendrast::playtest {
namespace {

namespace key = morvo::host::key;

std::map<std::string, int> MakeKeyNames() {
    std::map<std::string, int> names{
        {"up", key::UP},
        {"down", key::DOWN},
        {"left", key::LEFT},
        {"right", key::RIGHT},
        {"return", key::RETURN},
        {"enter", key::RETURN},
        {"select", key::RETURN},
        {"space", key::SPACE},
        {"escape", key::ESCAPE},
        {"back", key::ESCAPE},
        {"backspace", key::BACKSPACE},
        {"tab", key::TAB},
        {"home", key::HOME},
        {"menu", 'm'},
        {"lshift", key::LEFT_SHIFT},
        {"rshift", key::RIGHT_SHIFT},
        {"lctrl", key::LEFT_CONTROL},
        {"rctrl", key::RIGHT_CONTROL},
        {"soft1", key::LEFT_SHIFT},
        {"soft2", key::RIGHT_SHIFT},
        {"soft3", key::F11},
        {"soft4", key::F12},
    };
    // Relies on the keypad codes running in digit order: "kp7" is KEYPAD_0 + 7.
    for (int n = 0; n <= 9; ++n) names["kp" + std::to_string(n)] = key::KEYPAD_0 + n;
    // Counts from F1, so "f1" adds 0 and "f12" adds 11.
    for (int n = 1; n <= 12; ++n) names["f" + std::to_string(n)] = key::F1 + n - 1;
    return names;
}

}  // namespace

int KeyCodeOf(std::string name) {
    static const std::map<std::string, int> NAMES = MakeKeyNames();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    // "A" gives the code of 'a', and "7" the digit's own code, not the keypad's. A literal space
    // fails this test and the lookup, so it must be spelled "space".
    if (name.size() == 1 && name[0] > ' ') return name[0];
    if (!NAMES.contains(name)) throw Failure("there is no key '" + name + "'");
    return NAMES.at(name);
}

}  // namespace quendrast::playtest
