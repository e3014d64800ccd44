#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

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

// In a child: becomes the game's own program, which stands beside this one, with only the environment given.
[[noreturn]] void BecomeGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "quendrast";
    std::vector<char*> argv{const_cast<char*>(program.c_str())}, envp;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
}

// Runs the game with only the environment given, as `user` where that is not the superuser.
Finished RunGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                 uid_t user = 0) {
    int pipe_[2];
    if (pipe2(pipe_, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe_[1], STDOUT_FILENO);
        dup2(pipe_[1], STDERR_FILENO);
        if (user != 0 && (setgid(user) != 0 || setuid(user) != 0)) _exit(126);
        BecomeGame(arguments, environment);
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
    EXPECT_EQ(version.output, "Quendrast 1.17\n") << "as the title shows it";

    const Finished help = RunGame({"--help"}, BASE_ENVIRONMENT, UNLISTED_USER);
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, testing::ContainsRegex("--data-dir DIR +Where saves and preferences are kept; needed "
                                                    "without a home folder\n"));
    EXPECT_THAT(help.output,
                testing::ContainsRegex("--settings FILE +A settings file; needed without a home folder\n"));

    const Finished both =
        RunGame({"--data-dir", folder.GetPath() / "data", "--settings", settings}, BASE_ENVIRONMENT, UNLISTED_USER);
    EXPECT_EQ(both.status, 1);
    EXPECT_THAT(both.output,
                testing::StartsWith("quendrast: The settings file cannot be used: " + settings.string() + ":1: "));

    const Finished one = RunGame({"--data-dir", folder.GetPath() / "data"}, BASE_ENVIRONMENT, UNLISTED_USER);
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.output,
              "quendrast: The game has nowhere to keep its saves and settings: HOME is not set, and your account has "
              "no home folder. Give their places with --data-dir and --settings.\n");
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
    EXPECT_EQ(game.output, "quendrast: The settings file cannot be used: " + home.string() +
                               "/.config/quendrast/settings.toml: cannot be read: Permission denied. Mend it, or move "
                               "it away, then start the game again.\n");
}

// The preferences as the game writes them, keeping the language `pack`.
void WritePreferences(const fs::path& data, const std::string& pack) {
    fs::create_directories(data);
    const std::string key = "_language_pack", value = "s" + pack;
    std::ofstream(data / "preferences") << key.size() << ':' << key << '\n' << value.size() << ':' << value << '\n';
}

// An option given with nothing after it is refused in one line rather than taken for its default. A refusal speaks the
// language that the preferences keep, and the system's where they keep none.
TEST(GameOptionsTest, AnEmptyValueIsRefusedInOneLineInThePlayersLanguage) {
    const desktop::TemporaryFolder folder;
    // Settings that would stop a game that took an empty value for its default, before it claimed its folder.
    fs::create_directories(folder.GetPath() / ".config/quendrast");
    std::ofstream(folder.GetPath() / ".config/quendrast/settings.toml") << "a =\n";
    const auto environment = With(BASE_ENVIRONMENT, "HOME=" + folder.GetPath().string());
    const std::string english = ". Give it a value, or leave it out for the default.\n";
    const std::string japanese = "の値が空です。値を指定するか、省いて既定のままにしてください。\n";
    for (const char* option : {"--data-dir", "--size", "--settings"}) {
        const Finished game = RunGame({option, ""}, environment);
        EXPECT_EQ(game.status, 1) << option;
        EXPECT_EQ(game.output, "quendrast: " + std::string(option) + " was given an empty value" + english);
        const Finished inJapanese = RunGame({option, ""}, With(environment, "LANG=ja_JP.UTF-8"));
        EXPECT_EQ(inJapanese.output, "quendrast: " + std::string(option) + japanese);
        const Finished joined = RunGame({std::string(option) + "="}, With(environment, "LANG=ja_JP.UTF-8"));
        EXPECT_EQ(joined.output, "quendrast: " + std::string(option) + japanese);
    }
    EXPECT_FALSE(fs::exists(folder.GetPath() / ".local"));

    const fs::path keepsJapanese = folder.GetPath() / "ja", keepsEnglish = folder.GetPath() / "en";
    WritePreferences(keepsJapanese, "*Japanese");
    WritePreferences(keepsEnglish, "*English");
    const Finished kept = RunGame({"--data-dir", keepsJapanese, "--size", ""}, environment);
    EXPECT_EQ(kept.output, "quendrast: --size" + japanese);
    const Finished keptOverTheLocale =
        RunGame({"--data-dir", keepsEnglish, "--size", ""}, With(environment, "LC_ALL=ja_JP.UTF-8"));
    EXPECT_EQ(keptOverTheLocale.output, "quendrast: --size was given an empty value" + english);
    // Without a folder given, the default one's preferences say it, as that is the folder that the game would play on.
    WritePreferences(folder.GetPath() / ".local/share/quendrast", "*Japanese");
    for (const char* option : {"--data-dir", "--size"}) {
        const Finished keptByDefault = RunGame({option, ""}, environment);
        EXPECT_EQ(keptByDefault.output, "quendrast: " + std::string(option) + japanese);
    }
}

// Preferences that the game may not read stop it in one line that names the file and says what to do, with the
// system's words after it; the file is left as it was.
TEST(GameOptionsTest, PreferencesThatCannotBeReadAreToldOfInThePlayersWords) {
    if (getuid() != 0) GTEST_SKIP() << "the superuser reads every file, so another user must try it";
    const desktop::TemporaryFolder folder;
    fs::permissions(folder.GetPath(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path data = folder.GetPath() / "data";
    WritePreferences(data, "*Japanese");
    ASSERT_EQ(chown(data.c_str(), UNLISTED_USER, UNLISTED_USER), 0);
    fs::permissions(data / "preferences", fs::perms::owner_read | fs::perms::owner_write);
    const std::string before = [&] {
        std::ifstream file(data / "preferences");
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();

    const Finished game =
        RunGame({"--data-dir", data}, With(BASE_ENVIRONMENT, "HOME=" + folder.GetPath().string()), UNLISTED_USER);
    EXPECT_EQ(game.status, 1);
    EXPECT_EQ(game.output, "quendrast: The game cannot read its file " + (data / "preferences").string() +
                               ": your account may not read it. Let your account read it, or move it out of the "
                               "data folder, then start the game again. (Permission denied)\n");
    std::ifstream file(data / "preferences");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), before);
    EXPECT_EQ(fs::status(data / "preferences").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A game that runs while the test watches it. `prepare` runs in the child just before it becomes the game; the game's
// standard output and error come through a pipe, unless `prepare` gives them another place.
class RunningGame {
public:
    RunningGame(const std::vector<std::string>& arguments, const std::function<void()>& prepare,
                const std::vector<std::string>& environment = BASE_ENVIRONMENT) {
        int pipe_[2];
        if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe");
        id_ = fork();
        if (id_ == 0) {
            dup2(pipe_[1], STDOUT_FILENO);
            dup2(pipe_[1], STDERR_FILENO);
            prepare();
            BecomeGame(arguments, environment);
        }
        close(pipe_[1]);
        output_ = pipe_[0];
    }
    ~RunningGame() {
        if (status_ == RUNNING) kill(id_, SIGKILL), waitpid(id_, nullptr, 0);
        close(output_);
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Answers whether `condition` came to hold within `seconds`.
    bool WaitFor(const std::function<bool()>& condition, int seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end || HasEnded()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }
    // The game's exit status; or -1 where it did not end within `seconds`, and the signal's negative where one ended
    // it.
    int WaitForEnd(int seconds) {
        WaitFor([] { return false; }, seconds);
        return status_;
    }
    void Signal(int signal) const { kill(id_, signal); }
    pid_t GetId() const { return id_; }
    std::string GetLink(int descriptor) const {
        std::error_code error;
        return fs::read_symlink("/proc/" + std::to_string(id_) + "/fd/" + std::to_string(descriptor), error);
    }
    const std::string& GetOutput() {
        char buffer[4096];
        for (ssize_t count; (count = read(output_, buffer, sizeof buffer)) > 0;) output_text_.append(buffer, count);
        return output_text_;
    }

private:
    static constexpr int RUNNING = -1;
    static constexpr int KILLED_BY = 128;  // and the signal's number

    bool HasEnded() {
        int status = 0;
        if (status_ != RUNNING || waitpid(id_, &status, WNOHANG) != id_) return status_ != RUNNING;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : KILLED_BY + WTERMSIG(status);
        return true;
    }

    pid_t id_ = -1;
    int output_ = -1;
    std::string output_text_;
    int status_ = RUNNING;
};

bool HasBooted(const fs::path& data) { return fs::exists(data / "rs/0004"); }

// A launcher may start the game with its standard streams closed. The game keeps those numbers on /dev/null, so that
// the files that it opens take none of them, and it still ends as it is asked to; as it does once its terminal has
// gone.
TEST(GameProcessTest, AGameStartedWithItsStandardStreamsClosedEndsWhenAskedOrHungUpOn) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        const desktop::TemporaryFolder folder;
        const fs::path data = folder.GetPath() / "data";
        RunningGame game({"--data-dir", data}, [] {
            for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) close(stream);
        });
        ASSERT_TRUE(game.WaitFor([&] { return HasBooted(data); }, 60)) << strsignal(signal);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            EXPECT_EQ(game.GetLink(stream), "/dev/null") << stream;
        }
        game.Signal(signal);
        EXPECT_EQ(game.WaitForEnd(30), 0) << strsignal(signal);
    }
}

// Past a file size limit the system record cannot be written, as on a full disk: the game says so, and ends when it is
// asked to, rather than be killed in the middle of the write.
TEST(GameProcessTest, UnderAFileSizeLimitTheGameSaysThatItCannotWrite) {
    constexpr rlim_t LIMIT_BYTES = 16;
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data";
    RunningGame game({"--data-dir", data}, [] {
        const rlimit tight{LIMIT_BYTES, LIMIT_BYTES};
        setrlimit(RLIMIT_FSIZE, &tight);
    });
    EXPECT_TRUE(game.WaitFor([&] { return game.GetOutput().find("File too large") != std::string::npos; }, 60))
        << game.GetOutput();
    // A game that cannot keep its data has failed, however it is then ended.
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitForEnd(30), EXIT_FAILURE);
}

// Settings with a key that the game does not know, so that the game writes a line to standard error as it starts.
fs::path WriteSettingsWithANote(const fs::path& folder) {
    const fs::path settings = folder / "settings.toml";
    std::ofstream(settings) << "not_a_setting = 1\n";
    return settings;
}

// In a child: standard output and error become the write end of a pipe that nobody reads, either as its reader has
// gone (`quendrast 2>&1 | true`) or as it is full and its reader, which the game holds, never reads.
void WriteIntoAnUnreadPipe(bool full) {
    int unread[2];
    if (pipe(unread) != 0) _exit(125);
    if (full) {
        const int flags = fcntl(unread[1], F_GETFL);
        fcntl(unread[1], F_SETFL, flags | O_NONBLOCK);
        const std::string block(4096, 'x');
        while (write(unread[1], block.data(), block.size()) > 0) {
        }
        fcntl(unread[1], F_SETFL, flags);
    } else {
        close(unread[0]);
    }
    dup2(unread[1], STDOUT_FILENO);
    dup2(unread[1], STDERR_FILENO);
    close(unread[1]);
}

// A line of the log neither ends the game nor holds it up: where nobody reads it, it is dropped.
TEST(GameProcessTest, ALogThatNobodyReadsNeitherEndsTheGameNorHoldsItUp) {
    for (const bool full : {false, true}) {
        const char* pipe = full ? "a full pipe" : "a pipe without a reader";
        const desktop::TemporaryFolder folder;
        const fs::path data = folder.GetPath() / "data";
        RunningGame game({"--data-dir", data, "--settings", WriteSettingsWithANote(folder.GetPath())},
                         [full] { WriteIntoAnUnreadPipe(full); });
        const bool booted = game.WaitFor([&] { return HasBooted(data); }, 60);
        EXPECT_TRUE(booted) << pipe << ": " << game.WaitForEnd(0);
        if (!booted) continue;
        game.Signal(SIGTERM);
        EXPECT_EQ(game.WaitForEnd(30), 0) << pipe;
    }
}

// The game with its address space limited to `megabytes`: its exit status and output where it ended by itself, or
// -1 where it booted, played on for a few seconds and ended when it was asked to.
Finished PlayWithAddressSpace(rlim_t megabytes) {
    constexpr int PLAYED_SECONDS = 5;
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data";
    RunningGame game({"--data-dir", data}, [megabytes] {
        const rlimit limit{megabytes << 20, megabytes << 20};
        setrlimit(RLIMIT_AS, &limit);
    });
    bool asked = false;
    if (game.WaitFor([&] { return HasBooted(data); }, 60) && !game.WaitFor([] { return false; }, PLAYED_SECONDS)) {
        asked = true;
        game.Signal(SIGTERM);
    }
    const int status = game.WaitForEnd(30);
    return {asked && status == 0 ? -1 : status, game.GetOutput()};
}

// Where the address space is too small for the game, it says so in one line before it makes anything; where it starts,
// it plays on. The smallest limit is too small on any machine, the largest enough on any with up to 32 cores.
TEST(GameProcessTest, UnderAMemoryLimitTheGameSaysItIsTooSmallOrPlaysOn) {
    for (const rlim_t megabytes : {600, 1000, 1500, 2000, 2500}) {
        const Finished game = PlayWithAddressSpace(megabytes);
        if (game.status == -1) {
            EXPECT_NE(megabytes, 600) << game.output;
            EXPECT_EQ(game.output.find("fault:"), std::string::npos) << megabytes << " MB: " << game.output;
            continue;
        }
        EXPECT_NE(megabytes, 2500) << game.output;
        EXPECT_EQ(game.status, 1) << megabytes << " MB: " << game.output;
        EXPECT_THAT(game.output, testing::MatchesRegex("quendrast: [^\n]* address space [^\n]*\n")) << megabytes;
    }
}

// A folder of exactly `bytes` bytes from the root, below `root`, with the folders above it made. It goes down by
// relative steps, as a path past the system's limit cannot be given whole.
fs::path MakeParentsOfAPathOfLength(const fs::path& root, std::size_t bytes) {
    constexpr std::size_t PART = 200;
    std::string path = root.string();
    int folder = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (bytes - path.size() - 1 > PART + 55) {
        const std::string part(PART, 'd');
        mkdirat(folder, part.c_str(), 0700);
        const int inner = openat(folder, part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        close(folder);
        folder = inner;
        path += "/" + part;
    }
    close(folder);
    return path + "/" + std::string(bytes - path.size() - 1, 'e');
}

// A data folder whose path leaves the game's files no room below the system's limit of a path is refused at the start
// in one line, before anything is made; the longest that leaves them room plays.
TEST(GameProcessTest, ADataFolderTooLongForTheGamesFilesIsRefusedInOneLine) {
    constexpr std::size_t LONGEST = 4056;
    for (const std::size_t bytes : {LONGEST, LONGEST + 1, std::size_t{4067}, std::size_t{4076}, std::size_t{4095}}) {
        const desktop::TemporaryFolder folder;
        const fs::path data = MakeParentsOfAPathOfLength(folder.GetPath(), bytes);
        ASSERT_EQ(data.string().size(), bytes);
        RunningGame game({"--data-dir", data}, [] {});
        if (bytes == LONGEST) {
            ASSERT_TRUE(game.WaitFor([&] { return HasBooted(data); }, 60)) << game.GetOutput();
            EXPECT_FALSE(game.WaitFor([] { return false; }, 3));
            game.Signal(SIGTERM);
            EXPECT_EQ(game.WaitForEnd(30), 0);
            EXPECT_EQ(game.GetOutput(), "");
            continue;
        }
        EXPECT_EQ(game.WaitForEnd(30), 1) << bytes;
        EXPECT_THAT(game.GetOutput(),
                    testing::MatchesRegex("quendrast: The data folder [^\n]* \\(" + std::to_string(bytes) +
                                          " bytes\\) leaves its files no room[^\n]*\n"))
            << bytes;
        const desktop::FileDescriptor parent(open(data.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        EXPECT_NE(faccessat(parent.Get(), data.filename().c_str(), F_OK, 0), 0) << bytes;
    }
}

// Without a display the game's own line is the only one, and it leaves nothing behind.
TEST(GameProcessTest, WithoutADisplayTheGameSaysSoInOneLineAndMakesNoFolder) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data";
    const Finished game = RunGame({"--data-dir", data},
                                  {"PATH=/usr/bin:/bin", "ALSOFT_DRIVERS=null", "HOME=" + folder.GetPath().string()});
    EXPECT_EQ(game.status, 1);
    EXPECT_EQ(game.output,
              "quendrast: The game cannot open a display: no screen answers it. Start it from your desktop, or name a "
              "display that runs in DISPLAY or WAYLAND_DISPLAY.\n");
    EXPECT_FALSE(fs::exists(data));
}

// Under a limit of open files too small for the game, it says how many it needs in one line before it makes anything;
// at the number that it names, it plays.
TEST(GameProcessTest, UnderAFileLimitTheGameSaysHowManyFilesItNeedsOrPlaysOn) {
    for (const rlim_t files : {5, 6, 31, 32}) {
        const desktop::TemporaryFolder folder;
        const fs::path data = folder.GetPath() / "data";
        RunningGame game({"--data-dir", data}, [files] {
            const rlimit limit{files, files};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
        if (files == 32) {
            ASSERT_TRUE(game.WaitFor([&] { return HasBooted(data); }, 60)) << game.GetOutput();
            EXPECT_FALSE(game.WaitFor([] { return false; }, 3));
            game.Signal(SIGTERM);
            EXPECT_EQ(game.WaitForEnd(30), 0);
            EXPECT_EQ(game.GetOutput(), "");
            continue;
        }
        EXPECT_EQ(game.WaitForEnd(30), 1) << files;
        EXPECT_EQ(game.GetOutput(),
                  "quendrast: The game cannot start: it needs to keep some 32 files open at once, and this system "
                  "lets it open only " +
                      std::to_string(files) +
                      ". Raise the limit of open files (ulimit -n) to 32 or more, then start the game again.\n");
        EXPECT_FALSE(fs::exists(data)) << files;
    }
}

// A second game on a data folder says that the first has it, also where it would find no display.
TEST(GameProcessTest, WithoutADisplayASecondGameOnAFolderSaysThatTheFirstHasIt) {
    const desktop::TemporaryFolder folder;
    const fs::path data = folder.GetPath() / "data";
    RunningGame first({"--data-dir", data}, [] {});
    ASSERT_TRUE(first.WaitFor([&] { return HasBooted(data); }, 60)) << first.GetOutput();
    const Finished second = RunGame({"--data-dir", data},
                                    {"PATH=/usr/bin:/bin", "ALSOFT_DRIVERS=null", "HOME=" + folder.GetPath().string()});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.output, "quendrast: The game is already running on the data folder " + data.string() +
                                 ". Go back to that game, or quit it first; to play another beside it, give another "
                                 "folder with --data-dir.\n");
}

// A virtual X server of the test's own, on a display that it finds free; none where the machine has no Xvfb.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int answer[2];
        if (pipe2(answer, O_CLOEXEC) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            const int told = dup(answer[1]);  // without close-on-exec
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(told);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        close(answer[1]);
        std::string number;
        char letter = 0;
        while (read(answer[0], &letter, 1) == 1 && letter != '\n') number += letter;
        close(answer[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (server_ > 0) kill(server_, SIGTERM), waitpid(server_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::optional<std::string>& GetName() const { return name_; }

private:
    pid_t server_ = -1;
    std::optional<std::string> name_;
};

// The box of a refusal waits for the player; a game killed meanwhile takes it along, and leaves no process behind that
// would go on showing it.
TEST(GameProcessTest, ARefusalsBoxGoesWithTheGame) {
    const VirtualDisplay display;
    if (!display.GetName()) GTEST_SKIP() << "no Xvfb to show the box on";
    const desktop::TemporaryFolder folder;
    RunningGame game({"--data-dir", folder.GetPath() / "data"},
                     [] {
                         setpgid(0, 0);  // the game and whatever it starts are one group, which the test can look for
                         const rlimit tooFew{20, 20};
                         setrlimit(RLIMIT_NOFILE, &tooFew);
                     },
                     {"PATH=/usr/bin:/bin", "ALSOFT_DRIVERS=null", "DISPLAY=" + *display.GetName(),
                      "HOME=" + folder.GetPath().string()});
    ASSERT_TRUE(game.WaitFor([&] { return game.GetOutput().find("ulimit -n") != std::string::npos; }, 30));
    EXPECT_EQ(game.WaitForEnd(2), -1) << "the box waits for the player";
    const pid_t group = game.GetId();
    game.Signal(SIGKILL);
    game.WaitForEnd(10);
    const bool anyLeft = kill(-group, 0) == 0;
    EXPECT_FALSE(anyLeft) << "a process of the game's still shows its box";
    if (anyLeft) kill(-group, SIGKILL);
}

}  // namespace
}  // namespace morvo::test
