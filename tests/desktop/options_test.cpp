#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "desktop/services/folders.h"
#include "support/host_test.h"

namespace morvo::test {
namespace {

namespace fs = std::filesystem;

// A user whom the system's accounts do not list, so that has no home folder.
constexpr uid_t UNLISTED_USER = 54'321;

struct Finished {
    int status;          // the exit status, or -1 where the game did not exit
    std::string output;  // standard output and standard error, as they came
};

// Runs the game's own program, which stands beside this one, with only the environment given; as `user` where that
// is not the superuser.
Finished RunGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                 uid_t user = 0) {
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "quendrast";
    std::vector<char*> argv{const_cast<char*>(program.c_str())}, envp;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    int pipe_[2];
    if (pipe2(pipe_, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe_[1], STDOUT_FILENO);
        dup2(pipe_[1], STDERR_FILENO);
        if (user != 0 && (setgid(user) != 0 || setuid(user) != 0)) _exit(126);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(pipe_[1]);
    Finished finished{-1, {}};
    char buffer[4096];
    for (ssize_t count; (count = read(pipe_[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0) finished.output.append(buffer, count);
        if (count < 0 && errno != EINTR) break;
    }
    close(pipe_[0]);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) finished.status = WEXITSTATUS(status);
    return finished;
}

const std::vector<std::string> BASE_ENVIRONMENT{"PATH=/usr/bin:/bin", "SDL_VIDEODRIVER=offscreen",
                                                "ALSOFT_DRIVERS=null"};

std::vector<std::string> With(std::vector<std::string> environment, const std::string& variable) {
    environment.push_back(variable);
    return environment;
}

// The default folders are worked out only where they are needed: a user without a home folder can ask for the help
// and the version, and can play with both folders given.
TEST(GameOptionsTest, WithoutAHomeFolderTheGameTakesBothFoldersAndStillHelps) {
    if (getuid() != 0) GTEST_SKIP() << "only the superuser can take on a user without an account";
    ASSERT_EQ(getpwuid(UNLISTED_USER), nullptr);
    const desktop::TemporaryFolder folder;
    fs::permissions(folder.GetPath(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path settings = folder.GetPath() / "settings.toml";
    std::ofstream(settings) << "a =\n";  // stops the game before it claims its folder, once it has read its options
    fs::permissions(settings, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const Finished version = RunGame({"--version"}, BASE_ENVIRONMENT, UNLISTED_USER);
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, testing::StartsWith("Quendrast "));

    const Finished help = RunGame({"--help"}, BASE_ENVIRONMENT, UNLISTED_USER);
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, testing::ContainsRegex("--data-dir DIR +Where saves and preferences are kept; needed "
                                                    "without a home folder\n"));
    EXPECT_THAT(help.output,
                testing::ContainsRegex("--settings FILE +A settings file; needed without a home folder\n"));

    const Finished both =
        RunGame({"--data-dir", folder.GetPath() / "data", "--settings", settings}, BASE_ENVIRONMENT, UNLISTED_USER);
    EXPECT_EQ(both.status, 1);
    EXPECT_THAT(both.output, testing::StartsWith("quendrast: " + settings.string() + ":1: "));

    const Finished one = RunGame({"--data-dir", folder.GetPath() / "data"}, BASE_ENVIRONMENT, UNLISTED_USER);
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.output,
              "quendrast: HOME is not set, and the user's account has no home folder, so the game has nowhere for its "
              "saves and settings; --data-dir and --settings give them\n");
}

// The help names the default folders as every other line names an outside text: what a terminal would obey is
// written out, and each stays one line.
TEST(GameOptionsTest, TheHelpWritesOutWhatATerminalWouldObeyInTheDefaultFolders) {
    const Finished help = RunGame({"--help"}, With(BASE_ENVIRONMENT, "HOME=/home/a\x1b[31mred\a\nx"));
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output,
                testing::HasSubstr("--data-dir DIR=/home/a\\x1B[31mred\\x07\\nx/.local/share/quendrast\n"));
    EXPECT_THAT(help.output,
                testing::HasSubstr("In place of /home/a\\x1B[31mred\\x07\\nx/.config/quendrast/settings.toml\n"));
    EXPECT_EQ(help.output.find_first_of("\x1b\a"), std::string::npos);
}

// A default settings folder that cannot be looked into stops the game with the reader's one line, as a file that
// cannot be read does, not with the file system library's message.
TEST(GameOptionsTest, ASettingsFolderThatCannotBeLookedIntoIsToldOfInOneLine) {
    if (getuid() != 0) GTEST_SKIP() << "the superuser looks into every folder, so another user must try it";
    const desktop::TemporaryFolder folder;
    fs::permissions(folder.GetPath(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path home = folder.GetPath() / "home";
    fs::create_directories(home / ".config/quendrast");
    ASSERT_EQ(chown(home.c_str(), UNLISTED_USER, UNLISTED_USER), 0);
    fs::permissions(home / ".config", fs::perms::none);

    const Finished game = RunGame({}, With(BASE_ENVIRONMENT, "HOME=" + home.string()), UNLISTED_USER);
    EXPECT_EQ(game.status, 1);
    EXPECT_EQ(game.output,
              "quendrast: " + home.string() + "/.config/quendrast/settings.toml: cannot be read: Permission denied\n");
}

}  // namespace
}  // namespace morvo::test
