/*
 * Stands in for the device's dialogs, panels, parameters and preferences, with its whole state
 * public. A test fills the answer queues before the app asks, and reads the noted requests
 * afterwards. A panel runs in three calls (start, poll, result): the start only notes the request,
 * the poll reads one shared flag, and the result comes from a queue.
 */
#pragma once

#include <deque>
#include <map>

#include "host/plugin.h"

namespace morvo::test {

// A device that notes what it is asked to show, and answers from queues that the test fills. An empty queue answers
// as a player who cancels. Derive from it to script anything else.
class ScriptedPlugin : public host::Plugin {
public:
    struct Dialog {
        int type;
        Text title;
        Text message;
        std::vector<Text> labels;
    };

    // Each call uses up one answer, front first, so a test lists them in the order in which the
    // app will ask.
    std::deque<int> dialogAnswers;
    std::deque<InputResult> inputAnswers;
    std::deque<LanguageChoice> languageAnswers;
    // The result calls do not look at this flag; it only steers a caller that polls before it
    // fetches.
    bool panelsAreFinished = true;  // false keeps a started panel open

    std::vector<Dialog> dialogs;
    std::vector<InputRequest> inputRequests;
    std::vector<LanguageRequest> languageRequests;
    std::vector<Text> toasts;
    std::vector<Text> webPages;
    std::vector<Text> openedFolders;
    // Both the app's calls and the test work on this one map, so a test can seed a preference or
    // inspect what was stored.
    std::map<Text, Data> preferences;
    std::map<Text, Data> sharedFiles;
    std::map<Text, Text> parameters;

    void SetParam(const Text& key, const Text& value) override { parameters[key] = value; }
    std::optional<Text> GetParam(const Text& key) override;

    void PutPreference(const Text& key, const Data& data) override { preferences[key] = data; }
    std::optional<Data> GetPreference(const Text& key) override;
    void RemovePreference(const Text& key) override { preferences.erase(key); }
    std::vector<Text> GetPreferenceKeys() override;

    void ShowToast(const Text& text, int) override { toasts.push_back(text); }
    int ShowDialog(int type, const Text& title, const Text& message, const std::vector<Text>& labels) override;
    InputResult ShowInputPanel(const InputRequest& request) override;
    void StartInputPanel(const InputRequest& request) override { inputRequests.push_back(request); }
    bool IsInputPanelFinish() override { return panelsAreFinished; }
    InputResult GetInputPanelResult() override;
    void StartLanguagePanel(const LanguageRequest& request) override { languageRequests.push_back(request); }
    bool IsLanguagePanelFinish() override { return panelsAreFinished; }
    std::optional<LanguageChoice> GetLanguagePanelResult() override;

    int achievementResets = 0;
    void ResetAllAchievements(const std::function<void(bool)>& done) override {
        // The callback runs with success before this call returns, so a caller must have its own
        // state ready by then.
        achievementResets++;
        done(true);
    }

    bool OpenWebPage(const Text& url) override;
    bool OpenFolder(const Text& path) override {
        openedFolders.push_back(path);
        return true;
    }
    bool SaveToSharedFolder(const Text& name, const Data& data) override;
};

}  // namespace morvo::test
