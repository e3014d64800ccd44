/*
 * Sends local and push notifications and keeps the values that come in with them. Ids, levels and
 * the multiline switch travel as "@" options inside the text handed to the plugin or the client
 * service. Received values go from the plugin into values_ and from there into the preferences,
 * where the constructor finds them at the next start. Registering the push token is separate: it
 * runs on its own thread and touches no member of the manager.
 */
#include "platform/services/notify_manager.h"

#include "core/config.h"
#include "core/io/utf8_bytes.h"
#include "core/jthread.h"
#include "core/log.h"
#include "core/text/jlocale.h"
#include "core/text/string_util.h"
#include "core/text/url_coding.h"
#include "graphics/application_service.h"
#include "graphics/device.h"
#include "host/host.h"
#include "host/preferences.h"
#include "platform/client_service.h"
#include "platform/http/http.h"
#include "platform/morvo_plugin.h"
#include "text/language.h"

namespace morvo {
namespace {

// Passed as the id of a push message, it sends the message without a key.
constexpr int NO_PUSH_KEY = -1;

// Notifications belong to the whole package, so their keys have no application's prefix.
host::Preferences& Preferences() { return host::Get().GetPreferences(); }

// A level that the caller has set wins. With default 0, "@multiline on" becomes "@level 0
// @multiline on".
String WithLevel(const String& options, int defaultLevel) {
    return options.find(u"@level ") != String::npos ? options : Concat(u"@level ", defaultLevel, u" ", options);
}

String Multiline(int id, const String& options) { return Concat(u"@id ", id, u" @multiline on ", options); }

String MakeRegistration(const String& token) {
    const JLocale locale = JLocale::GetDefault();
    // A locale may lack its country or language; the game's language code then fills the field.
    const auto orLanguageCode = [](const String& code) { return code.empty() ? Language::GetLanguageCode() : code; };
    // Encoded, because a "&" or "=" within a value would otherwise break up the form.
    const auto field = [](StringView name, const String& value) { return Concat(name, URLEncoder::Encode(value)); };
    // This runs on the registration's thread, so the id is fetched through the UI thread.
    const String advertisingId = OnUiThread([] { return ApplicationService::Get().GetAdvertisingId(); });
    return field(u"fcm=", token) + field(u"&adid=", advertisingId) +
           field(u"&country=", orLanguageCode(locale.GetCountry())) + field(u"&pkg=", MorvoPlugin::GetPackageName()) +
           field(u"&pid=", Concat(Config::PID)) + field(u"&lang=", orLanguageCode(locale.GetLanguage()));
}

void RegisterToken() {
    try {
        const String token = MorvoPlugin::GetGCMRegistrationId().value_or(u"");
        if (token.empty()) return;
        Http::Connect({.url = Config::MORVO_NOTIFICATION_SERVER + u"notification.php",
                       .body = ToUtf8Bytes(MakeRegistration(token)),
                       .postMark = false});
        // Reached only if the request did not throw, so after a failure the previously stored
        // token stays.
        Preferences().SetString(u"@GCM_ID", token);
        Preferences().Save();
    } catch (const std::exception& error) {
        Log::Info(error);
    }
}

}  // namespace

NotifyManager::NotifyManager()
    : values_(StringUtil::Split(Preferences().GetString(NOTIFY_DATA_PREFS).value_or(u""), u"\n", false, true, false)),
      filterLevel_(static_cast<FilterLevel>(MorvoPlugin::GetNotificationFilter())) {}

void NotifyManager::SendString(std::int64_t delayMillis, const String& text, const String& options, int id) {
    MorvoPlugin::SendNotification(delayMillis, text, Concat(u"@id ", id, u" ", WithLevel(options, 0)));
}

void NotifyManager::SendText(std::int64_t delayMillis, const String& text, const String& options, int id) {
    SendString(delayMillis, text, Multiline(id, options));
}

void NotifyManager::SendPushString(const String& friendId, const String& text, const String& options, int id) {
    const auto key = id == NO_PUSH_KEY ? std::nullopt : std::optional(Concat(id));
    const String message = Concat(u"@id ", id, u"@text ", text, u" ", WithLevel(options, 1));
    ClientService::Get().SendPushNotification(friendId, message, key);
}

void NotifyManager::SendPushText(const String& friendId, const String& text, const String& options, int id) {
    SendPushString(friendId, text, Multiline(id, options));
}

void NotifyManager::DoNotify() {
    if (!ClientService::Get().IsGamePlaying()) return;
    // Must come before OnNotify, or it could cancel what the game is about to schedule. With no
    // game in play nothing is cancelled either.
    MorvoPlugin::CancelNotifications(false, true);
    OnNotify();
}

void NotifyManager::DoCancel() { MorvoPlugin::CancelNotifications(true, ClientService::Get().IsGamePlaying()); }

void NotifyManager::UpdateValues() {
    try {
        const Array<String> received = MorvoPlugin::GetNotificationData();
        if (received.IsEmpty()) return;
        values_.AddAll(received);
        // Stored before the plugin's copy is removed: if storing throws, the values are still
        // there to fetch. OnReceiveValue comes last and finds them in the list, and an exception
        // from a subclass's override is caught here too.
        SaveValues();
        MorvoPlugin::RemoveNotificationData();
        OnReceiveValue();
    } catch (const std::exception& error) {
        Faults::Note(error);
    }
}

std::optional<String> NotifyManager::GetValue(int index) const {
    return values_.HasIndex(index) ? std::optional(values_[index]) : std::nullopt;
}

void NotifyManager::RemoveValues(const Array<int>& indices) {
    Array<String> kept;
    for (int i = 0; i < values_.Size(); i++) {
        // The indices refer to the list as it was before the call, so their order and duplicates
        // do not matter: removing 0 and 2 from a, b, c, d leaves b, d.
        if (!indices.Contains(i)) kept.Add(values_[i]);
    }
    values_ = kept;
    SaveValues();
}

void NotifyManager::ClearValues() {
    values_.Clear();
    SaveValues();
}

void NotifyManager::SaveValues() const {
    String text;
    // Line breaks separate the stored values, so a value has to be a single line to read back
    // whole.
    for (int i = 0; i < values_.Size(); i++) text += Concat(i > 0 ? u"\n" : u"", values_[i]);
    Preferences().SetString(NOTIFY_DATA_PREFS, text);
}

void NotifyManager::SetFilterLevel(FilterLevel level) {
    filterLevel_ = level;
    // Stored as the enumerator's number, which the constructor casts back. Reordering FilterLevel
    // would change the meaning of settings already stored.
    MorvoPlugin::SetNotificationFilter(static_cast<int>(level));
}

// On a thread of its own, so that the caller does not wait for the server.
void NotifyManager::RegistFcmToken() { JThread(RegisterToken).Start(); }

}  // namespace morvo
