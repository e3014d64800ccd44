// X's headers define words such as None and Status as macros, so they stay in this file.
#include "desktop/window/x11_times.h"

#include <SDL_syswm.h>

namespace morvo::desktop {

std::optional<std::uint32_t> ServerTimeOf(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    switch (event.type) {
        case KeyPress:
        case KeyRelease: return static_cast<std::uint32_t>(event.xkey.time);
        case ButtonPress:
        case ButtonRelease: return static_cast<std::uint32_t>(event.xbutton.time);
        case MotionNotify: return static_cast<std::uint32_t>(event.xmotion.time);
        default: return std::nullopt;
    }
#else
    (void)message;
    return std::nullopt;
#endif
}

}  // namespace morvo::desktop
