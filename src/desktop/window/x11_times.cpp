// X's headers define words such as None and Status as macros, so they stay in this file.
#include "desktop/window/x11_times.h"

#include <SDL_syswm.h>

namespace morvo::desktop {

std::optional<ServerTime> ServerTimeOf(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    const auto of = [](Time time, bool input) { return ServerTime{static_cast<std::uint32_t>(time), input}; };
    switch (event.type) {
        case KeyPress:
        case KeyRelease: return of(event.xkey.time, true);
        case ButtonPress:
        case ButtonRelease: return of(event.xbutton.time, true);
        case MotionNotify: return of(event.xmotion.time, true);
        case PropertyNotify: return of(event.xproperty.time, false);
        default: return std::nullopt;
    }
#else
    (void)message;
    return std::nullopt;
#endif
}

}  // namespace morvo::desktop
