#include "desktop/desktop_plugin.h"

#include <SDL.h>

#include "core/base.h"
#include "desktop/desktop_host.h"
#include "desktop/file_browser.h"
#include "desktop/services/curl_web.h"
#include "desktop/stage.h"
#include "desktop/ui/panels.h"
#include "text/language.h"

namespace morvo::desktop {
namespace {

using host::Plugin;

constexpr float SHORT_TOAST_SECONDS = 2;
constexpr float LONG_TOAST_SECONDS = 3.5f;

constexpr int BATTERY_CHARGING = 2;
constexpr int BATTERY_DISCHARGING = 3;
constexpr Plugin::Battery ON_THE_MAINS{5, 100};

// The game asks in every frame, and the answer is slow to get.
constexpr std::int64_t BATTERY_FRESH_NANOS = 30'000'000'000;

Plugin::Battery ReadBattery() {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    if (percent < 0 || state == SDL_POWERSTATE_CHARGED) return ON_THE_MAINS;
    return {state == SDL_POWERSTATE_CHARGING ? BATTERY_CHARGING : BATTERY_DISCHARGING, percent};
}

host::Color ColorOf(std::int32_t argb) {
    const auto channel = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return host::ToColor({channel(16), channel(8), channel(0), channel(24)});
}

void AppendBigEndian(Plugin::Data& data, std::int32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) data.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

DesktopPlugin::DesktopPlugin(DesktopHost& host)
    : host_(host), preferences_(host.GetFiles(), host.GetFiles().GetDataPath() + u"/device-preferences") {}

std::optional<Plugin::Text> DesktopPlugin::GetParam(const Text& key) {
    const auto found = parameters_.find(key);
    if (found == parameters_.end()) return std::nullopt;
    return found->second;
}

// The game may speak another language than the system, and a player may switch it at any time.
Speech DesktopPlugin::SpeechOfTheGame() {
    return {Language::Japanese(), [](const Text& text) { return Language::TranslateText(text); }};
}

// ---- Device and screen ----

std::optional<Plugin::Extent> DesktopPlugin::GetAppSize() {
    const Area area = host_.GetStage().GetScreen().GetNativeLayoutArea();
    return Extent{area.width, area.height};
}

std::optional<Plugin::Metrics> DesktopPlugin::GetMetrics() {
    return Metrics{.size = *GetAppSize(), .realSize = *GetAppSize()};
}

Plugin::Battery DesktopPlugin::GetBattery() {
    if (!host_.IsOnScreen()) return ON_THE_MAINS;
    if (const std::int64_t now = host_.GetClock().GetNanos(); now >= batteryStaleAt_) {
        battery_ = ReadBattery();
        batteryStaleAt_ = now + BATTERY_FRESH_NANOS;
    }
    return battery_;
}

// ---- Preferences ----

void DesktopPlugin::PutPreference(const Text& key, const Data& data) {
    preferences_.Put(key, {data.begin(), data.end()});
    preferences_.Save();
}

std::optional<Plugin::Data> DesktopPlugin::GetPreference(const Text& key) {
    const auto value = preferences_.Get(key);
    if (!value) return std::nullopt;
    return Data(value->begin(), value->end());
}

void DesktopPlugin::RemovePreference(const Text& key) {
    preferences_.Remove(key);
    preferences_.Save();
}

// ---- Messages and panels ----

void DesktopPlugin::ShowToast(const Text& text, int duration) {
    host_.GetStage().GetOverlay().ShowToast(ToUtf8(text), duration == 0 ? SHORT_TOAST_SECONDS : LONG_TOAST_SECONDS,
                                            SpeechOfTheGame().japanese);
}

int DesktopPlugin::ShowDialog(int type, const Text& title, const Text& message, const std::vector<Text>& labels) {
    const auto panel = std::make_shared<MessagePanel>(type, title, message, labels, SpeechOfTheGame());
    host_.GetStage().RunPanel(panel);
    return panel->GetResult();
}

Plugin::InputResult DesktopPlugin::ShowInputPanel(const InputRequest& request) {
    const auto panel = std::make_shared<TextPanel>(request, SpeechOfTheGame());
    host_.GetStage().RunPanel(panel);
    return panel->GetResult();
}

void DesktopPlugin::StartInputPanel(const InputRequest& request) {
    if (textPanel_) textPanel_->Cancel();
    textPanel_ = std::make_shared<TextPanel>(request, SpeechOfTheGame());
    host_.GetStage().OpenPanel(textPanel_);
}

bool DesktopPlugin::IsInputPanelFinish() { return !textPanel_ || textPanel_->IsClosed(); }

Plugin::InputResult DesktopPlugin::GetInputPanelResult() {
    return textPanel_ ? textPanel_->GetResult() : InputResult{};
}

void DesktopPlugin::StartLanguagePanel(const LanguageRequest& request) {
    if (languagePanel_) languagePanel_->Cancel();
    languagePanel_ = std::make_shared<LanguagePanel>(request, SpeechOfTheGame());
    host_.GetStage().OpenPanel(languagePanel_);
}

bool DesktopPlugin::IsLanguagePanelFinish() { return !languagePanel_ || languagePanel_->IsClosed(); }

std::optional<Plugin::LanguageChoice> DesktopPlugin::GetLanguagePanelResult() {
    return languagePanel_ ? languagePanel_->GetResult() : std::nullopt;
}

// ---- Text as a picture ----

Plugin::Data DesktopPlugin::MakeFontTexture(const Text& text, const TextStyle& style) {
    const host::Bitmap bitmap =
        host_.GetFonts().Render(text, {.size = style.size, .color = ColorOf(style.argb)}, style.outlineWidth);
    if (bitmap.pixels.empty()) return {};

    Data data;
    AppendBigEndian(data, bitmap.width);
    AppendBigEndian(data, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const host::Pixel pixel = bitmap.FromTop(x, y);
            data.insert(data.end(), {pixel.a, pixel.r, pixel.g, pixel.b});
        }
    }
    return data;
}

Plugin::TextExtent DesktopPlugin::GetFontTextureSize(const Text& text, int size) {
    const auto lines = 1 + std::ranges::count(text, u'\n');
    return {host_.GetFonts().MeasureWidth(text, {.size = size}), static_cast<float>(lines * size)};
}

// ---- The world outside the game ----

// Through the desktop's opener, as a folder is shown: it tells when there is no opener to start, where SDL's own way
// reports the page as shown all the same.
bool DesktopPlugin::OpenWebPage(const Text& url) {
    return host_.IsOnScreen() && IsWebAddress(url) && StartProgram(DESKTOP_OPENER, ToUtf8(url));
}

host::Plugin::Text DesktopPlugin::GetSharedFolder() { return host_.GetFiles().GetDataPath() + u"/captures"; }

// A desktop shows every kind of web view as a tab of the player's browser. An embedded view reports its page as loaded
// once the browser has taken it, or as failed; it has no history of its own, so going back closes it.
std::shared_ptr<host::WebView> DesktopPlugin::CreateWebView(host::WebView::Kind kind,
                                                            const host::WebView::Events& events) {
    struct BrowserTab : host::WebView {
        BrowserTab(Plugin& owner, host::WebView::Kind kind, host::WebView::Events events)
            : plugin(owner),
              reportsLoading(kind == Kind::Embedded),
              hides(kind != Kind::BrowserTab),
              tell(std::move(events)) {}
        void LoadUrl(const Text& url) override {
            const bool opened = plugin.OpenWebPage(url);
            if (!reportsLoading) return;
            const auto& report = opened ? tell.loaded : tell.failed;
            if (report) report(url);
        }
        // A browser's own tab is always shown; the stand-ins for the other kinds remember what they were told.
        void SetVisible(bool visible) override { shown = visible || !hides; }
        bool IsVisible() override { return shown; }

        Plugin& plugin;
        bool reportsLoading;
        bool hides;
        host::WebView::Events tell;
        bool shown = true;
    };
    return std::make_shared<BrowserTab>(*this, kind, events);
}

bool DesktopPlugin::SaveToSharedFolder(const Text& name, const Data& data) {
    if (name.empty() || name.find(u'/') != Text::npos) return false;
    try {
        host_.GetFiles().Write(GetSharedFolder() + u"/" + name, data);
        return true;
    } catch (const host::FileError&) {
        return false;
    }
}

}  // namespace morvo::desktop
