#include "desktop/render/drawing_state_warm_up.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "desktop/services/folders.h"
#include "support/host_test.h"

namespace morvo::test {
namespace {

using namespace host;
using namespace std::chrono_literals;

// Long enough for the child, which its own alarm ends after ten seconds.
constexpr auto CHILD_LIMIT = 15s;
constexpr auto POLL_INTERVAL = 10ms;
constexpr int CATCH_ATTEMPTS = 5;

int CountThreads(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    }
    return 0;
}

// The threads of a child that has only just been forked: one, or more where a sanitizer's runtime starts its own.
int CountThreadsOfANewChild() {
    const pid_t child = fork();
    if (child == 0) {
        pause();
        _exit(EXIT_SUCCESS);
    }
    std::this_thread::sleep_for(100ms);
    const int threads = CountThreads(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return threads;
}

// A child of this process's that has started threads of its own by the limit, which the warm-up's child does only once
// it has asked to end with the game and loaded the renderer, or 0. It is left stopped, so that it cannot end by itself
// before this process does.
pid_t StopADrawingChild() {
    const int threadsAtFork = CountThreadsOfANewChild();
    const auto deadline = std::chrono::steady_clock::now() + CHILD_LIMIT;
    const std::string children = "/proc/self/task/" + std::to_string(getpid()) + "/children";
    bool seen = false;
    while (std::chrono::steady_clock::now() < deadline) {
        pid_t child = -1;
        const bool found = static_cast<bool>(std::ifstream(children) >> child);
        // A child that drew its all between two looks has ended and been reaped: there is none left to catch.
        if (!found && seen) return 0;
        seen = seen || found;
        if (found && kill(child, SIGSTOP) == 0) {
            siginfo_t info{};
            // Only a stop is taken here: the warm-up's own thread still reaps the child's end.
            const bool stopped =
                waitid(P_PID, child, &info, WSTOPPED | WEXITED | WNOWAIT) == 0 && info.si_code == CLD_STOPPED;
            if (stopped && CountThreads(child) > threadsAtFork) return child;
            kill(child, SIGCONT);
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return 0;
}

// The renderer's cache, in a folder of this test's own that starts empty, as on a player's first start. It must be
// set before the process first loads the renderer.
class DrawingStateWarmUpTest : public testing::Test {
protected:
    DrawingStateWarmUpTest() { setenv("MESA_SHADER_CACHE_DIR", cache_.GetPath().c_str(), 1); }
    ~DrawingStateWarmUpTest() override { unsetenv("MESA_SHADER_CACHE_DIR"); }

    int CountCachedFiles() const {
        int files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cache_.GetPath())) {
            files += entry.is_regular_file() && entry.path().filename() != "index";
        }
        return files;
    }

    desktop::TemporaryFolder cache_;
};

// The boot's first draw is the backdrop: an opaque picture whose sides are not powers of two, drawn without blending
// onto the screen. A context that finds its code in the cache adds nothing to the cache.
TEST_F(DrawingStateWarmUpTest, LeavesTheFirstDrawsCodeForTheNextContextToFind) {
    { const desktop::DrawingStateWarmUp warmUp; }
    const int cached = CountCachedFiles();
    ASSERT_GT(cached, 0);

    {
        TestHost host({.pixels = true, .size = desktop::Size{30, 50}});
        GraphicsDevice& device = host.host_.GetGraphics();
        const auto screen = device.CreateRenderTarget(30, 50, TextureFormat::Argb32, TextureFilter::Point);
        const auto tile = device.CreateTexture(6, 6, TextureFormat::Argb32, TextureFilter::Point);
        tile->SetPixels(0, 0, 6, 6, std::vector<Pixel>(36, Pixel{10, 20, 30, 255}));
        tile->Apply();
        constexpr Color WHITE{1, 1, 1, 1};
        const Vertex quad[] = {
            {0, 0, 0, 0, 0, WHITE}, {30, 0, 0, 1, 0, WHITE}, {30, 50, 0, 1, 1, WHITE}, {0, 50, 0, 0, 1, WHITE}};
        const PipelineState unblended{.sourceColor = BlendFactor::One,
                                      .destinationColor = BlendFactor::Zero,
                                      .sourceAlpha = BlendFactor::One,
                                      .destinationAlpha = BlendFactor::Zero};
        {
            const TargetScope scope(device, screen);
            device.Draw({.primitive = Primitive::Quads, .vertices = quad, .state = unblended, .texture = tile.get()});
        }
        EXPECT_EQ(screen->GetPixel(15, 25), (Pixel{10, 20, 30, 255}));
    }
    EXPECT_EQ(CountCachedFiles(), cached);
}

// Without a cache there is nothing to fill; the warm-up ends all the same and leaves the renderer as it found it.
TEST_F(DrawingStateWarmUpTest, EndsQuietlyWhereTheCacheIsSwitchedOff) {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    { const desktop::DrawingStateWarmUp warmUp; }
    EXPECT_EQ(CountCachedFiles(), 0);

    TestHost host({.pixels = true, .size = desktop::Size{8, 8}});
    GraphicsDevice& device = host.host_.GetGraphics();
    const auto target = device.CreateRenderTarget(8, 8, TextureFormat::Argb32, TextureFilter::Point);
    const TargetScope scope(device, target);
    constexpr Color RED{1, 0, 0, 1};
    const Vertex quad[] = {{0, 0, 0, 0, 0, RED}, {8, 0, 0, 1, 0, RED}, {8, 8, 0, 1, 1, RED}, {0, 8, 0, 0, 1, RED}};
    device.Draw({.primitive = Primitive::Quads, .vertices = quad});
    EXPECT_EQ(target->GetPixel(4, 4), (Pixel{255, 0, 0, 255}));
    unsetenv("MESA_SHADER_CACHE_DISABLE");
}

// A game that runs on leaves no ended child behind it.
TEST_F(DrawingStateWarmUpTest, ItsChildIsReapedAsSoonAsItEnds) {
    const desktop::DrawingStateWarmUp warmUp;
    const auto deadline = std::chrono::steady_clock::now() + CHILD_LIMIT;
    siginfo_t info{};
    // Tells of a child that has ended without taking it away from its own waiter.
    while (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0) {
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "a child is still there: " << info.si_pid;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    EXPECT_EQ(errno, ECHILD);
}

// A game killed while its child draws is followed at once by one that gets the data folder, and the child, which only
// ever worked for the killed game, is ended with it rather than drawing on. The child is held still while the game
// dies, as one that had ended by itself meanwhile would have been reaped by the game and never reach this process.
TEST_F(DrawingStateWarmUpTest, AGameKilledWhileItsChildDrawsLeavesNothingBehind) {
    const desktop::TemporaryFolder data;
    int childPipe[2];
    ASSERT_EQ(pipe(childPipe), 0);
    const ScopeExit closePipe([&] {
        close(childPipe[0]);
        close(childPipe[1]);
    });
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // the killed game's orphan comes to this process
    // Later tests' own orphans, such as a browser that runs on its own, must not come to it.
    const ScopeExit noLongerReaper([] { prctl(PR_SET_CHILD_SUBREAPER, 0); });
    const pid_t game = fork();
    if (game == 0) {
        try {
            const desktop::DataFolderLock lock(data.GetPath());
            // On a quiet machine a child may draw all before it is caught: it is tried again, each time on an empty
            // cache, so that the child has its code to compile.
            for (int attempt = 0; attempt < CATCH_ATTEMPTS; attempt++) {
                const desktop::TemporaryFolder cache;
                setenv("MESA_SHADER_CACHE_DIR", cache.GetPath().c_str(), 1);
                const desktop::DrawingStateWarmUp warmUp;
                if (const pid_t child = StopADrawingChild()) {
                    if (write(childPipe[1], &child, sizeof child) == sizeof child) raise(SIGKILL);
                }
            }
        } catch (const std::exception&) {
        }
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the warm-up's child was never seen drawing";

    pid_t child = 0;
    ASSERT_EQ(read(childPipe[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));

    EXPECT_NO_THROW(desktop::DataFolderLock{data.GetPath()});
    // A child that outlived its game would wait here for ever, held stopped: it is ended after the limit.
    pid_t orphan = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + CHILD_LIMIT;
         (orphan = waitpid(-1, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    if (orphan == 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        FAIL() << "the child " << child << " outlived the game that made it";
    }
    if (orphan < 0) {
        // The child's SIGKILL comes as soon as the game's thread that made it has gone, and the game's reaper, not yet
        // gone itself, may take its end first. Held stopped, the child cannot have ended otherwise; it is gone.
        ASSERT_EQ(errno, ECHILD);
        EXPECT_NE(kill(child, 0), 0);
        EXPECT_EQ(errno, ESRCH) << "the child " << child << " is still there";
    } else {
        EXPECT_EQ(orphan, child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself, with " << status;
    }
}

}  // namespace
}  // namespace morvo::test
