#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <set>

#include "core/base.h"
#include "host/regex.h"
#include "storage/jar_inflater.h"
#include "text/language.h"
#include "text/language/language_config.h"
#include "text/language/language_pack.h"

// What the source files of Language share.

namespace morvo {

inline constexpr const char16_t* MAKER_NAME = u"Morvoline";
inline constexpr const char16_t* LANGUAGE_ARCHIVE = u"language.dat";

// Everything that a change of language replaces. It is one value, so that a failed change can put all of it back.
struct LanguageChoice {
    int priorityLanguage = -1;  // overrides the device's language
    std::optional<String> file;
    LangPackHeader header;
    Ref<const LanguagePack> pack;  // null for the two built-in languages

    // The game's own tables, and the sources in them that the pack translated.
    TranslationTable texts;
    TranslationTable softLabels;
    std::set<String, std::less<>> defines;
};

struct ForcedTranslation {
    std::shared_ptr<const host::Regex> pattern;
    String replacement;
};

struct LanguageState {
    static LanguageState& Get();

    std::atomic<int> language = -1;  // of the device, once it has been asked for
    std::atomic<bool> translateEnable = true;
    bool initialized = false;
    LanguageChoice choice;

    bool packsListed = false;
    LanguageConfig config;
    Array<Language::SystemPack> systemPacks;
    Array<Language::SystemPack> disabledPacks;
    LangPackFormats formats;
    std::function<void()> translateTableMethod;

    std::optional<String> multiLangCode;  // the language that the next two were made for
    TextMap<String> multiLangTexts;
    TextMap<String> consoleTexts;
    std::optional<String> joystickEmulation;

    bool forceTranslateEnable = false;
    std::vector<ForcedTranslation> forcedTranslations;

    int newState = Language::LANGUAGENEW_STATE_INIT;
    int newFrame = 0;
};

// The columns of the multi-language table.
enum class TextColumn { Japanese, English, SimplifiedChinese, TraditionalChinese, Korean, Thai };

// Nothing for a language without a column of its own.
std::optional<TextColumn> FindTextColumn(StringView code);

// Packaged files; nothing when absent.
std::optional<String> ReadResourceText(const String& name);
std::optional<JarInflater> OpenResourceArchive(const String& name);

// Reads "softkey.txt" and "text.txt" from the data archive, through the pack in force.
void LoadGameTables();
TextMap<String> ReadConsoleWording(TextColumn column);

}  // namespace morvo
