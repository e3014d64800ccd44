#include "platform/framework_hooks.h"

#include "core/hooks.h"
#include "platform/display_metrics.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"

namespace morvo {
namespace {

Array<String> GetLanguageFolders() {
    Array<String> folders = Language::GetUseResourceLanguage() ? Language::GetLanguagePackFolders() : Array<String>{};
    folders.Add(Language::GetFolder());
    return folders;
}

}  // namespace

void InstallFrameworkHooks() {
    Hooks& hooks = Hooks::Get();
    hooks.translate = [](const String& text) { return Language::TranslateText(text, false); };

    hooks.getLanguageFolders = GetLanguageFolders;
    hooks.applyLanguagePack = Language::ConvertLanguagePack;
    hooks.isJapanesePackage = Language::JapanesePackage;

    hooks.getDisplayDensity = DisplayMetrics::GetDensity;
    hooks.devicePreferences = {MorvoPlugin::GetPreferenceKeys, MorvoPlugin::GetPreference, MorvoPlugin::PutPreference,
                               MorvoPlugin::RemovePreference};
}

}  // namespace morvo
