#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "desktop/audio/desktop_audio.h"
#include "desktop/frame_loop.h"
#include "desktop/services/toml_settings.h"
#include "desktop/window/events.h"
#include "host/host.h"
#include "text/phrase_breaks.h"

namespace morvo::desktop {

class CurlWeb;
class Stage;
class VirtualClock;

enum class Display {
    Window,  // on screen, with sound
    Hidden,  // real pixels, without a display
    None,    // nothing is drawn
};

// The defaults suit a tool that needs no window.
struct HostOptions {
    std::filesystem::path dataFolder = ".";
    std::filesystem::path packFolder = ".";
    std::filesystem::path settingsFile{};
    Display display = Display::None;
    std::optional<Size> size{};
    std::string title{};

    // For runs that repeat: where a virtual clock starts, in UTC milliseconds, and a locale such as "ja_JP".
    std::optional<std::int64_t> virtualTime{};
    std::optional<std::string> fixedLocale{};
};

// The host on Linux. It is the installed host for as long as it lives, and the thread that makes it is the UI thread.
// The window is opened when it is first needed.
class DesktopHost : public host::Host {
public:
    explicit DesktopHost(HostOptions options = {});
    // With the settings already read, as a game does before it claims its data folder; `options.settingsFile` is not
    // read again.
    DesktopHost(HostOptions options, TomlSettings settings);

    // Ends the application and every framework thread.
    ~DesktopHost() override;

    DesktopAudio& GetAudio() override { return *audio_; }
    host::Clock& GetClock() override { return *clock_; }
    host::Database& GetDatabase() override { return *database_; }
    host::Digest& GetDigest() override { return *digest_; }
    FrameLoop& GetEngine() override { return loop_; }
    host::Files& GetFiles() override { return *files_; }
    host::Fonts& GetFonts() override;
    host::GraphicsDevice& GetGraphics() override;
    host::ImageCodec& GetImageCodec() override { return *imageCodec_; }
    host::Input& GetInput() override;
    host::Plugin& GetPlugin() override { return *plugin_; }
    host::Preferences& GetPreferences() override { return *preferences_; }
    host::RegexEngine& GetRegex() override { return *regex_; }
    host::Screen& GetScreen() override;
    TomlSettings& GetSettings() override { return settings_; }
    host::System& GetSystem() override { return *system_; }
    host::Web& GetWeb() override;

    Stage& GetStage();
    bool IsOnScreen() const { return options_.display == Display::Window; }
    void SetPlugin(std::shared_ptr<host::Plugin> plugin) { plugin_ = std::move(plugin); }

    // At quit: cancels the requests and ends the virtual sleeps that workers may be waiting for.
    void UnblockWorkers();

private:
    const HostOptions options_;
    TomlSettings settings_;
    std::unique_ptr<CurlWeb> web_;
    std::shared_ptr<VirtualClock> virtualClock_;
    std::shared_ptr<host::Clock> clock_;
    std::unique_ptr<host::Files> files_;
    std::unique_ptr<host::System> system_;
    std::unique_ptr<host::Preferences> preferences_;
    std::unique_ptr<host::Database> database_;
    std::unique_ptr<host::Digest> digest_;
    std::unique_ptr<host::ImageCodec> imageCodec_;
    std::unique_ptr<host::RegexEngine> regex_;
    std::unique_ptr<PhraseBreaks> phrases_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<DesktopAudio> audio_;
    std::shared_ptr<host::Plugin> plugin_;

    FrameLoop loop_{*this};
};

}  // namespace morvo::desktop
