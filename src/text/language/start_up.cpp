// Lists the packs that come with the application and decides which one the player gets.

#include <algorithm>

#include "core/app_service.h"
#include "core/config.h"
#include "core/log.h"
#include "core/text/jlocale.h"
#include "graphics/application_service.h"
#include "storage/player_prefs.h"
#include "text/font.h"
#include "text/language/language_state.h"
#include "text/message_service.h"

namespace morvo {
namespace {

using SystemPack = Language::SystemPack;

// Prepares the language state when the game starts. Init lists the built-in languages and the
// packs of the language archive, sorts them and sets the disabled ones apart, then lets ChoosePack
// settle the stored choice and ApplyChosenPack load it. The steps hand over through LanguageState
// and the player preferences: ChoosePack writes the name of a pack, and ApplyChosenPack reads it
// back. The order in Init therefore matters, as each step uses what the one before has left.
// InitStaticFields puts the state back to its beginnings, so that the next Init lists everything
// again.
constexpr int ERROR_PAUSE_MS = 1000;

// The comparison is exact, so the code must be in lower case. A code that is not in the list is
// never switched off here.
bool IsSwitchedOffByBuild(StringView code) {
    const std::pair<StringView, bool> switches[] = {
        {u"zh-cn", Config::LANG_CN_ENABLE}, {u"zh", Config::LANG_TW_ENABLE}, {u"th", Config::LANG_TH_ENABLE},
        {u"ko", Config::LANG_KR_ENABLE},    {u"fr", Config::LANG_FR_ENABLE}, {u"de", Config::LANG_DE_ENABLE},
        {u"it", Config::LANG_IT_ENABLE},    {u"es", Config::LANG_ES_ENABLE}, {u"pt", Config::LANG_PT_ENABLE},
        {u"ru", Config::LANG_RU_ENABLE},    {u"ar", Config::LANG_AR_ENABLE}, {u"hi", Config::LANG_HI_ENABLE},
        {u"tr", Config::LANG_TR_ENABLE},
    };
    return std::ranges::any_of(switches, [code](const auto& entry) { return entry.first == code && !entry.second; });
}

// Files with the same title and code are one pack, whose "(cpy)" companion is named last.
void AddArchivePacks(const JarInflater& archive, Array<SystemPack>& packs) {
    // The search for a partner starts behind the entries already listed, so an archive pack is
    // never merged into a built-in language.
    const int firstOwn = packs.Size();
    for (const String& name : archive.GetFiles()) {
        if (scan::Contains(name, u'/') || !scan::EndsWithIgnoreCase(name, u".csv")) continue;
        const auto info = Language::GetLanguagePackInfo(archive.GetData(name));
        const SystemPack pack{info.Title.value_or(String()), name, info.Code.value_or(String())};
        const auto same = std::find_if(packs.begin() + firstOwn, packs.end(), [&](const SystemPack& other) {
            return other.title == pack.title && other.code == pack.code;
        });
        if (same == packs.end()) {
            packs.Add(pack);
        } else if (scan::Contains(name, u"(cpy)")) {
            same->files = Concat(same->files, u",", name);
        } else {
            // The companion came first in the archive. "fr(cpy).csv" followed by "fr.csv" becomes
            // "fr.csv,fr(cpy).csv", the order in which LoadSystemPack reads the names.
            same->files = Concat(name, u",", same->files);
        }
    }
}

void SortAndFilterPacks(LanguageState& state) {
    const auto settingsOf = [&](const SystemPack& pack) { return state.config.GetLanguageSettings(pack.code); };
    // Taken out whole, because the loop at the end fills the list anew.
    Array<SystemPack> all = std::exchange(state.systemPacks, {});
    // The highest priority comes first. The sort is stable, so packs of equal priority keep the
    // order in which they were listed.
    std::ranges::stable_sort(all, std::greater(), [&](const SystemPack& pack) { return settingsOf(pack).priority_; });
    const auto isDisabled = [&](const SystemPack& pack) {
        const LanguageSettings settings = settingsOf(pack);
        return settings.Check(LanguageSettings::Disable) || IsSwitchedOffByBuild(settings.code_);
    };
    // The disabled packs are taken out from the end of the list, so they stand in the opposite order.
    for (int i = all.Size() - 1; i >= 0; i--) {
        if (isDisabled(all[i])) state.disabledPacks.Add(all[i]);
    }
    for (const SystemPack& pack : all) {
        if (!isDisabled(pack)) state.systemPacks.Add(pack);
    }
}

// After a failure the game starts with the packs that were listed so far.
void ListSystemPacks(LanguageState& state) {
    // Set before the work begins, so a failed listing is not tried again by the next Init unless
    // InitStaticFields has cleared the flag.
    state.packsListed = true;
    try {
        const auto archive = OpenResourceArchive(LANGUAGE_ARCHIVE);
        // The settings have to be loaded before SortAndFilterPacks, which takes priorities and the
        // disabled flag from them.
        if (const auto config = archive ? archive->GetData(u"config.inf") : std::nullopt) state.config.Load(*config);
        state.config.enable_ = archive.has_value();
        state.systemPacks = {{u"日本語", Language::MORVO_JAPANESE, u"ja-JP"},
                             {u"English", Language::MORVO_ENGLISH, u"en-US"}};
        if (archive) AddArchivePacks(*archive, state.systemPacks);
        SortAndFilterPacks(state);
    } catch (const std::exception& e) {
        Faults::Note(e);
        if (!Config::PRINT) return;
        Log::Info(e);
        MessageService::Get().ShowMessage(u"error", MessageOf(e), true);
        ApplicationService::Get().Sleep(ERROR_PAUSE_MS);
    }
}

// A choice lasts while the device's locale does. A mere fallback to a built-in language is made anew at every start,
// in case a pack for the locale has arrived, until the player has chosen for themselves.
bool KeepsStoredChoice(const LanguageState& state, const JLocale& locale) {
    // The stored name is compared as a whole, with both files of a pair, so it must equal the
    // files of a listed pack for the check against the disabled packs to work.
    const String stored = PlayerPrefs::GetString(Language::PREF_LANG_PACK);
    const bool userChanged = PlayerPrefs::GetInt(Language::PREF_USER_CHANGED) != 0;
    const bool isFallback = PlayerPrefs::GetInt(Language::PREF_LANG_MATCH) == 0 &&
                            (stored.empty() || (stored.starts_with(u'*') && !userChanged));
    return state.config.switchable_ && !isFallback &&
           PlayerPrefs::GetString(Language::PREF_LAST_LOCALE) == locale.ToString() &&
           std::ranges::find(state.disabledPacks, stored, &SystemPack::files) == state.disabledPacks.end();
}

Ptr<const SystemPack> FindPackForLocale(const Array<SystemPack>& packs, const JLocale& locale) {
    const String language = scan::ToLower(locale.GetLanguage());
    String country = scan::ToLower(locale.GetCountry());
    // Regions without a code of their own here share another's: zh-SG looks for zh-cn, while zh-HK
    // and zh-MO look for zh-tw.
    if (language == u"zh" && country == u"sg") country = u"cn";
    if (language == u"zh" && (country == u"hk" || country == u"mo")) country = u"tw";
    if (Config::LANGUAGE == Language::ENGLISH && language == u"ja") return nullptr;

    Ptr<const SystemPack> exact;
    Ptr<const SystemPack> sameLanguage;
    for (const SystemPack& pack : packs) {
        const String code = scan::ToLower(pack.code);
        // For a device set to fr-CA, a pack with the code fr-FR fails this test but passes the
        // next one, and is used if no exact match turns up.
        if (code == Concat(language, u"-", country)) exact = &pack;
        if (scan::Before(code, u'-') == language) sameLanguage = &pack;
    }
    return exact ? exact : sameLanguage;
}

// Leaves a name in PREF_LANG_PACK unless the list of packs is empty. The result points into that
// list, so the list must not change before the name is stored.
void ChoosePack(const LanguageState& state) {
    const JLocale locale = JLocale::GetDefault();
    if (PlayerPrefs::HasKey(Language::PREF_LANG_PACK) && !KeepsStoredChoice(state, locale)) {
        Log::Info(u"PlayerPrefs.DeleteKey(PREF_LANG_PACK)");
        PlayerPrefs::DeleteKey(Language::PREF_LANG_PACK);
    }
    // Written after KeepsStoredChoice has compared the old value; written earlier, a change of
    // locale would go unnoticed.
    PlayerPrefs::SetString(Language::PREF_LAST_LOCALE, locale.ToString());
    if (PlayerPrefs::HasKey(Language::PREF_LANG_PACK)) return;

    Ptr<const SystemPack> pack = FindPackForLocale(state.systemPacks, locale);
    // Tells the next start whether the pack matched the locale or was a mere fallback, which
    // KeepsStoredChoice treats differently.
    PlayerPrefs::SetInt(Language::PREF_LANG_MATCH, pack ? 1 : 0);
    if (!pack && !state.systemPacks.IsEmpty()) pack = &state.systemPacks[0];
    if (pack) PlayerPrefs::SetString(Language::PREF_LANG_PACK, pack->files);
}

void ApplyChosenPack(LanguageState& state) {
    const auto formats = ReadResourceText(u"language_pack_format.txt");
    // Without the format list no pack is applied at all, and the stored choice stays untouched.
    if (!formats) return;
    // LoadLanguagePack hands the formats to the pack it makes, so they must be in place before the
    // switch.
    state.formats = ReadLangPackFormats(*formats);
    std::optional<String> chosen;
    if (PlayerPrefs::HasKey(Language::PREF_LANG_PACK)) chosen = PlayerPrefs::GetString(Language::PREF_LANG_PACK);
    // The first call does not save, as the choice is already stored. If it returns false, the
    // second loads no pack and, by saving null, deletes the stored name, so the next start chooses
    // afresh.
    if (!Language::SetLanguagePack(chosen, {}, false)) Language::SetLanguagePack({}, {}, true);
}

bool WantsForcedTranslation() {
    const bool isDeveloper = Config::DEBUG || AppService::Get().IsReplayRequested();
    return isDeveloper && PlayerPrefs::GetString(u"DEVCMD_FORCE_TRANSLATION") == u"on";
}

}  // namespace

void Language::Init() {
    LanguageState& state = LanguageState::Get();
    SetUseResourceLanguage(true);
    // While this is false, SetLanguagePack does not record a choice by the player.
    state.initialized = false;
    if (Config::MULTIPLE_PACKAGE) {
        // The application that ran before this one has left its language behind.
        InitStaticFields();
        Font::SetScale(100);
        Font::SetOffset(0);
    }
    state.joystickEmulation.reset();
    IsJoystickEmulation();

    if (!state.packsListed) ListSystemPacks(state);
    for (const SystemPack& pack : state.systemPacks) {
        // One pack with the Switch setting is enough. This must come before ChoosePack, since
        // KeepsStoredChoice rejects a stored choice when switching is off.
        state.config.switchable_ |= state.config.GetLanguageSettings(pack.code).Check(LanguageSettings::Switch);
    }
    ChoosePack(state);
    ApplyChosenPack(state);

    // Removed before it is added, so that a repeated Init does not leave the handler registered
    // twice.
    UpdateEvent().Remove(RemoveExpiredTranslateCache);
    UpdateEvent().Add(RemoveExpiredTranslateCache);
    CheckNewLanguage();
    // Made once the pack is in force, because the table depends on the language code.
    MakeBuiltInMultiLangTable();
    if (WantsForcedTranslation()) StartForceTranslation();
    state.initialized = true;
}

void Language::InitStaticFields() {
    LanguageState& state = LanguageState::Get();
    state.language = -1;
    state.translateEnable = true;
    state.choice = {};
    state.packsListed = false;
    state.config = {};
    state.systemPacks = {};
    // SortAndFilterPacks only appends to this list, so a new listing would otherwise repeat its
    // entries.
    state.disabledPacks = {};
    state.formats = {};
    // A method given to RegistTranslateTable is forgotten as well, and LoadTranslateTable goes
    // back to LoadGameTables.
    state.translateTableMethod = nullptr;
    state.multiLangCode.reset();
    state.multiLangTexts = {};
    state.consoleTexts = {};
    state.joystickEmulation.reset();
    state.forceTranslateEnable = false;
    state.forcedTranslations = {};
    state.newState = LANGUAGENEW_STATE_INIT;
    state.newFrame = 0;
    ClearCache();
    UpdateEvent().Remove(RemoveExpiredTranslateCache);
}

Array<SystemPack> Language::GetSystemLanguagePackFiles() { return LanguageState::Get().systemPacks; }

}  // namespace morvo
