#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace morvo::desktop {

struct ServerTime {
    std::uint32_t millis;  // on the X server's clock
    bool input;            // of a pointer or key event, which SDL turns into an event of its own
};

// The X server's time of the event that a window manager message carries, if it has one.
std::optional<ServerTime> ServerTimeOf(const SDL_SysWMmsg& message);

}  // namespace morvo::desktop
