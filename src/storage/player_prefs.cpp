/*
 * Forwards reads and writes to the host's preference store, with a prefix from GetKey on each key,
 * while DeleteAll, Save and the Take calls act on the whole shared store.
 */
#include "storage/player_prefs.h"

#include "core/config.h"
#include "core/text/string_util.h"
#include "host/host.h"
#include "host/preferences.h"

namespace morvo {
namespace {

host::Preferences& Store() { return host::Get().GetPreferences(); }

}  // namespace

String PlayerPrefs::GetKey(const String& key) {
    // The folder takes precedence over MULTIPLE_PACKAGE, and no separator is added: "game/" and
    // "volume" give "game_volume". A changed prefix would leave values already stored out of
    // reach.
    if (!Config::ROOT_FOLDER.empty()) return StringUtil::Replace(Config::ROOT_FOLDER, u"/", u"_") + key;
    return Config::MULTIPLE_PACKAGE ? u"root_" + key : key;
}

bool PlayerPrefs::HasKey(const String& key) { return Store().Has(GetKey(key)); }

// The fallback stands in for an absent value and is not stored.
int PlayerPrefs::GetInt(const String& key, int fallback) { return Store().GetInt(GetKey(key)).value_or(fallback); }

float PlayerPrefs::GetFloat(const String& key, float fallback) {
    return Store().GetFloat(GetKey(key)).value_or(fallback);
}

String PlayerPrefs::GetString(const String& key, const String& fallback) {
    return Store().GetString(GetKey(key)).value_or(fallback);
}

void PlayerPrefs::SetInt(const String& key, int value) { Store().SetInt(GetKey(key), value); }

void PlayerPrefs::SetFloat(const String& key, float value) { Store().SetFloat(GetKey(key), value); }

void PlayerPrefs::SetString(const String& key, const String& value) { Store().SetString(GetKey(key), value); }

void PlayerPrefs::DeleteKey(const String& key) { Store().Remove(GetKey(key)); }

bool PlayerPrefs::TakeDamageFound() { return Store().TakeDamageFound(); }

void PlayerPrefs::DeleteAll() {
    // RemoveAll is given no prefix, so it would take the other applications' values along with the
    // caller's.
    if (Config::MULTIPLE_PACKAGE) throw Exception(u"DeleteAll は使えません。");
    Store().RemoveAll();
}

void PlayerPrefs::Save() { Store().Save(); }

std::exception_ptr PlayerPrefs::TakeSaveFailure() { return Store().TakeSaveFailure(); }

}  // namespace morvo
