/*
 * Fills the slots of Hooks and TextHooks with functions of the language layer, the device plugin
 * and the analytics, so that the code behind the hooks need not include them. The slots hold
 * functions and not results, so each call sees the language and the density of that moment.
 */
#include "platform/framework_hooks.h"

#include "core/hooks.h"
#include "platform/display_metrics.h"
#include "platform/morvo_plugin.h"
#include "platform/services/analytics_tracker.h"
#include "text/language.h"
#include "text/text_hooks.h"

namespace morvo {
namespace {

Array<String> GetLanguageFolders() {
    // Language pack folders come before the current language's own folder, which is in the list in
    // either case.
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
    hooks.isJapanesePackage = [] { return Language::JapanesePackage(MorvoPlugin::GetPackageName()); };

    hooks.getDisplayDensity = DisplayMetrics::GetDensity;
    // Filled by position: list the keys, read, write, remove.
    hooks.devicePreferences = {MorvoPlugin::GetPreferenceKeys, MorvoPlugin::GetPreference, MorvoPlugin::PutPreference,
                               MorvoPlugin::RemovePreference};

    TextHooks& text = TextHooks::Get();
    text.trackLanguageChoice = [](const Array<String>& path) {
        AnalyticsTracker::TrackPageView(true, AnalyticsTracker::GetLanguagePackPropertyId(), path);
    };
    text.dispatchTracking = AnalyticsTracker::DispatchPageView;
}

}  // namespace morvo
