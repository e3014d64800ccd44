// MorvoPlugin: the language chooser, which is the device's panel, a form of our own or the editor's dialog.

#include "core/math/numbers.h"
#include "graphics/application_service.h"
#include "graphics/device.h"
#include "platform/device_call.h"
#include "platform/editor_dialog.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"
#include "text/text_screens.h"

namespace morvo {
namespace {

using host::Plugin;
using Choice = std::optional<MorvoPlugin::LanguageChoice>;

// UI thread only.
Ref<LanguageChooser> languageDialog;
Choice editorChoice;

Choice ChooseInEditor(const Plugin::LanguageRequest& request) {
    String names;
    for (const String& name : request.languages) names += Concat(names.empty() ? u"" : u",", name);
    const auto answer = EditorDialog::ShowEngineDialog(
        {u"lang", names, Concat(request.index), request.customPackLocation, Concat(request.mode)});
    if (answer.IsEmpty() || !answer[0]) return std::nullopt;
    return Plugin::LanguageChoice{JInteger::ParseInt(*answer[0]), answer.Size() > 1 ? answer[1].value_or(u"") : u""};
}

}  // namespace

void MorvoPlugin::StartLanguagePanel(const Array<String>& languages, int index, const String& customPackLocation,
                                     int mode) {
    const Plugin::LanguageRequest request{ToHostList(languages), index, customPackLocation, mode};
    OnUiThread([&] {
        ApplicationService::Get().Deactivate();
        if (Config::FORM_LANGUAGESELECT) {
            languageDialog = TextScreens::Get().ShowLanguageChooser(languages, index);
        } else if (Config::IsDeviceBuild()) {
            CallPlugin(&Plugin::StartLanguagePanel, request);
        } else {
            editorChoice = ChooseInEditor(request);
        }
    });
    Language::SaveNewLanguage();
}

bool MorvoPlugin::IsLanguagePanelFinish() {
    // The form covers whoever asks, so it has closed by the time of the question.
    if (Config::FORM_LANGUAGESELECT || Config::BUILD_TYPE == Config::BUILDTYPE_HATCH) return true;
    return AskDevice(true, &Plugin::IsLanguagePanelFinish);
}

Choice MorvoPlugin::GetLanguagePanelResult() {
    return OnUiThread([]() -> Choice {
        if (!Config::FORM_LANGUAGESELECT) return AskDevice(editorChoice, &Plugin::GetLanguagePanelResult);
        const Ref<LanguageChooser> form = std::exchange(languageDialog, nullptr);
        return form ? form->GetResults() : std::nullopt;
    });
}

}  // namespace morvo
