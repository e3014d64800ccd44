#include "desktop/desktop_host.h"

#include <malloc.h>

#include "core/base/error_line.h"
#include "core/jthread.h"
#include "desktop/desktop_plugin.h"
#include "desktop/services/curl_web.h"
#include "desktop/services/file_preferences.h"
#include "desktop/services/icu_phrase_breaks.h"
#include "desktop/services/libraries.h"
#include "desktop/services/linux_system.h"
#include "desktop/services/local_files.h"
#include "desktop/services/real_clock.h"
#include "desktop/services/virtual_clock.h"
#include "desktop/stage.h"
#include "forms/framework_services.h"

namespace morvo::desktop {
namespace {

// Pictures, decoded pixels and the driver's textures are blocks of a megabyte and more that come and go with their
// screens, some of them made on other threads. From this size on each block has pages of its own, which go back to
// the system when it is freed, rather than a place in a heap that keeps its high-water mark.
constexpr int OWN_PAGES_FROM_BYTES = 1 << 20;

std::unique_ptr<Window> MakeWindow(const HostOptions& options) {
    if (options.display == Display::Window) return OpenWindow(options.title, options.size);
    const Size size = options.size.value_or(DEFAULT_WINDOW_SIZE);
    return options.display == Display::Hidden ? OpenHiddenWindow(size) : std::make_unique<Window>(size);
}

}  // namespace

DesktopHost::DesktopHost(HostOptions options) : DesktopHost(options, TomlSettings(options.settingsFile)) {}

DesktopHost::DesktopHost(HostOptions options, TomlSettings settings)
    : options_(std::move(options)),
      settings_(std::move(settings)),
      web_(std::make_unique<CurlWeb>()),
      files_(std::make_unique<LocalFiles>(options_.dataFolder, options_.packFolder)),
      system_(std::make_unique<LinuxSystem>(options_.fixedLocale)),
      preferences_(std::make_unique<FilePreferences>(*files_)),
      database_(MakeDatabase(options_.dataFolder / "local.db")),
      digest_(MakeDigest()),
      imageCodec_(MakeImageCodec()),
      regex_(MakeRegexEngine()),
      phrases_(MakePhraseBreaks()) {
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM_BYTES);
    for (const std::string& note : settings_.GetNotes()) WriteErrorLine("quendrast: " + note);
    if (options_.virtualTime) {
        clock_ = virtualClock_ =
            std::make_shared<VirtualClock>(*options_.virtualTime, [this] { return web_->IsBusy(); });
    } else {
        clock_ = std::make_shared<RealClock>();
    }

    // A missing display is reported before the sound card is opened.
    if (IsOnScreen()) GetStage();
    audio_ = std::make_unique<DesktopAudio>(*files_, *clock_, IsOnScreen());
    const auto plugin = std::make_shared<DesktopPlugin>(*this);
    // The player hears of both stores of preferences as one.
    if (const auto& unkept = plugin->GetUnkeptPreferences()) {
        static_cast<FilePreferences&>(*preferences_).TellOfUnkeptStoreBeside(*unkept);
    }
    plugin_ = plugin;
    host::Install(this);
    RegisterFrameworkServices();
    PhraseBreaks::Register(phrases_.get());
}

DesktopHost::~DesktopHost() {
    loop_.Finish();
    JThread::AbortAndJoinAll();
    loop_.DropApplication();
    if (PhraseBreaks::GetRegistered() == phrases_.get()) PhraseBreaks::Register(nullptr);
    WithdrawFrameworkServices();
    host::Install(nullptr);
}

Stage& DesktopHost::GetStage() {
    if (!stage_) {
        auto window = MakeWindow(options_);
        auto backend = options_.display == Display::None ? MakeNullBackend() : MakeGlBackend();
        stage_ = std::make_unique<Stage>(std::move(window), std::move(backend), *clock_);
    }
    return *stage_;
}

host::Fonts& DesktopHost::GetFonts() { return GetStage().GetFonts(); }

host::GraphicsDevice& DesktopHost::GetGraphics() { return GetStage().GetDevice(); }

host::Input& DesktopHost::GetInput() { return GetStage().GetInput(); }

host::Screen& DesktopHost::GetScreen() { return GetStage().GetScreen(); }

host::Web& DesktopHost::GetWeb() { return *web_; }

void DesktopHost::UnblockWorkers() {
    web_->CancelAll();
    if (virtualClock_) virtualClock_->ReleaseWorkers();
}

}  // namespace morvo::desktop
