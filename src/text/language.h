#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>

#include "core/base.h"

namespace morvo {

class Graphics;
class JLocale;
struct LangPackRecord;
struct LanguageSettings;

enum class Languages {
    Japanese,
    English,
    Chinese,
    TraditionalChinese,
    Korean,
    Thai,
    French,
    German,
    Italian,
    Spanish,
    Portuguese,
    Russian,
    Arabic,
    Hindi,
    Turkish,
    Other,
};

// Decides which language the game speaks and translates its Japanese source texts.
// The language is switched on the UI thread, while no loader runs; translating is safe from any thread.
class Language {
public:
    using Languages = morvo::Languages;
    // Column 0 of a row is the source text, column 1 its translation.
    using Rows = Array<Array<String>>;

    // A pack that comes with the application.
    struct SystemPack {
        String title;
        String files;  // the name that SetLanguagePack takes
        String code;
    };

    // The header rows of a pack file.
    struct LanguagePackInfo {
        std::optional<String> Author, Code, Title, Appli, Version, Scale;
    };

    static constexpr int JAPANESE = 0;
    static constexpr int ENGLISH = 1;
    static constexpr FixedArray<const char16_t*, 2> FOLDERS = {u"Japanese.lproj", u"English.lproj"};

    // A text that holds this character anywhere is shown as it is, without the character.
    static constexpr char16_t DO_NOT_TRANSLATE = u'\b';

    static constexpr const char16_t* MORVO_JAPANESE = u"*Japanese";
    static constexpr const char16_t* MORVO_ENGLISH = u"*English";
    static constexpr const char16_t* CUSTOM_LANG_FILE = u"_custom_lang_pack.csv";

    static constexpr const char16_t* PREF_LANG_PACK = u"_language_pack";
    static constexpr const char16_t* PREF_LANG_MATCH = u"_language_pack_match";
    static constexpr const char16_t* PREF_LAST_LOCALE = u"_language_pack_locale";
    static constexpr const char16_t* PREF_USER_CHANGED = u"_language_pack_userchanged";
    static constexpr const char16_t* PREF_CUSTOM_LANG_LOCATION = u"_language_pack_location";
    static constexpr const char16_t* PREF_CUSTOM_LANG_SEND = u"_language_pack_send";
    static constexpr const char16_t* PREF_LANG_NEW = u"_language_pack_new";

    static constexpr int LANGUAGENEW_STATE_INIT = 0;
    static constexpr int LANGUAGENEW_STATE_NONE = 1;
    static constexpr int LANGUAGENEW_STATE_DISP = 2;

    Language() = delete;

    // Start-up

    static void Init();
    // Everything back as it was before the first Init, for the next application of a package.
    static void InitStaticFields();

    // The language in force

    // JAPANESE or ENGLISH; every pack counts as English here.
    static int Get();
    static int Get(const JLocale& locale);
    static bool Japanese() { return Get() == JAPANESE; }
    static bool English() { return Get() == ENGLISH; }
    static String GetLanguageCode();
    static Languages GetLanguage();
    static bool IsJapaneseStyleCalendar();
    static bool IsWakachiStyle();
    static bool IsJapaneseStyleTextLayout();
    // Whether the installed package, named `packageName` (empty where the device names none), is the Japanese one.
    static bool JapanesePackage(StringView packageName);
    static bool IsUSA();
    static String GetFolder() { return GetFolder(Get()); }
    static String GetFolder(int language);
    // Per thread: whether resources are looked up in the language's folders.
    static bool GetUseResourceLanguage();
    static void SetUseResourceLanguage(bool use);

    static LanguageSettings GetSettings();
    static bool IsLanguageSwitch();
    static bool IsLanguageCreate();

    // Translation

    // Translates `text` and fills "<0>", "<1>"... from the tab-separated parts of `arg`.
    static String LT(StringView text, StringView arg = {});
    static String LT(StringView text, std::integral auto value) { return LT(text, Concat(value)); }
    static String LT(StringView text, const std::exception& e);
    // With `tabCheck`, a tab-separated text that no table holds whole is translated cell by cell.
    static String TranslateText(StringView text, bool tabCheck = true);
    static String TranslateSoftLabel(StringView label);
    // The controller wording of a text, while a controller is in use.
    static std::optional<String> TranslateConsoleText(StringView text);
    static std::optional<String> TranslateBuiltInMultiLangText(StringView text);

    static bool GetTranslateEnable();
    static void SetTranslateEnable(bool enable);
    static void ClearCache();
    static void RemoveExpiredTranslateCache();

    // Rows of fewer than two cells are skipped.
    static void SetTextTable(const Rows& rows);
    static void ClearTextTable();
    static void SetSoftLabelTable(const Rows& rows);
    static void ClearSoftLabelTable();
    static void LoadTranslateTable();
    // `method` replaces the framework's own way of loading the game's two tables.
    static void RegistTranslateTable(std::function<void()> method);
    static void MakeBuiltInMultiLangTable();
    // Appends the closing tags that a text's colour, size and style tags lack.
    static String AdjustMacroScope(StringView src);

    // Language packs

    // Puts a pack in force; on failure the previous language stays whole. `data` holds a fresh download.
    static bool SetLanguagePack(const std::optional<String>& file, const std::optional<Bytes>& data, bool save);
    static void LoadLanguagePack(const std::optional<Bytes>& data, const std::optional<Bytes>& partialData);
    // For a boot that failed: if a downloaded pack is in force, the next start will not choose it again.
    static void ForgetDownloadedPack();
    static Bytes ConvertLanguagePack(const String& file, Bytes data);

    static std::optional<String> GetLanguagePackFile();
    // Resource folders of the pack in force, most specific first; empty without a pack file.
    static Array<String> GetLanguagePackFolders();
    static String GetLanguagePackTitle();
    static String GetLanguagePackAuthor();
    // By record number; empty without a pack file.
    static Array<Ref<LangPackRecord>> GetLanguagePackRecords();
    static Array<SystemPack> GetSystemLanguagePackFiles();
    static std::optional<String> GetCustomLanguagePackLocation();
    static LanguagePackInfo GetLanguagePackInfo(const std::optional<Bytes>& data);
    static std::optional<String> GetTitle(StringView code);
    // The framework's own texts in a language, by their Japanese (`jp`) or English source.
    static std::map<String, String> GetBuiltInLanguagePack(const String& code, bool jp);

    // Templates for translators

    // A pack that holds every text of the game, to be overwritten.
    struct Template {
        String file;
        String text;
        std::optional<String> copyText;  // with `separate`: the texts that a shipped pack had already translated

        // By name: the one file, or its "(org)" and "(cpy)" halves.
        Array<std::pair<String, String>> GetFiles() const;
    };
    struct OptimizedPack {
        std::optional<String> fileFooter;  // the language suffix of the shipped pack that was drawn on
        String text;
        String copyText;
    };
    // A `version` of 117 reads 1.17.
    static Template MakeLangPackTemplate(bool japanese, int version, bool separate = false);
    // Turns repeated texts into references, and takes over what shipped packs have for the user's language.
    static OptimizedPack OptimizeLanguagePack(const String& data, const String& templateSource, bool separate);

    // The "new" badge of the language button

    static void CheckNewLanguage();
    static void SaveNewLanguage();
    static void DeleteNewLanguage();
    static void SetNewLanguageState(int state);
    static void DrawNewLanguage(Graphics& g, float x, float y, int yFrame = -1, int sebFrame = -1);

    // Hindi, whose font has one glyph a code point

    static String UnicodeToChanakya(StringView text);
    static inline bool UnicodeToChanakyaEnable = true;
    // The text with each code unit from 0x40 to 0x7D raised by 192, to where the Hindi font keeps those glyphs.
    static String conv(StringView text);
    // The text with the first `find` at or after `begin` replaced; the text unchanged when there is none.
    static String ReplaceOnce(StringView source, int begin, StringView find, StringView replace);

    // Developer aids

    static bool IsJoystickEmulation();
    static void StartForceTranslation();
    static void DrawDisplay_BUILTIN_TRANSLATE_TABLE(Graphics& g, int viewW, int viewH, int frame);
};

}  // namespace morvo
