#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>

#include "core/text/printable_text.h"
#include "desktop/services/folders.h"
#include "desktop/services/framework_pack.h"
#include "game/application.h"
#include "playtest/checked_output.h"
#include "playtest/game_commands.h"
#include "playtest/playtest.h"

namespace {

using namespace morvo::desktop;
using namespace quendrast::playtest;

// The game seeds its generators from the clock, so the seed moves the clock's start: 2024-04-01 09:00 UTC at seed 0.
constexpr std::int64_t START_TIME = 1'711'962'000'000;
constexpr std::int64_t MILLIS_PER_SEED = 1009;

struct Options {
    std::string dataFolder;
    int seed = 1;
    std::string size = "480x720";
    std::string locale = "en_US";
    std::string renderer = "gl";
    std::string settingsFile;
    std::string scriptFile;
};

std::string DescribeCommands(const CommandTable& commands) {
    std::ostringstream help;
    help << "A script has one command a line; lines that begin with # are comments.\n\n" << std::left;
    for (const auto& [name, command] : commands) {
        help << "  " << std::setw(22) << name + " " + command.arguments << command.purpose << '\n';
    }
    return help.str();
}

void Declare(CLI::App& command, Options& options) {
    command.option_defaults()->always_capture_default();
    command.add_option("--data-dir", options.dataFolder, "Where saves are kept; otherwise a fresh temporary folder");
    command.add_option("--seed", options.seed, "Fixes the clock, and so every generator");
    command.add_option("--size", options.size, "The window's size")->type_name("WxH");
    command.add_option("--locale", options.locale, "The user's locale, such as en_US or ja_JP");
    command.add_option("--renderer", options.renderer, "'none' draws nothing, and is much faster")
        ->check(CLI::IsMember({"gl", "none"}));
    command.add_option("--settings", options.settingsFile, "A settings file")->type_name("FILE");
    command.add_option("SCRIPT", options.scriptFile, "The script, or - for standard input")->required();
}

std::string ReadScript(const std::string& name) {
    std::ifstream file(name);
    if (name != "-" && !file) throw std::runtime_error("cannot read the script " + name);
    return {std::istreambuf_iterator<char>(name == "-" ? std::cin : file), {}};
}

void Play(const Options& options, const CommandTable& commands, std::ostream& out) {
    const std::string script = ReadScript(options.scriptFile);
    RequirePack(GetInstalledPackFolder());
    TomlSettings settings(options.settingsFile);  // a settings file that stops the game does so before the lock
    const DataFolderLock lock(options.dataFolder);
    DesktopHost host({.dataFolder = options.dataFolder,
                      .packFolder = GetInstalledPackFolder(),
                      .display = options.renderer == "gl" ? Display::Hidden : Display::None,
                      .size = ParseWindowSize(options.size),
                      .virtualTime = START_TIME + options.seed * MILLIS_PER_SEED,
                      .fixedLocale = options.locale},
                     std::move(settings));
    Playtest test(host, commands, out, options.seed);
    WatchGame(test);
    test.Run(quendrast::CreateApplication(), script, [] { RequireFrameworkPack(GetInstalledPackFolder()); });
}

// A game started again hands a further restart back to the first process, with the rest of its script in this file,
// so that a long run keeps two processes at most rather than a chain of waiting ones.
constexpr const char* RESTART_FILE = "QUENDRAST_PLAYTEST_RESTART_FILE";
constexpr int EXIT_RESTART = 85;

// The game's singletons last as long as the process, so starting the game again takes a new one.
int PlayInNewProcess(const Options& options, const std::filesystem::path& scriptFile) {
    std::vector<std::string> words{"quendrast-playtest",
                                   "--data-dir=" + options.dataFolder,
                                   "--seed=" + std::to_string(options.seed),
                                   "--size=" + options.size,
                                   "--locale=" + options.locale,
                                   "--renderer=" + options.renderer,
                                   scriptFile};
    if (!options.settingsFile.empty()) words.push_back("--settings=" + options.settingsFile);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        throw std::runtime_error("the game failed after it was started again");
    }
    return WEXITSTATUS(status);
}

void WriteScript(const std::filesystem::path& file, const std::string& script) {
    CheckedOutput out(file);
    out << script;
    out.Close();
}

int Run(Options options, const CommandTable& commands, CheckedOutput& out) {
    // Made only where it is needed, so that a run given its data folder does not depend on TMPDIR until it restarts.
    std::optional<TemporaryFolder> scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().GetPath() / "data";
    try {
        Play(options, commands, out);
        return EXIT_SUCCESS;
    } catch (const Restart& restart) {
        if (const char* handedBack = std::getenv(RESTART_FILE)) {
            WriteScript(handedBack, restart.script);
            return EXIT_RESTART;
        }
        if (!scratch) scratch.emplace();
        const std::filesystem::path scriptFile = scratch->GetPath() / "script";
        WriteScript(scriptFile, restart.script);
        setenv(RESTART_FILE, scriptFile.c_str(), 1);
        out.flush();  // before what the new process writes
        int status = EXIT_RESTART;
        while (status == EXIT_RESTART) {
            options.seed++;
            status = PlayInNewProcess(options, scriptFile);
        }
        return status;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write fails, as on a full disk, and the game and the tool say so; by default the signal
    // would end the run in the middle of a save and leave its temporary file behind.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App command("Plays Quendrast from a script, on a virtual clock and without a display.", "quendrast-playtest");
    try {
        CommandTable commands;
        AddHostCommands(commands);
        AddGameCommands(commands);
        Options options;
        Declare(command, options);
        command.footer(DescribeCommands(commands));
        command.parse(argc, argv);
        CheckedOutput out(STDOUT_FILENO, "the output");
        const int status = Run(options, commands, out);
        out.Close();
        return status;
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "quendrast-playtest: " << morvo::ToPrintableText(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}
