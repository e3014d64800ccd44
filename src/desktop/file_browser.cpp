#include "desktop/file_browser.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/base.h"
#include "core/base/error_line.h"
#include "desktop/desktop_host.h"
#include "desktop/desktop_plugin.h"
#include "desktop/services/native_path.h"

namespace morvo::desktop {
namespace {

// Where the shell would find a program: a name with a slash as it stands, any other on the PATH. Empty when nowhere.
std::string FindProgram(const std::string& program) {
    const auto runnable = [](const std::string& path) { return access(path.c_str(), X_OK) == 0; };
    if (program.find('/') != std::string::npos) return runnable(program) ? program : std::string();
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    for (;;) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        const std::string candidate = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + program;
        if (runnable(candidate)) return candidate;
        if (colon == std::string_view::npos) return {};
        folders.remove_prefix(colon + 1);
    }
}

// In a child of a process with threads only calls that are safe in a signal handler may run, so these report the
// error number through a pipe and end at once.
[[noreturn]] void ReportAndExit(int pipe, int error) {
    [[maybe_unused]] const ssize_t written = write(pipe, &error, sizeof error);
    _exit(EXIT_FAILURE);
}

// The grandchild runs the program; the child ends at once, so that the program is nobody's child here.
[[noreturn]] void RunDetached(char* const* arguments, int report) {
    const pid_t grandchild = fork();
    if (grandchild < 0) ReportAndExit(report, errno);
    if (grandchild > 0) _exit(EXIT_SUCCESS);
    // Nothing that the game holds open reaches the program. The report closes as the program starts.
    if (report > 3) close_range(3, report - 1, 0);
    close_range(report + 1, ~0U, 0);
    // The signals that the game ignores are the program's to take as it would by default.
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
    execve(arguments[0], arguments, environ);
    ReportAndExit(report, errno);
}

void Warn(const std::string& program, int error) {
    WriteErrorLine("quendrast: " + program + " could not be started: " + std::strerror(error));
}

}  // namespace

bool StartProgram(const std::string& program, const std::string& argument) {
    std::string found = FindProgram(program);
    if (found.empty()) {
        Warn(program, ENOENT);
        return false;
    }
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        Warn(program, errno);
        return false;
    }
    std::string given = argument;
    std::vector<char*> arguments{found.data(), given.data(), nullptr};
    const pid_t child = fork();
    if (child == 0) RunDetached(arguments.data(), report[1]);
    const int forkError = errno;
    close(report[1]);

    int error = child < 0 ? forkError : 0;
    if (child > 0) {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        // The report is empty once the program has started, and holds the error number when it has not.
        ssize_t got = 0;
        do {
            got = read(report[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) error = 0;
    }
    close(report[0]);
    if (error != 0) Warn(program, error);
    return error == 0;
}

// Without a window there is no desktop to show the folder on.
bool DesktopPlugin::OpenFolder(const Text& path) {
    return host_.IsOnScreen() && StartProgram(DESKTOP_OPENER, NativePath(path).native());
}

}  // namespace morvo::desktop
