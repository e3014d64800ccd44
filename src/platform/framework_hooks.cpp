#include "platform/framework_hooks.h"

#include "core/hooks.h"
#include "platform/display_metrics.h"
#include "platform/morvo_plugin.h"
#include "shell/action_replay.h"
#include "shell/application_manager.h"
#include "shell/dialog.h"
#include "shell/iapplication.h"
#include "text/language.h"

namespace morvo {
namespace {

std::optional<String> GetDataPath() {
    const Ptr<IApplication> app = IApplication::GetCurrentApp();
    if (!app || app->GetDataPath().empty()) return std::nullopt;
    return app->GetDataPath();
}

bool AskYesNo(const String& title, const String& question) {
    return Dialog(Dialog::DIALOG_YESNO, title, question).Show() == Dialog::BUTTON_YES;
}

Array<String> GetLanguageFolders() {
    Array<String> folders = Language::GetUseResourceLanguage() ? Language::GetLanguagePackFolders() : Array<String>{};
    folders.Add(Language::GetFolder());
    return folders;
}

}  // namespace

void InstallFrameworkHooks() {
    Hooks& hooks = Hooks::Get();
    hooks.translate = [](const String& text) { return Language::TranslateText(text, false); };
    hooks.runOnUiThread = [](const std::function<void()>& task) { IApplication::RunOnUiThread(task); };

    hooks.isRootApplication = ApplicationManager::IsRootApplication;
    hooks.getAppProperty = IApplication::GetProperty;
    hooks.getDataPath = GetDataPath;
    hooks.isReplayRequested = [] { return ActionReplay::GetMode() != ActionReplay::Modes::None; };
    hooks.isReplayRunning = [] { return ActionReplay::mode_ != ActionReplay::Modes::None; };
    hooks.askYesNo = AskYesNo;

    hooks.getLanguageFolders = GetLanguageFolders;
    hooks.applyLanguagePack = Language::ConvertLanguagePack;
    hooks.isJapanesePackage = Language::JapanesePackage;

    hooks.getDisplayDensity = DisplayMetrics::GetDensity;
    hooks.devicePreferences = {MorvoPlugin::GetPreferenceKeys, MorvoPlugin::GetPreference, MorvoPlugin::PutPreference,
                               MorvoPlugin::RemovePreference};
}

}  // namespace morvo
