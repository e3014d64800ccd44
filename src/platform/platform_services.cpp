/*
 * Connects service interfaces of the lower folders to the platform's own classes. Three small
 * adapters pass calls on to Language, MorvoPlugin, DisplayMetrics and AnalyticsTracker and keep no
 * state. Registration hands out pointers to them, and withdrawal sets those pointers to null.
 */
#include "platform/platform_services.h"

#include "core/device_settings.h"
#include "core/language_service.h"
#include "platform/display_metrics.h"
#include "platform/morvo_plugin.h"
#include "platform/services/analytics_tracker.h"
#include "text/language.h"
#include "text/language_tracking.h"

namespace morvo {
namespace {

// The player's language is the language layer's, and the package's the device's.
class PlatformLanguageService final : public LanguageService {
public:
    String Translate(const String& text) override { return Language::TranslateText(text, false); }

    Array<String> GetLanguageFolders() override {
        Array<String> folders =
            Language::GetUseResourceLanguage() ? Language::GetLanguagePackFolders() : Array<String>{};
        // Comes after any language pack folders and is added in either case, so the list is never
        // empty.
        folders.Add(Language::GetFolder());
        return folders;
    }

    Bytes ApplyLanguagePack(const String& name, Bytes data) override {
        return Language::ConvertLanguagePack(name, std::move(data));
    }

    bool IsJapanesePackage() override { return Language::JapanesePackage(MorvoPlugin::GetPackageName()); }
};

class PlatformDeviceSettings final : public DeviceSettings {
public:
    float GetDisplayDensity() override { return DisplayMetrics::GetDensity(); }
    Array<String> GetPreferenceKeys() override { return MorvoPlugin::GetPreferenceKeys(); }
    std::optional<Bytes> GetPreference(const String& key) override { return MorvoPlugin::GetPreference(key); }
    void PutPreference(const String& key, const Bytes& data) override { MorvoPlugin::PutPreference(key, data); }
    void RemovePreference(const String& key) override { MorvoPlugin::RemovePreference(key); }
};

class PlatformLanguageTracking final : public LanguageTracking {
public:
    void TrackLanguageChoice(const Array<String>& path) override {
        // The `true` puts the package name in front of the path. This only queues the view;
        // DispatchTracking starts the sending.
        AnalyticsTracker::TrackPageView(true, AnalyticsTracker::GetLanguagePackPropertyId(), path);
    }
    void DispatchTracking() override { AnalyticsTracker::DispatchPageView(); }
};

}  // namespace

void RegisterPlatformServices() {
    // Function statics, because the registries are given bare pointers: the objects must outlive
    // this call, and a second registration hands out the same ones.
    static PlatformLanguageService language;
    static PlatformDeviceSettings device;
    static PlatformLanguageTracking tracking;
    LanguageService::Register(&language);
    DeviceSettings::Register(&device);
    LanguageTracking::Register(&tracking);
}

// The adapters themselves live on, so registering again afterwards works.
void WithdrawPlatformServices() {
    LanguageService::Register(nullptr);
    DeviceSettings::Register(nullptr);
    LanguageTracking::Register(nullptr);
}

}  // namespace morvo
