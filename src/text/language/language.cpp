// Which language is in force, and what follows from its code.

#include "text/language.h"

#include "core/config.h"
#include "core/text/jlocale.h"
#include "storage/storage.h"
#include "text/language/language_state.h"

namespace morvo {
namespace {

// The prefix must be in lower case, since GetLanguage lowers the code before comparing.
struct LanguagePrefix {
    StringView prefix;
    Languages language;
};

// The zh entry catches the Chinese codes that GetLanguage has not already answered as zh-cn.
constexpr LanguagePrefix LANGUAGE_PREFIXES[] = {
    {u"ja", Languages::Japanese}, {u"en", Languages::English},    {u"zh", Languages::TraditionalChinese},
    {u"ko", Languages::Korean},   {u"th", Languages::Thai},       {u"fr", Languages::French},
    {u"de", Languages::German},   {u"it", Languages::Italian},    {u"es", Languages::Spanish},
    {u"ru", Languages::Russian},  {u"pt", Languages::Portuguese}, {u"ar", Languages::Arabic},
    {u"hi", Languages::Hindi},    {u"tr", Languages::Turkish},
};

// Two products whose package names do not tell their language.
constexpr int PID_NAMED_BY_LANGUAGE = 122;
// Counts as the Japanese package when the name's ending tells nothing, whatever language is in
// force.
constexpr int PID_JAPANESE_BY_DEFAULT = 8;

// Every thread starts with true, and a change on one thread does not reach the others.
thread_local bool useResourceLanguage = true;

// True for both kinds of Chinese as well as for the languages listed, so callers name only the
// rest.
bool IsChineseOr(std::initializer_list<Languages> others) {
    const Languages language = Language::GetLanguage();
    return language == Languages::Chinese || language == Languages::TraditionalChinese ||
           std::ranges::find(others, language) != others.end();
}

// A configured language wins, -1 meaning none. Otherwise the device's locale counts only where
// both English and translation are enabled; failing either, the answer is Japanese.
int DecideLanguage() {
    if (Config::LANGUAGE != -1) return Config::LANGUAGE;
    return Config::LANG_EN_ENABLE && Config::TRANSLATE ? Language::Get(JLocale::GetDefault()) : Language::JAPANESE;
}

// Checks for existence first, so that an absent resource gives nullopt and can be told from an
// empty one.
std::optional<Bytes> ReadResource(const String& name) {
    if (!Storage::Exists(Storage::MEDIA_RESOURCE, name)) return std::nullopt;
    return Storage::Read(Storage::MEDIA_RESOURCE, false, name);
}

}  // namespace

// Created at the first call, so it can be used however early that comes; all callers share the one
// instance.
LanguageState& LanguageState::Get() {
    static LanguageState state;
    return state;
}

std::optional<String> ReadResourceText(const String& name) {
    const auto bytes = ReadResource(name);
    return bytes ? std::optional(ReadTextFile(*bytes)) : std::nullopt;
}

std::optional<JarInflater> OpenResourceArchive(const String& name) {
    const auto bytes = ReadResource(name);
    return bytes ? std::make_optional<JarInflater>(*bytes) : std::nullopt;
}

// The codes for simplified Chinese are tested before the bare zh, which would take them too.
// English must match as a whole: en-US has a column, en-GB has none.
std::optional<TextColumn> FindTextColumn(StringView code) {
    const String lower = scan::ToLower(code);
    if (lower.starts_with(u"ja")) return TextColumn::Japanese;
    if (lower == u"en" || lower == u"en-us") return TextColumn::English;
    if (lower.starts_with(u"zh-cn") || lower.starts_with(u"zh-sg")) return TextColumn::SimplifiedChinese;
    if (lower.starts_with(u"zh")) return TextColumn::TraditionalChinese;
    if (lower.starts_with(u"ko")) return TextColumn::Korean;
    if (lower.starts_with(u"th")) return TextColumn::Thai;
    return std::nullopt;
}

// The priority language is asked first each time and is not stored in the state's language, so the
// decided language returns once the priority is back at -1. That decision is made once and kept
// until the field is -1 again.
int Language::Get() {
    LanguageState& state = LanguageState::Get();
    if (state.choice.priorityLanguage != -1) return state.choice.priorityLanguage;
    if (state.language == -1) state.language = DecideLanguage();
    return state.language;
}

// A priority language overrides even the locale passed in. Without one, exactly ja-JP and ja are
// Japanese, and every other locale is English.
int Language::Get(const JLocale& locale) {
    const int priority = LanguageState::Get().choice.priorityLanguage;
    if (priority != -1) return priority;
    const String name = locale.ToString();
    return name == u"ja-JP" || name == u"ja" ? JAPANESE : ENGLISH;
}

// The code in the pack's header comes back in the spelling the pack uses, so callers that compare
// it must mind the case.
String Language::GetLanguageCode() {
    const String& code = LanguageState::Get().choice.header.code;
    if (!code.empty()) return code;
    return Japanese() ? u"ja-JP" : u"en-US";
}

Languages Language::GetLanguage() {
    const String code = scan::ToLower(GetLanguageCode());
    // Must come before the prefixes, where zh stands for traditional Chinese: zh-CN ends here,
    // while zh-TW goes on to the table.
    if (code == u"zh-cn") return Languages::Chinese;
    for (const auto& [prefix, language] : LANGUAGE_PREFIXES) {
        if (code.starts_with(prefix)) return language;
    }
    return Languages::Other;
}

std::optional<String> Language::GetTitle(StringView code) {
    constexpr FixedArray TITLES{u"日本語", u"English", u"中文(简体)", u"中文(繁體)", u"한국어"};
    const auto column = FindTextColumn(code);
    // The titles follow the order of TextColumn but stop at Korean, so Thai has a column and yet
    // no title; the index check turns that into nullopt.
    if (!column || !TITLES.HasIndex(static_cast<int>(*column))) return std::nullopt;
    return TITLES[static_cast<int>(*column)];
}

bool Language::IsJapaneseStyleCalendar() { return IsChineseOr({Languages::Japanese, Languages::Korean}); }

// Japanese, Thai and Chinese are written without spaces between words and are excluded; Korean,
// which has them, is not.
bool Language::IsWakachiStyle() { return !IsChineseOr({Languages::Japanese, Languages::Thai}); }

bool Language::IsJapaneseStyleTextLayout() {
    return IsChineseOr({Languages::Japanese, Languages::Thai, Languages::Arabic});
}

bool Language::JapanesePackage(StringView packageName) {
    const String name = scan::ToLower(packageName);
    // With no name, or for the product whose name tells nothing, the language in force decides
    // before any ending is looked at.
    if (name.empty() || Config::PID == PID_NAMED_BY_LANGUAGE) return Japanese();
    if (name.ends_with(u"ja") || name.ends_with(u"jal")) return true;
    if (name.ends_with(u"en") || name.ends_with(u"enl")) return false;
    // Reached only when the name has none of the four endings.
    return Config::PID == PID_JAPANESE_BY_DEFAULT || Japanese();
}

// Compares the case as well: en-US is also what GetLanguageCode gives for English when the pack
// header has no code.
bool Language::IsUSA() { return !Japanese() && GetLanguageCode() == u"en-US" && GetTranslateEnable(); }

// Every value other than JAPANESE leads to the English folder, so the index stays within the two
// entries.
String Language::GetFolder(int language) { return FOLDERS[language == JAPANESE ? JAPANESE : ENGLISH]; }

bool Language::GetUseResourceLanguage() { return useResourceLanguage; }

void Language::SetUseResourceLanguage(bool use) { useResourceLanguage = use; }

// Looked up anew at each call by the current code, so the settings follow a change of pack.
LanguageSettings Language::GetSettings() { return LanguageState::Get().config.GetLanguageSettings(GetLanguageCode()); }

bool Language::IsLanguageSwitch() { return GetSettings().Check(LanguageSettings::Switch); }

bool Language::IsLanguageCreate() { return Config::DEBUG; }

}  // namespace morvo
