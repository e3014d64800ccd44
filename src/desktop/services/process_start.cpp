#include "desktop/services/process_start.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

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

// Standard output and error, where they are a pipe or a terminal, are opened once more on their own, as streams that
// do not wait: a line that a full pipe or a stopped terminal cannot take at once is dropped rather than hold up the
// thread that writes it. Only this process's opening changes, not the one that it shares with the shell that
// started it. A pipe whose reader has gone cannot be opened again, and needs no such care: a write to it fails at once.
void KeepOutputFromWaiting() {
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat what = {};
        const int flags = fcntl(stream, F_GETFL);
        if (fstat(stream, &what) != 0 || flags == -1 || (flags & O_ACCMODE) == O_RDONLY) continue;
        if (!S_ISFIFO(what.st_mode) && !S_ISCHR(what.st_mode)) continue;
        const std::string self = "/proc/self/fd/" + std::to_string(stream);
        const int own = open(self.c_str(), (flags & (O_ACCMODE | O_APPEND)) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (own < 0) continue;
        dup2(own, stream);
        close(own);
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
    KeepOutputFromWaiting();
    // A reader of the log that has gone does not end the game; its lines are dropped.
    std::signal(SIGPIPE, SIG_IGN);
    // Past a file size limit a write fails, as on a full disk, and the game tells the player so; by default the
    // signal would end the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    EndOnHangUpUnlessIgnored();
}

}  // namespace morvo::desktop
