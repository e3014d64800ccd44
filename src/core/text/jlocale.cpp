/*
 * Defines the fixed locales and finds the default one, which is kept after the first search. A
 * request for the default returns the stored value if there is one; otherwise it searches, in the
 * editor's preferences first and then on the device, and stores the result. Forgetting the default
 * only empties the store, so a later request searches again.
 */
#include "core/text/jlocale.h"

#include <mutex>

#include "core/config.h"
#include "core/java_plugin.h"
#include "core/text/string_util.h"
#include "host/host.h"
#include "host/preferences.h"

namespace morvo {
namespace {

// In the editor a developer may pretend to another locale, such as "en-US".
JLocale FindDefault() {
    if (Config::ENGINE_EDITOR) {
        // A missing preference reads as empty text, which splits into no parts, so the device
        // decides. "en-US" gives language "en" and country "US", while "en" alone leaves the
        // country empty.
        const String emulated = host::Get().GetPreferences().GetString(u"LANGUAGE_EMULATION").value_or(u"");
        const Array<String> parts = StringUtil::Split(emulated, u"-");
        if (!parts.IsEmpty()) return JLocale(parts[0], parts.Size() > 1 ? parts[1] : String());
    }
    const auto device = JavaPlugin::GetDefaultLocale();
    return JLocale(device[0], device[1]);
}

}  // namespace

const JLocale JLocale::CANADA(u"en", u"CA");
const JLocale JLocale::CANADA_FRENCH(u"fr", u"CA");
// This and the next two compare equal to each other, but not to CHINESE, whose country is empty.
const JLocale JLocale::CHINA(u"zh", u"CN");
const JLocale JLocale::PRC(u"zh", u"CN");
const JLocale JLocale::SIMPLIFIED_CHINESE(u"zh", u"CN");
const JLocale JLocale::CHINESE(u"zh");
const JLocale JLocale::ENGLISH(u"en");
const JLocale JLocale::FRANCE(u"fr", u"FR");
const JLocale JLocale::FRENCH(u"fr");
const JLocale JLocale::GERMAN(u"de");
const JLocale JLocale::GERMANY(u"de", u"DE");
const JLocale JLocale::ITALIAN(u"it");
const JLocale JLocale::ITALY(u"it", u"IT");
const JLocale JLocale::JAPAN(u"ja", u"JP");
const JLocale JLocale::JAPANESE(u"ja");
const JLocale JLocale::KOREA(u"ko", u"KR");
const JLocale JLocale::KOREAN(u"ko");
const JLocale JLocale::ROOT(u"");
const JLocale JLocale::TAIWAN(u"zh", u"TW");
const JLocale JLocale::TRADITIONAL_CHINESE(u"zh", u"TW");
const JLocale JLocale::UK(u"en", u"GB");
const JLocale JLocale::US(u"en", u"US");

namespace {

struct DefaultLocale {
    std::mutex mutex;
    std::optional<JLocale> locale;
};

DefaultLocale& Device() {
    static DefaultLocale device;
    return device;
}

}  // namespace

// The lock is not held while the device is asked, since that waits for the UI thread.
JLocale JLocale::GetDefault() {
    DefaultLocale& device = Device();
    // The lock lasts until the end of this if statement, so the mutex is free again before the
    // search.
    if (const std::scoped_lock lock(device.mutex); device.locale) return *device.locale;

    const JLocale found = FindDefault();
    const std::scoped_lock lock(device.mutex);
    // Another thread may have stored a locale during the search; that one is then kept and
    // returned instead of this find.
    if (!device.locale) device.locale = found;
    return *device.locale;
}

void JLocale::ForgetDefault() {
    DefaultLocale& device = Device();
    const std::scoped_lock lock(device.mutex);
    device.locale.reset();
}

}  // namespace morvo
