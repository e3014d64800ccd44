#include <CLI/CLI.hpp>
#include <iostream>

#include "core/text/printable_text.h"
#include "desktop/desktop_host.h"
#include "desktop/render/drawing_state_warm_up.h"
#include "desktop/services/folders.h"
#include "desktop/services/framework_pack.h"
#include "desktop/window/window.h"
#include "game/application.h"

namespace {

using namespace morvo::desktop;

struct Arguments {
    std::string dataFolder = GetDefaultDataFolder();
    std::string size;
    std::string settingsFile;
};

HostOptions OptionsFor(const Arguments& arguments) {
    HostOptions options{.dataFolder = arguments.dataFolder,
                        .packFolder = GetInstalledPackFolder(),
                        .settingsFile = arguments.settingsFile,
                        .display = Display::Window,
                        .title = "Quendrast"};
    if (!arguments.size.empty()) options.size = ParseWindowSize(arguments.size);
    // Whatever stands at the default place is read, so that a link to nothing is told of rather than passed over.
    if (options.settingsFile.empty() &&
        std::filesystem::exists(std::filesystem::symlink_status(GetDefaultSettingsFile()))) {
        options.settingsFile = GetDefaultSettingsFile();
    }
    RequirePack(options.packFolder);
    return options;
}

void Play(const HostOptions& options) {
    TomlSettings settings(options.settingsFile);  // a settings file that stops the game does so before the lock
    const DataFolderLock lock(options.dataFolder);
    const DrawingStateWarmUp warmUp;  // while the display and the window are set up
    DesktopHost host(options, std::move(settings));
    host.GetEngine().Start(quendrast::CreateApplication(), [&] { RequireFrameworkPack(options.packFolder); });
    while (host.GetEngine().Step()) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Quendrast: run a television studio.", "quendrast");
    try {
        Arguments arguments;
        command.set_version_flag("--version", "Quendrast " QUENDRAST_VERSION);
        command.add_option("--data-dir", arguments.dataFolder, "Where saves and preferences are kept")
            ->type_name("DIR")
            ->capture_default_str();
        command.add_option("--size", arguments.size, "The window's size, such as 480x720")->type_name("WxH");
        command.add_option("--settings", arguments.settingsFile, "In place of " + GetDefaultSettingsFile().string())
            ->type_name("FILE");
        command.parse(argc, argv);
        Play(OptionsFor(arguments));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "quendrast: " << morvo::ToPrintableText(error.what()) << '\n';
        return EXIT_FAILURE;
    }
}
