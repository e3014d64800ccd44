/*
 * Backs a fake device for tests: dialogs and input panels are noted in public lists and then
 * answered from the front of a queue, with a cancelling fallback, while parameters and preferences
 * are read from maps that the header's setters fill.
 */
#include "support/scripted_plugin.h"

namespace morvo::test {
namespace {

using host::Plugin;

template <typename T>
std::optional<T> TakeFirst(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    // The front is copied before it is popped, since a reference to it would dangle. From {7, 8}
    // this returns 7 and leaves {8}.
    const T first = queue.front();
    queue.pop_front();
    return first;
}

template <typename T>
std::optional<T> Find(const std::map<Plugin::Text, T>& values, const Plugin::Text& key) {
    if (!values.contains(key)) return std::nullopt;
    return values.at(key);
}

}  // namespace

std::optional<Plugin::Text> ScriptedPlugin::GetParam(const Text& key) { return Find(parameters, key); }

std::optional<Plugin::Data> ScriptedPlugin::GetPreference(const Text& key) { return Find(preferences, key); }

std::vector<Plugin::Text> ScriptedPlugin::GetPreferenceKeys() {
    std::vector<Text> keys;
    for (const auto& [key, data] : preferences) keys.push_back(key);
    return keys;
}

int ScriptedPlugin::ShowDialog(int type, const Text& title, const Text& message, const std::vector<Text>& labels) {
    dialogs.push_back({type, title, message, labels});
    // The base class's answer is an argument of value_or, so the base ShowDialog runs for each
    // dialog, even when a queued answer wins.
    return TakeFirst(dialogAnswers).value_or(Plugin::ShowDialog(type, title, message, labels));
}

Plugin::InputResult ScriptedPlugin::ShowInputPanel(const InputRequest& request) {
    // The request is noted first, so that with no queued answer the result carries this request's
    // own text, marked false.
    StartInputPanel(request);
    return GetInputPanelResult();
}

Plugin::InputResult ScriptedPlugin::GetInputPanelResult() {
    return TakeFirst(inputAnswers)
        .value_or(InputResult{false, inputRequests.empty() ? u"" : inputRequests.back().text});
}

std::optional<Plugin::LanguageChoice> ScriptedPlugin::GetLanguagePanelResult() { return TakeFirst(languageAnswers); }

bool ScriptedPlugin::OpenWebPage(const Text& url) {
    webPages.push_back(url);
    return true;
}

bool ScriptedPlugin::SaveToSharedFolder(const Text& name, const Data& data) {
    // A second save under the same name replaces the first.
    sharedFiles[name] = data;
    return true;
}

}  // namespace morvo::test
