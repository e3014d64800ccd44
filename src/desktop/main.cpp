#include <unistd.h>

#include <CLI/CLI.hpp>

#include "core/base/error_line.h"
#include "core/text/printable_text.h"
#include "desktop/desktop_host.h"
#include "desktop/render/drawing_state_warm_up.h"
#include "desktop/services/display_finder.h"
#include "desktop/services/folders.h"
#include "desktop/services/framework_pack.h"
#include "desktop/services/process_start.h"
#include "desktop/window/message_box.h"
#include "desktop/window/window.h"
#include "game/application.h"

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

HostOptions OptionsFor(const Arguments& arguments) {
    HostOptions options{
        .dataFolder = arguments.dataFolder.empty() ? GetDefaultDataFolder() : fs::path(arguments.dataFolder),
        .packFolder = GetInstalledPackFolder(),
        .settingsFile = arguments.settingsFile,
        .display = Display::Window,
        .title = "Quendrast"};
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

// The process's status: whether the game could do its work.
int Play(const HostOptions& options) {
    // A second game on the folder is told so whether or not a display answers; a game without a display leaves no
    // data folder behind.
    RequireDataFolderFree(options.dataFolder);
    RequireDisplay();
    TomlSettings settings(options.settingsFile);  // a settings file that stops the game does so before the lock
    const DataFolderLock lock(options.dataFolder);
    const DrawingStateWarmUp warmUp;  // while the display and the window are set up
    DesktopHost host(options, std::move(settings));
    host.GetEngine().Start(quendrast::CreateApplication(), [&] { RequireFrameworkPack(options.packFolder); });
    while (host.GetEngine().Step()) {
    }
    return host.GetEngine().HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

// A line of standard error ends the game; the player who sees no terminal is shown it too, in a box.
int Refuse(std::string reason) {
    morvo::WriteErrorLine("quendrast: " + reason);
    if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z') reason[0] = static_cast<char>(reason[0] - 'a' + 'A');
    // The box takes a pipe, the display's connection and the display library's files, one more than a limit of five
    // open files leaves; the game, which reads nothing from its standard input, gives up that number for it.
    close(STDIN_FILENO);
    ShowMessageBox(reason);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    PrepareProcess();
    CLI::App command("Quendrast: run a television studio.", "quendrast");
    try {
        Arguments arguments;
        command.set_version_flag("--version", "Quendrast " QUENDRAST_VERSION);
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
        command.parse(argc, argv);
        // The machine's limits first, as a file that cannot be opened for want of room would be told of as missing.
        RequireOpenFiles();
        RequireAddressSpace();
        return Play(OptionsFor(arguments));
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const std::bad_alloc&) {
        return Refuse("the game ran out of memory");
    } catch (const std::exception& error) {
        return Refuse(morvo::ToPrintableText(error.what()));
    }
}
