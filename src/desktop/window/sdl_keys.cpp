/*
 * Turns an SDL key symbol into a host key code in steps, the first match winning: codes passed on
 * as they are, two runs shifted by arithmetic, a table, and last the key's place on the keyboard.
 */
#include "desktop/window/sdl_keys.h"

#include <SDL.h>

#include "host/input.h"

namespace morvo::desktop {
namespace {

namespace key = host::key;

// Keypad 0 stands here because SDL numbers it after keypad 9, outside the run that starts at
// keypad 1.
constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_KP_0, key::KEYPAD_0},
    {SDLK_KP_PERIOD, key::KEYPAD_PERIOD},
    {SDLK_KP_DIVIDE, key::KEYPAD_DIVIDE},
    {SDLK_KP_MULTIPLY, key::KEYPAD_MULTIPLY},
    {SDLK_KP_MINUS, key::KEYPAD_MINUS},
    {SDLK_KP_PLUS, key::KEYPAD_PLUS},
    {SDLK_KP_ENTER, key::KEYPAD_ENTER},
    {SDLK_UP, key::UP},
    {SDLK_DOWN, key::DOWN},
    {SDLK_RIGHT, key::RIGHT},
    {SDLK_LEFT, key::LEFT},
    {SDLK_INSERT, key::INSERT},
    {SDLK_HOME, key::HOME},
    {SDLK_END, key::END},
    {SDLK_PAGEUP, key::PAGE_UP},
    {SDLK_PAGEDOWN, key::PAGE_DOWN},
    {SDLK_RSHIFT, key::RIGHT_SHIFT},
    {SDLK_LSHIFT, key::LEFT_SHIFT},
    {SDLK_RCTRL, key::RIGHT_CONTROL},
    {SDLK_LCTRL, key::LEFT_CONTROL},
    {SDLK_RALT, key::RIGHT_ALT},
    {SDLK_LALT, key::LEFT_ALT},
    {SDLK_AC_BACK, key::ESCAPE},
};

}  // namespace

int ToKeyCode(const SDL_Keysym& symbol) {
    const SDL_Keycode code = symbol.sym;
    if (code > 0 && code <= key::DELETE) return code;
    // Keypad 5 lies four past keypad 1, so it gives KEYPAD_0 + 1 + 4.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return key::KEYPAD_0 + 1 + (code - SDLK_KP_1);
    if (code >= SDLK_F1 && code <= SDLK_F12) return key::F1 + (code - SDLK_F1);
    for (const auto& [from, to] : NAMED_KEYS) {
        if (from == code) return to;
    }

    // On a layout of another script, the letter keys go by their places.
    const bool isLetter = symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z;
    // The key in the place of D gives 'a' + 3, or 'd'.
    return isLetter ? 'a' + (symbol.scancode - SDL_SCANCODE_A) : 0;
}

}  // namespace morvo::desktop
