#include "desktop/file_browser.h"

#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "host/plugin.h"
#include "support/host_test.h"

namespace morvo::test {
namespace {

namespace fs = std::filesystem;

// Stands in for the file browser: after a second it writes down how many arguments it had, and each of them.
fs::path WriteRecorder(const fs::path& folder) {
    const fs::path script = folder / "recorder";
    std::ofstream(script)
        << "#!/bin/sh\nsleep 1\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.part\"\nmv \"$0.part\" \"$0.out\"\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

std::optional<std::string> WaitForFile(const fs::path& file) {
    using namespace std::chrono_literals;
    for (int wait = 0; wait < 1000 && !fs::exists(file); wait++) std::this_thread::sleep_for(10ms);
    if (!fs::exists(file)) return std::nullopt;
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The path reaches the program as one argument that no shell reads, and the game goes on without waiting for the
// program or keeping it as a child.
TEST(FileBrowser, GetsThePathAsItsOneArgumentAndRunsOnItsOwn) {
    const desktop::TemporaryFolder folder;
    const fs::path recorder = WriteRecorder(folder.GetPath());
    const fs::path trap = folder.GetPath() / "trap";
    const std::string path = folder.GetPath().string() + "/a b; touch " + trap.string() + " $(touch " + trap.string() +
                             ") 'q' \"/../../Localize/";

    ASSERT_TRUE(desktop::StartProgram(recorder, path));
    EXPECT_FALSE(fs::exists(recorder.string() + ".out")) << "it waited for the program";
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the program is still a child of the game";
    EXPECT_EQ(WaitForFile(recorder.string() + ".out"), "1\n" + path + "\n");
    EXPECT_FALSE(fs::exists(trap));
}

TEST(FileBrowser, AProgramThatCannotBeStartedIsReportedAndNothingElse) {
    const desktop::TemporaryFolder folder;
    const fs::path unrunnable = folder.GetPath() / "unrunnable";
    std::ofstream(unrunnable) << "#!/bin/sh\n";
    for (const std::string& program : {std::string("quendrast-no-such-browser"), unrunnable.string()}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(desktop::StartProgram(program, "/tmp"));
        EXPECT_NE(testing::internal::GetCapturedStderr().find(program + " could not be started"), std::string::npos);
    }
}

struct DesktopFolderTest : HostTest {
    DesktopFolderTest() : HostTest({.realPlugin = true}) {}
};

// Tests and the playtest tool run without a window, where no browser may open.
TEST_F(DesktopFolderTest, NoFolderIsOpenedWithoutAWindow) { EXPECT_FALSE(host::Get().GetPlugin().OpenFolder(u"/tmp")); }

}  // namespace
}  // namespace morvo::test
