#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace morvo::desktop {

// The X server's time of the pointer or key event that a window manager message carries, in ms on the server's
// clock; nothing for any other message.
std::optional<std::uint32_t> ServerTimeOf(const SDL_SysWMmsg& message);

}  // namespace morvo::desktop
