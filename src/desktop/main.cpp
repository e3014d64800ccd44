#include <unistd.h>

#include <CLI/CLI.hpp>

#include "core/base/error_line.h"
#include "core/text/printable_text.h"
#include "desktop/desktop_host.h"
#include "desktop/render/drawing_state_warm_up.h"
#include "desktop/services/display_finder.h"
#include "desktop/services/folders.h"
#include "desktop/services/framework_pack.h"
#include "desktop/services/native_path.h"
#include "desktop/services/process_start.h"
#include "desktop/services/refusal.h"
#include "desktop/window/message_box.h"
#include "desktop/window/window.h"
#include "game/application.h"
#include "game/state/constants/rules.h"
#include "host/files.h"

namespace {

using namespace morvo::desktop;

namespace fs = std::filesystem;

// Empty where not given; the defaults are worked out only where they are needed, so that a user without a home folder
// can still give both folders, or ask for the help.
struct Arguments {
    std::string dataFolder;
    std::string size;
    std::string settingsFile;
};

// A default folder as the help shows it, or none where it cannot be worked out.
std::optional<std::string> DescribeDefault(fs::path (*getDefault)()) {
    try {
        return morvo::ToPrintableText(getDefault().string());
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

constexpr const char* OPTIONS_WITH_VALUES[] = {"--data-dir", "--size", "--settings"};

[[noreturn]] void RefuseEmptyValue(const std::string& option) {
    throw Refusal({option + " was given an empty value. Give it a value, or leave it out for the default.",
                   option + "の値が空です。\n値を指定するか、省いて既定のままにしてください。"});
}

// An option given with nothing after it would stand for its default without a word.
void RequireValues(const CLI::App& command, const Arguments& arguments) {
    const std::string* values[] = {&arguments.dataFolder, &arguments.size, &arguments.settingsFile};
    for (int i = 0; i < std::ssize(values); i++) {
        if (command.count(OPTIONS_WITH_VALUES[i]) > 0 && values[i]->empty()) RefuseEmptyValue(OPTIONS_WITH_VALUES[i]);
    }
}

// The same joined to its option, as "--size=", which the parser would refuse in its own words.
void RequireJoinedValues(int argc, char** argv) {
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; i++) {
        for (const char* option : OPTIONS_WITH_VALUES) {
            if (argv[i] == std::string(option) + "=") RefuseEmptyValue(option);
        }
    }
}

HostOptions OptionsFor(const Arguments& arguments, std::optional<fs::path>& dataFolder) {
    HostOptions options{
        .dataFolder = arguments.dataFolder.empty() ? GetDefaultDataFolder() : fs::path(arguments.dataFolder),
        .packFolder = GetInstalledPackFolder(),
        .settingsFile = arguments.settingsFile,
        .display = Display::Window,
        .title = "Quendrast"};
    dataFolder = options.dataFolder;
    if (!arguments.size.empty()) options.size = ParseWindowSize(arguments.size);
    // Whatever stands at the default place is read, so that a link to nothing is told of rather than passed over, and
    // so is a place that cannot be looked into, whose settings the reader says it cannot read.
    if (options.settingsFile.empty()) {
        std::error_code unseen;
        const fs::path file = GetDefaultSettingsFile();
        if (fs::symlink_status(file, unseen).type() != fs::file_type::not_found) options.settingsFile = file;
    }
    RequirePack(options.packFolder);
    RequireRoomForTheGamesFiles(options.dataFolder);
    return options;
}

// The reader's words say what in the file is wrong, and are the player's own to mend.
TomlSettings ReadSettings(const fs::path& file) {
    try {
        return TomlSettings(file);
    } catch (const std::exception& error) {
        const std::string words = morvo::ToPrintableText(error.what());
        throw Refusal(
            {"The settings file cannot be used: " + words + ". Mend it, or move it away, then start the game again.",
             "設定ファイルに誤りがあるため、ゲームを始められません。\n" + words +
                 "\n直すか別の場所に移してから、\nもう一度起動してください。"},
            words, true);
    }
}

// What the host found wrong with the files that it reads as it starts, such as the preferences.
std::optional<Refusal> DescribeFileFault(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return DescribeFileFault(inner);
    }
    const auto* fault = dynamic_cast<const morvo::host::FileError*>(&error);
    if (!fault || fault->GetPath().empty()) return std::nullopt;
    const fs::path file = NativePath(fault->GetPath());
    std::string words = fault->what();
    if (words.starts_with(file.string() + ": ")) words.erase(0, file.string().size() + 2);
    return UnreadableFileRefusal(file, words, fault->GetFault() == morvo::host::FileFault::Unreadable);
}

// The process's status: whether the game could do its work.
int Play(const HostOptions& options) {
    // A second game on the folder is told so whether or not a display answers; a game without a display leaves no
    // data folder behind.
    RequireDataFolderFree(options.dataFolder);
    RequireDisplay();
    TomlSettings settings = ReadSettings(options.settingsFile);  // a settings file that stops the game does so
                                                                 // before the lock
    const DataFolderLock lock(options.dataFolder);
    const DrawingStateWarmUp warmUp;  // while the display and the window are set up
    std::optional<DesktopHost> host;
    try {
        host.emplace(options, std::move(settings));
    } catch (const std::exception& error) {
        if (std::optional<Refusal> refusal = DescribeFileFault(error)) throw *refusal;
        throw;
    }
    host->GetEngine().Start(quendrast::CreateApplication(), [&] { RequireFrameworkPack(options.packFolder); });
    while (host->GetEngine().Step()) {
    }
    return host->GetEngine().HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

// The folder whose preferences keep the player's language: the one given, or else the default one, which the game
// would play on; none where the default cannot be worked out.
std::optional<fs::path> FindPlayersFolder(const std::optional<fs::path>& dataFolder) {
    if (dataFolder) return dataFolder;
    try {
        return GetDefaultDataFolder();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// A line of standard error ends the game; the player who sees no terminal is shown it too, in a box. Both speak the
// player's language.
int Refuse(const Refusal& refusal, const std::optional<fs::path>& dataFolder) {
    const bool japanese = SpeaksJapanese(FindPlayersFolder(dataFolder));
    morvo::WriteErrorLine("quendrast: " + refusal.SayInOneLine(japanese));
    // The box takes the display's connection and the video library's files, one more than a limit of five open files
    // leaves; the game, which reads nothing from its standard input, gives up that number for it.
    close(STDIN_FILENO);
    ShowMessageBox(refusal.Say(japanese), japanese);
    return EXIT_FAILURE;
}

// As the title shows it: 117 is "1.17".
std::string GetVersionText() {
    const std::string minor = std::to_string(quendrast::APPLI_VERSION % 100);
    return std::to_string(quendrast::APPLI_VERSION / 100) + "." + (minor.size() < 2 ? "0" : "") + minor;
}

}  // namespace

int main(int argc, char** argv) {
    PrepareProcess();
    CLI::App command("Quendrast: run a television studio.", "quendrast");
    std::optional<fs::path> dataFolder;  // once it is known, for the language that the player reads
    try {
        Arguments arguments;
        command.set_version_flag("--version", "Quendrast " + GetVersionText());
        const auto dataDefault = DescribeDefault(GetDefaultDataFolder);
        const auto settingsDefault = DescribeDefault(GetDefaultSettingsFile);
        command
            .add_option("--data-dir", arguments.dataFolder,
                        dataDefault ? "Where saves and preferences are kept"
                                    : "Where saves and preferences are kept; needed without a home folder")
            ->type_name("DIR")
            ->default_str(dataDefault.value_or(""));
        command.add_option("--size", arguments.size, "The window's size, such as 480x720")->type_name("WxH");
        command
            .add_option("--settings", arguments.settingsFile,
                        settingsDefault ? "In place of " + *settingsDefault
                                        : std::string("A settings file; needed without a home folder"))
            ->type_name("FILE");
        RequireJoinedValues(argc, argv);
        try {
            command.parse(argc, argv);
        } catch (const CLI::Success&) {
            throw;
        } catch (const CLI::ParseError& error) {
            const std::string words = morvo::ToPrintableText(error.what());
            throw Refusal(
                {"The game does not understand its command line: " + words + ". quendrast --help lists what it takes.",
                 "コマンドラインを解釈できません。\n" + words + "\nquendrast --helpで使い方を確認してください。"},
                words, true);
        }
        if (!arguments.dataFolder.empty()) dataFolder = arguments.dataFolder;
        RequireValues(command, arguments);
        // The machine's limits first, as a file that cannot be opened for want of room would be told of as missing.
        RequireOpenFiles();
        RequireAddressSpace();
        return Play(OptionsFor(arguments, dataFolder));
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const Refusal& refusal) {
        return Refuse(refusal, dataFolder);
    } catch (const std::bad_alloc&) {
        return Refuse(Refusal({"The game ran out of memory as it started. Close other programs, then start it again.",
                               "起動中にメモリが足りなくなりました。\nほかのプログラムを閉じてから、\nもう一度起動して"
                               "ください。"}),
                      dataFolder);
    } catch (const std::exception& error) {
        const std::string words = morvo::ToPrintableText(error.what());
        return Refuse(
            Refusal({"The game cannot start: " + words + ".", "ゲームを始められません。\n" + words}, words, true),
            dataFolder);
    }
}
