// Puts a language pack in force, and remembers the player's choice.

#include "core/app_service.h"
#include "core/config.h"
#include "core/jthread.h"
#include "core/log.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "core/text/url_coding.h"
#include "storage/player_prefs.h"
#include "storage/storage.h"
#include "text/font.h"
#include "text/language/language_state.h"
#include "text/language_tracking.h"
#include "text/message_service.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

// Switches the language in force: SetLanguagePack obtains the bytes, SwitchTo picks the base
// language and loads the pack through LoadLanguagePack, and only after that is the choice stored
// and reported. The state they share is LanguageState's choice, which holds the pack, its header
// and the tables filled from it. A Transaction copies that choice first and puts it back when
// something throws, so a pack that fails to load leaves the former language in force. The form of
// a file name decides the route: a built-in language, one or two entries of the language archive,
// or a download address.
constexpr int XBOX_PAUSE_MS = 1000;

// Undoes a change of language on every way out but Commit.
class Transaction {
public:
    // The choice is copied whole, so that pack, header, tables and defines come back together.
    // SwitchTo and LoadLanguagePack each hold a transaction: after the inner one has committed,
    // the outer one still undoes the switch if a later step throws.
    Transaction() : saved_(LanguageState::Get().choice) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    ~Transaction() {
        if (!committed_) {
            LanguageState::Get().choice = std::move(saved_);
            Font::SetScale(fontScale_);
            Font::SetOffset(fontOffset_);
        }
        // Two packs of one language share a font, so nothing else would drop the old layouts.
        TextLayout::ClearCache();
    }

    void Commit() { committed_ = true; }

private:
    LanguageChoice saved_;
    // Read when the object is made, so a transaction must be declared before the first change to
    // the font.
    int fontScale_ = Font::requestFontScale_;
    float fontOffset_ = Font::requestFontOffset_;
    bool committed_ = false;
};

// Null equals neither name and gives false, so a true result also means that the file can be
// dereferenced.
bool IsBuiltIn(const std::optional<String>& file) {
    return file == Language::MORVO_JAPANESE || file == Language::MORVO_ENGLISH;
}

// One or two entries of the language archive.
bool IsSystemPack(StringView file) {
    // "fr.csv,fr(cpy).csv" passes. An address with a colon or a slash does not, and IsDownloaded
    // depends on that difference.
    const auto names = scan::Cut(file, u',');
    return names.size() <= 2 && std::ranges::all_of(names, [](StringView name) {
               constexpr StringView EXTENSION = u".csv";
               constexpr auto IS_PLAIN = [](char16_t c) {
                   return scan::IsAlphanumeric(c) || scan::Contains(u"_-()", c);
               };
               return name.ends_with(EXTENSION) &&
                      scan::ConsistsOf(name.substr(0, name.size() - EXTENSION.size()), IS_PLAIN);
           });
}

// The name of a downloaded pack is the address that it came from.
bool IsDownloaded(const std::optional<String>& file) {
    return file && !file->empty() && !IsBuiltIn(file) && !IsSystemPack(*file);
}

LangPackHeader BuiltInHeader(bool japanese) {
    return {japanese ? u"日本語" : u"English", japanese ? u"ja-JP" : u"en-US", MAKER_NAME};
}

// Packs translate from the English data, so every language but Japanese counts as English.
void SelectBaseLanguage(const String& file) {
    int& priority = LanguageState::Get().choice.priorityLanguage;
    priority = -1;
    const bool wantsJapanese = file == Language::MORVO_JAPANESE || (file.empty() && Language::Japanese());
    if (wantsJapanese && (Language::Japanese() || Language::English())) {
        if (Language::English()) priority = Language::JAPANESE;
        // LoadGameTable leaves a table alone when it finds no rows, so the former language's texts
        // could stay if they were not cleared here.
        Language::ClearSoftLabelTable();
        Language::ClearTextTable();
    } else if (Language::Japanese()) {
        priority = Language::ENGLISH;
        if (file == Language::MORVO_ENGLISH) Language::LoadTranslateTable();
    }
}

void LoadSystemPack(const String& file) {
    const auto archive = OpenResourceArchive(LANGUAGE_ARCHIVE);
    const auto names = scan::Cut(file, u',');
    const auto data = archive ? archive->GetData(String(names[0])) : std::nullopt;
    // A missing archive and a missing entry both end here, so the archive can be dereferenced
    // below.
    if (!data) throw IOException(Concat(u"There is no language pack ", file, u"."));
    // The order of the names matters: the first is the main pack, the second its partial
    // companion.
    Language::LoadLanguagePack(data, names.size() > 1 ? archive->GetData(String(names[1])) : std::nullopt);
}

void StoreDownloadedPack(const String& location, const Bytes& data) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, Language::CUSTOM_LANG_FILE, data);
    // The comparison needs the old address, so the new one is stored only at the end. Fetching a
    // pack again from the same address keeps the earlier answer without asking.
    if (Language::GetCustomLanguagePackLocation() != location) {
        const bool share = AppService::Get().AskYesNo(
            u"Message",
            u"Data downloaded.\nUpload language pack and creator's name to Morvoline for sharing?\nNo personal data "
            u"will be sent.");
        PlayerPrefs::SetInt(Language::PREF_CUSTOM_LANG_SEND, share ? 1 : 0);
    }
    PlayerPrefs::SetString(Language::PREF_CUSTOM_LANG_LOCATION, location);
}

// Null removes the key, and ChoosePack then picks a pack for the locale at the next start. An
// empty name is different: it is stored as a value.
void StoreChoice(const std::optional<String>& file) {
    if (file) {
        PlayerPrefs::SetString(Language::PREF_LANG_PACK, *file);
    } else {
        PlayerPrefs::DeleteKey(Language::PREF_LANG_PACK);
    }
    PlayerPrefs::Save();
}

// A downloaded pack's author and address are reported only if the player agreed.
void ReportChoice(const LanguageChoice& choice, bool sendNow) {
    const bool builtIn = IsBuiltIn(choice.file);
    Array<String> path{builtIn ? *choice.file : choice.header.code};
    if (IsDownloaded(choice.file) && PlayerPrefs::GetInt(Language::PREF_CUSTOM_LANG_SEND) == 1) {
        path.Add(choice.header.author);
        path.Add(URLEncoder::Encode(*choice.file));
    }
    LanguageTracking::Get().TrackLanguageChoice(path);
    if (!sendNow) return;
    Log::Info(builtIn ? u"DispatchPageView[SetLanguagePack    MultiType]" : u"DispatchPageView[SetLanguagePack]");
    LanguageTracking::Get().DispatchTracking();
}

// The order is fixed: the base language comes before the load, because the tables and the built-in
// header are made for it, and the commit comes last, so that a failure in any step brings back the
// old choice.
void SwitchTo(const std::optional<String>& file, const std::optional<Bytes>& data, bool save) {
    LanguageState& state = LanguageState::Get();
    Transaction transaction;
    if (file) SelectBaseLanguage(*file);
    if (IsBuiltIn(file)) {
        if (Config::IsXbox()) JThread::Sleep(XBOX_PAUSE_MS);
        Language::LoadLanguagePack({}, {});
    } else if (!data && file && IsSystemPack(*file)) {
        LoadSystemPack(*file);
    } else {
        // Given bytes win over the form of the name. With neither bytes nor a system pack's name,
        // as for a null file, this loads no pack and falls back to the built-in header.
        Language::LoadLanguagePack(data, {});
    }

    if (!IsDownloaded(file)) {
        LangPackHeader& header = state.choice.header;
        header.title = Language::GetTitle(header.code).value_or(header.title);
        header.author = MAKER_NAME;
    } else if (save) {
        // The data is present here, since SetLanguagePack gives up earlier when a download has no
        // bytes.
        StoreDownloadedPack(*file, *data);
    }
    state.choice.file = file;
    // The multi-language table is rebuilt only if it has been made before and for another code. At
    // start-up Init makes it after the pack is chosen.
    if (state.multiLangCode && state.multiLangCode != Language::GetLanguageCode())
        Language::MakeBuiltInMultiLangTable();
    transaction.Commit();
}

void ShowLoadError(const std::exception& error) {
    const String message(scan::Trim(MessageOf(error)));
    MessageService::Get().ShowMessage(u"Error", message.empty() ? u"An error has occurred." : message, false);
}

}  // namespace

bool Language::SetLanguagePack(const std::optional<String>& file, const std::optional<Bytes>& data, bool save) {
    LanguageState& state = LanguageState::Get();
    Log::Info(Concat(u"SetLanguagePack[", file.value_or(u"null"), u"]"));
    // Init keeps the flag false while it applies the stored choice, so only later calls count as
    // the player's own.
    if (file && state.initialized) {
        PlayerPrefs::SetInt(PREF_USER_CHANGED, 1);
        PlayerPrefs::Save();
    }
    try {
        const bool isStored = IsDownloaded(file) && !data;
        // A downloaded pack named without data is the one kept in storage. If it is gone, the
        // method returns false before anything has changed.
        const auto bytes = isStored ? Storage::Read(Storage::MEDIA_DATAFOLDER, false, CUSTOM_LANG_FILE) : data;
        if (isStored && !bytes) return false;
        SwitchTo(file, bytes, save);
    } catch (const std::exception& e) {
        // Failures of a built-in language reach the caller. For other packs they become false, and
        // the player sees a message only for a download.
        if (IsBuiltIn(file)) throw;
        Log::Info(e);
        if (IsDownloaded(file)) ShowLoadError(e);
        return false;
    }
    // Reached only after a successful switch, so a broken pack never becomes the stored choice.
    if (save) StoreChoice(file);
    ReportChoice(state.choice, save);
    return true;
}

void Language::LoadLanguagePack(const std::optional<Bytes>& data, const std::optional<Bytes>& partialData) {
    LanguageState& state = LanguageState::Get();
    LanguageChoice& choice = state.choice;
    Transaction transaction;
    if (data) {
        // The partial pack goes in front of the main one.
        const Array<Bytes> files = partialData ? Array<Bytes>{*partialData, *data} : Array<Bytes>{*data};
        choice.pack = MakeRef<LanguagePack>(files, BuiltInHeader(choice.file == MORVO_JAPANESE), state.formats);
        choice.header = choice.pack->GetHeader();
    } else {
        choice.pack = nullptr;
        choice.header = BuiltInHeader(Japanese());
    }
    LoadGameTables();
    // Scale and offset return to their defaults first, so that nothing of the previous pack's font
    // settings remains when no pack is loaded.
    Font::SetScale(100);
    Font::SetOffset(0);
    if (choice.pack) Font::SetScale(choice.pack->MeasureFontScale());
    transaction.Commit();
}

void Language::ForgetDownloadedPack() {
    // Only the stored choice goes; the pack in force stays until the next switch.
    if (IsDownloaded(LanguageState::Get().choice.file)) StoreChoice(std::nullopt);
}

Bytes Language::ConvertLanguagePack(const String& file, Bytes data) {
    constexpr StringView EXTENSION = u".txt";
    const LanguageState& state = LanguageState::Get();
    const String path = scan::ReplaceAll(file, u"\r", u"");
    if (!state.choice.pack || !path.ends_with(EXTENSION)) return data;

    const StringView stem = StringView(path).substr(0, path.size() - EXTENSION.size());
    // "data/Item.txt" gives "item", the form in which the formats are keyed. Without a slash the
    // search result plus one wraps to 0, and the whole stem is taken.
    const String name = scan::ToLower(stem.substr(stem.find_last_of(u"/\\") + 1));
    const auto format = state.formats.find(name);
    // A file without a format, or one that the pack does not cover, is returned unchanged.
    if (format == state.formats.end() || !state.choice.pack->Covers(name)) return data;
    return StringEx::GetBytes(state.choice.pack->Convert(name, StringUtil::GetString(data), format->second));
}

std::optional<String> Language::GetLanguagePackFile() { return LanguageState::Get().choice.file; }

String Language::GetLanguagePackTitle() { return LanguageState::Get().choice.header.title; }

String Language::GetLanguagePackAuthor() { return LanguageState::Get().choice.header.author; }

Array<String> Language::GetLanguagePackFolders() {
    const auto& pack = LanguageState::Get().choice.pack;
    return pack ? pack->GetFolders() : Array<String>();
}

Array<Ref<LangPackRecord>> Language::GetLanguagePackRecords() {
    const auto& pack = LanguageState::Get().choice.pack;
    return pack ? pack->GetRecords() : LangPackRecords();
}

std::optional<String> Language::GetCustomLanguagePackLocation() {
    if (!PlayerPrefs::HasKey(PREF_CUSTOM_LANG_LOCATION)) return std::nullopt;
    return PlayerPrefs::GetString(PREF_CUSTOM_LANG_LOCATION);
}

}  // namespace morvo
