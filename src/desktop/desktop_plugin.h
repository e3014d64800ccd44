/*
 * Answers the game's device calls through the host's stage, fonts, files and clock, and keeps
 * parameters, preferences and the latest panels between calls. ShowDialog and ShowInputPanel run
 * their panel and return its result. The Start methods open one and return, so the caller polls
 * the matching finish method before it takes the result.
 */
#pragma once

#include <map>
#include <memory>

#include "desktop/services/key_value_file.h"
#include "host/plugin.h"

namespace morvo::desktop {

class DesktopHost;
class LanguagePanel;
class TextPanel;
struct Speech;

// The device's services that a desktop has: panels, toasts, preferences, text pictures and the browser.
class DesktopPlugin : public host::Plugin {
public:
    // The host's files must exist by now, as the path of the preferences is built from them.
    explicit DesktopPlugin(DesktopHost& host);

    void SetParam(const Text& key, const Text& value) override { parameters_[key] = value; }
    std::optional<Text> GetParam(const Text& key) override;
    void SetNotificationFilter(int level) override { notificationFilter_ = level; }
    int GetNotificationFilter() override { return notificationFilter_; }

    std::optional<Extent> GetAppSize() override;
    std::optional<Metrics> GetMetrics() override;
    Battery GetBattery() override;

    void PutPreference(const Text& key, const Data& data) override;
    std::optional<Data> GetPreference(const Text& key) override;
    void RemovePreference(const Text& key) override;
    std::vector<Text> GetPreferenceKeys() override { return preferences_.GetKeys(); }
    // Why the device's preferences cannot be kept this run, where they cannot.
    const std::optional<host::FileError>& GetUnkeptPreferences() const { return preferences_.GetUnkeepable(); }

    void ShowToast(const Text& text, int duration) override;
    int ShowDialog(int type, const Text& title, const Text& message, const std::vector<Text>& labels) override;
    InputResult ShowInputPanel(const InputRequest& request) override;
    // Cancels the panel started before, whose result can then no longer be fetched.
    void StartInputPanel(const InputRequest& request) override;
    // Also true when no panel was ever started.
    bool IsInputPanelFinish() override;
    InputResult GetInputPanelResult() override;
    void StartLanguagePanel(const LanguageRequest& request) override;
    bool IsLanguagePanelFinish() override;
    std::optional<LanguageChoice> GetLanguagePanelResult() override;

    // Width and height as big-endian 32-bit numbers, then alpha, red, green and blue for each
    // pixel, top row first: 2 by 1 pixels make 16 bytes. Empty when nothing was rendered.
    Data MakeFontTexture(const Text& text, const TextStyle& style) override;
    TextExtent GetFontTextureSize(const Text& text, int size) override;

    // Both with xdg-open; the folder in file_browser.cpp.
    bool OpenWebPage(const Text& url) override;
    bool OpenFolder(const Text& path) override;

    std::shared_ptr<host::WebView> CreateWebView(host::WebView::Kind kind,
                                                 const host::WebView::Events& events) override;
    // Into "captures" in the data folder.
    Text GetSharedFolder() override;
    // False for an empty name, a name with a slash or a failed write.
    bool SaveToSharedFolder(const Text& name, const Data& data) override;

private:
    static Speech SpeechOfTheGame();

    DesktopHost& host_;
    KeyValueFile preferences_;
    std::map<Text, Text> parameters_;
    int notificationFilter_ = 0;
    std::shared_ptr<TextPanel> textPanel_;
    std::shared_ptr<LanguagePanel> languagePanel_;
    Battery battery_;
    // In clock nanoseconds: a reading taken at 10 s serves until 40 s.
    std::int64_t batteryStaleAt_ = 0;
};

}  // namespace morvo::desktop
