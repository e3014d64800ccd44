#include "desktop/services/display_finder.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "desktop/services/file_descriptor.h"
#include "desktop/services/refusal.h"

namespace morvo::desktop {
namespace {

constexpr const char* X_SOCKET_FOLDER = "/tmp/.X11-unix/X";
constexpr const char* DEFAULT_WAYLAND_DISPLAY = "wayland-0";

std::string GetVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether a server listens on the local socket at `path`, in the file system or, with `abstract`, in the abstract
// namespace, where an X server also listens.
bool Answers(const std::string& path, bool abstract = false) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.empty() || path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const socklen_t length = offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1);
    const FileDescriptor socket_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return socket_ && connect(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), length) == 0;
}

// DISPLAY is [host]:number[.screen]. A display on another machine, reached over the network or a tunnel, is taken as
// it is given.
bool HasXDisplay() {
    const std::string display = GetVariable("DISPLAY");
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix") return true;
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    const std::string socketPath = X_SOCKET_FOLDER + number;
    return Answers(socketPath) || Answers(socketPath, true);
}

bool HasWaylandDisplay() {
    std::string name = GetVariable("WAYLAND_DISPLAY");
    if (name.empty()) name = DEFAULT_WAYLAND_DISPLAY;
    if (name.front() == '/') return Answers(name);
    const std::string folder = GetVariable("XDG_RUNTIME_DIR");
    return !folder.empty() && folder.front() == '/' && Answers(folder + "/" + name);
}

}  // namespace

void RequireDisplay() {
    if (!GetVariable("SDL_VIDEODRIVER").empty() || HasXDisplay() || HasWaylandDisplay()) return;
    throw NoDisplayRefusal();
}

bool IsDisplayAtHand() {
    const std::string driver = GetVariable("SDL_VIDEODRIVER");
    if (driver == "offscreen" || driver == "dummy") return false;
    return HasXDisplay() || HasWaylandDisplay();
}

}  // namespace morvo::desktop
