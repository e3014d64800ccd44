#include "desktop/services/process_start.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace morvo::desktop {
namespace {

constexpr int STANDARD_STREAMS = 3;  // input, output and error

// Each standard stream that is closed reads nothing and writes nowhere. Being the lowest free number, the new
// descriptor takes the stream's own.
void OpenClosedStandardStreams() {
    for (int stream = 0; stream < STANDARD_STREAMS; stream++) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
    }
}

// The terminal that started the game has gone: the game ends as when it is asked to, with the quit that the video
// library makes of SIGTERM where it has claimed it.
void EndOnHangUp(int) { raise(SIGTERM); }

// A game started to outlive its terminal has the signal ignored already, and keeps it so.
void EndOnHangUpUnlessIgnored() {
    struct sigaction current = {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
    struct sigaction ending = {};
    ending.sa_handler = EndOnHangUp;
    sigemptyset(&ending.sa_mask);
    ending.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &ending, nullptr);
}

}  // namespace

void PrepareProcess() {
    OpenClosedStandardStreams();
    // Past a file size limit a write fails, as on a full disk, and the game tells the player so; by default the
    // signal would end the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    EndOnHangUpUnlessIgnored();
}

}  // namespace morvo::desktop
