#include "desktop/services/process_start.h"

#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "desktop/services/refusal.h"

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

// Each arena that the C library's allocator gives a thread reserves 64 MB of address space, and the software renderer
// starts two threads a core. Under a limit of address space the game keeps to two arenas, which hold the same memory in
// a fraction of the space; without one it leaves the allocator as it is.
void KeepArenasFewUnderALimit() {
    rlimit limit = {};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) mallopt(M_ARENA_MAX, 2);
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

constexpr rlim_t MEGABYTE = 1 << 20;

// The address space that the game takes beside the software renderer's threads: some 500 MB at the title, the
// libraries' reservations most of it, and room for what play adds.
constexpr rlim_t OWN_ADDRESS_SPACE = 650 * MEGABYTE;
// The renderer starts two threads for each core, up to this many cores, or as many as LP_NUM_THREADS asks.
constexpr long RENDERER_THREADS_A_CORE = 2;
constexpr long RENDERER_MOST_CORES = 32;

long CountRendererCores() {
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    if (const char* asked = std::getenv("LP_NUM_THREADS"); asked && *asked) cores = std::strtol(asked, nullptr, 10);
    return std::clamp(cores, 0L, RENDERER_MOST_CORES);
}

// What a thread's stack reserves where its starter does not say.
rlim_t GetDefaultStackSize() {
    pthread_attr_t attributes;
    std::size_t size = 8 * MEGABYTE;
    if (pthread_attr_init(&attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    return size;
}

// The files, connections and pipes that the game holds open at once, with room. At the title on a machine without a
// sound server it holds 13 at the most: the standard streams, the data folder twice (its lock among them), the
// display's connection, the drawing warm-up's pipe, the libraries that load, and the sound library's tries. A sound
// server's connection adds a few, and play a save with its temporary and a request's connection.
constexpr rlim_t OPEN_FILES_NEEDED = 32;

}  // namespace

void RequireOpenFiles() {
    rlimit limit = {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= OPEN_FILES_NEEDED) return;
    const std::string needed = std::to_string(OPEN_FILES_NEEDED);
    const std::string allowed = std::to_string(limit.rlim_cur);
    throw Refusal({"The game cannot start: it needs to keep some " + needed +
                       " files open at once, and this system lets it open only " + allowed +
                       ". Raise the limit of open files (ulimit -n) to " + needed +
                       " or more, then start the game again.",
                   "ゲームを始められません。\nファイルを同時に" + needed + "個ほど開く必要がありますが、\n" +
                       "このシステムでは" + allowed + "個までしか開けません。\n開けるファイルの上限（ulimit -n）を" +
                       needed + "以上にしてから、\nもう一度起動してください。"});
}

void RequireAddressSpace() {
    rlimit limit = {};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    const rlim_t needed = OWN_ADDRESS_SPACE + CountRendererCores() * RENDERER_THREADS_A_CORE * GetDefaultStackSize();
    if (limit.rlim_cur >= needed) return;
    const std::string megabytes = std::to_string((needed + MEGABYTE - 1) / MEGABYTE);
    const std::string allowed = std::to_string(limit.rlim_cur / MEGABYTE);
    throw Refusal({"The game cannot start: it needs some " + megabytes +
                       " MB of address space on this machine, and its limit (ulimit " + "-v) allows only " + allowed +
                       " MB. Raise the limit to " + megabytes + " MB or more, or lift it, then start the game again.",
                   "ゲームを始められません。\nこのマシンでは" + megabytes + "MBほどのアドレス空間が必要ですが、\n" +
                       "上限（ulimit -v）が" + allowed + "MBしかありません。\n上限を" + megabytes +
                       "MB以上にするか外してから、\nもう一度起動してください。"});
}

void PrepareProcess() {
    OpenClosedStandardStreams();
    KeepOutputFromWaiting();
    // A reader of the log that has gone does not end the game; its lines are dropped.
    std::signal(SIGPIPE, SIG_IGN);
    KeepArenasFewUnderALimit();
    // Past a file size limit a write fails, as on a full disk, and the game tells the player so; by default the
    // signal would end the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    EndOnHangUpUnlessIgnored();
}

}  // namespace morvo::desktop
