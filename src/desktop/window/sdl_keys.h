#pragma once

struct SDL_Keysym;

namespace morvo::desktop {

// The `host::key` code of a key, or 0 for a key that has none.
int ToKeyCode(const SDL_Keysym& symbol);

}  // namespace morvo::desktop
