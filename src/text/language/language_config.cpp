/*
 * Reads the settings text line by line and answers, for a language code, with its priority and
 * flags. Load tracks the current section and hands other lines to ReadKey, which passes the keys
 * of a language section on to ReadLanguageKey; a false from either becomes an exception.
 * GetLanguageSettings later combines the stored entries with the common flag_ and with the
 * defaults of the build. Those defaults depend on enable_, which Load does not touch.
 */
#include "text/language/language_config.h"

#include "core/config.h"
#include "core/text/string_util.h"
#include "host/host.h"
#include "host/regex.h"
#include "text/language.h"
#include "text/scan.h"

namespace morvo {
namespace {

// Leaves room for the offset that Load adds by file order: three languages written with priority 2
// end as 203, 202 and 201. The written order holds for up to 100 languages.
constexpr int PRIORITY_UNIT = 100;
constexpr int PRIORITY_FIRST = 200;
constexpr int PRIORITY_SECOND = 100;

std::shared_ptr<const host::Regex> Compile(StringView pattern) {
    return host::Get().GetRegex().Compile(pattern, /*ignoreCase=*/true);
}

// Any value but the two named languages, -1 included, has the tag "mu".
StringView GetBuildTag() {
    if (Config::LANGUAGE == Language::JAPANESE) return u"ja";
    return Config::LANGUAGE == Language::ENGLISH ? u"en" : u"mu";
}

// The header of a kind of section that may be tagged for one build.
class TaggedHeader {
public:
    explicit TaggedHeader(StringView kind)
        : pattern_(Compile(Concat(uR"(\[\s*)", kind, uR"(\s*settings\s*.?(ja|en|mu)?\s*\])"))) {}

    // Nothing when the line is no such header; else whether its section is for this build. An untagged one is, until
    // another of its kind has been.
    std::optional<bool> Read(StringView line) {
        const auto match = pattern_->Find(line);
        if (!match) return std::nullopt;
        const String tag = match->groups.size() > 1 ? scan::ToLower(match->groups[1]) : String();
        // In a "ja" build the headers [language settings], [language settings:en] and [language
        // settings:ja], in this order, give true, false and true. A second untagged header would
        // give false.
        const bool applies = tag.empty() ? !applied_ : tag == GetBuildTag();
        applied_ |= applies;
        return applies;
    }

private:
    std::shared_ptr<const host::Regex> pattern_;
    bool applied_ = false;
};

// A failed read leaves the field as it was.
bool Store(std::optional<int> read, int& field) {
    if (read) field = *read;
    return read.has_value();
}

}  // namespace

void LanguageConfig::Load(const Bytes& bytes) {
    // Without this, a second Load would append to the entries of the first. version_ keeps its
    // value until a version line replaces it.
    settings_.Clear();
    flag_ = Settings::Empty;
    const auto configHeader = Compile(uR"(\[\s*config\s*\])");
    TaggedHeader globalHeader(u"global");
    TaggedHeader languageHeader(u"language");

    const String text = StringUtil::GetString(bytes);
    // Lines ahead of the first header are passed over like those of a skipped section, so
    // malformed text there does not throw.
    Section section = Section::Skipped;
    int number = 0;
    for (StringView line : scan::Cut(text, u'\n')) {
        if (!line.empty()) number++;
        line = scan::Trim(line);
        if (line.empty() || line.starts_with(u';')) continue;
        if (configHeader->Find(line)) {
            section = Section::Config;
        } else if (const auto global = globalHeader.Read(line)) {
            // The condition asks whether the line is such a header, the value whether its section
            // applies. Testing the value there would let a header for another build be read as a
            // key.
            section = *global ? Section::Global : Section::Skipped;
        } else if (const auto language = languageHeader.Read(line)) {
            section = *language ? Section::Language : Section::Skipped;
        } else if (section != Section::Skipped && !ReadKey(section, line)) {
            throw FormatException(
                Concat(u"Failed to load language setting.\r\n", number, u":", scan::ReplaceAll(line, u"\t", u" ")));
        }
    }

    // Of two languages with the same written priority, the earlier sorts first.
    for (int i = 0; i < settings_.Size(); i++) settings_[i].priority_ += settings_.Size() - i;
}

// False means a line without a key and an equals sign, or a known key with an unusable value.
// Unknown keys are accepted.
bool LanguageConfig::ReadKey(Section section, StringView line) {
    const auto match = Compile(uR"(([a-zA-Z0-9]+)\s*=\s*(.*))")->Find(line);
    if (!match) return false;
    const String key = scan::ToLower(match->groups.at(1));
    const StringView value = scan::Trim(match->groups.at(2));
    if (section == Section::Config && key == u"version") return Store(TryReadInt(value), version_);
    if (section == Section::Global && key == u"flag") return Store(TryReadFlag(value), flag_);
    return section != Section::Language || ReadLanguageKey(key, value);
}

bool LanguageConfig::ReadLanguageKey(StringView key, StringView value) {
    if (key == u"code") {
        const bool switchedOff = scan::Contains(value, u'!');
        // Each code line opens a new entry, and the priority and flag lines after it belong to
        // that entry. The value "!FR" is stored as "fr" with Disable.
        settings_.Add({.code_ = scan::ToLower(scan::Trim(scan::ReplaceAll(value, u"!", u""))),
                       .flag_ = switchedOff ? Settings::Disable : Settings::Empty});
        return true;
    }
    if (key != u"priority" && key != u"flag") return true;
    const auto read = key == u"priority" ? TryReadInt(value) : TryReadFlag(value);
    // A priority or flag ahead of the first code has no entry to go to.
    if (!read || settings_.IsEmpty()) return false;
    Settings& settings = settings_[settings_.Size() - 1];
    if (key == u"priority") {
        settings.priority_ = *read * PRIORITY_UNIT;
    } else if (*read != Settings::Empty) {
        // Empty is 255 and would swallow the other bits, so it is replaced, not combined. "code =
        // !fr" followed by "flag = switch|create" gives 4 | 3 = 7, which is still disabled.
        settings.flag_ = settings.flag_ == Settings::Empty ? *read : settings.flag_ | *read;
    }
    return true;
}

std::optional<int> LanguageConfig::TryReadInt(StringView text) {
    return scan::Trim(text).empty() ? Settings::NO_PRIORITY : scan::ToDecimal(text);
}

std::optional<int> LanguageConfig::TryReadFlag(StringView text) {
    if (scan::Trim(text).empty()) return Settings::Empty;
    int flag = 0;
    for (StringView part : scan::Cut(text, u'|')) {
        const String word = scan::ToLower(scan::Trim(part));
        if (word == u"switch") {
            flag |= Settings::Switch;
        } else if (word == u"create") {
            flag |= Settings::Create;
        } else if (word == u"disable") {
            flag |= Settings::Disable;
        } else if (!part.empty()) {
            // One unknown word rejects the whole text. A part without characters is let through,
            // so "switch||create" reads as 3.
            return std::nullopt;
        }
    }
    return flag;
}

LanguageSettings LanguageConfig::GetLanguageSettings(StringView code) const {
    const String full = scan::ToLower(scan::Trim(code));
    const StringView language = scan::Before(full, u'-');
    Settings result{.code_ = full};
    // The full code comes second, so an entry for "zh-cn" replaces one for "zh". It does so as a
    // whole: a flag missing there is not taken from "zh". Of entries with equal codes the last
    // wins.
    for (StringView wanted : {language, StringView(full)}) {
        for (const Settings& settings : settings_) {
            if (settings.code_ == wanted) result = settings;
        }
    }

    const Settings defaults = GetBuildDefaults(language);
    if (result.flag_ == Settings::Empty) result.flag_ = flag_;
    // The defaults carry 0, 3 or 4, so flag_ is no longer Empty after this line. Check would
    // answer yes to every bit of 255.
    if (result.flag_ == Settings::Empty) result.flag_ = defaults.flag_;
    if (result.priority_ == Settings::NO_PRIORITY) result.priority_ = defaults.priority_;
    return result;
}

LanguageSettings LanguageConfig::GetBuildDefaults(StringView language) const {
    const auto defaults = [](int priority, int flag) { return Settings{{}, priority, flag}; };
    const bool followsDevice = Config::LANGUAGE == -1;
    if (Config::LANGUAGE == Language::JAPANESE || (followsDevice && !Config::LANG_EN_ENABLE)) {
        return language == u"ja" ? defaults(enable_ ? PRIORITY_FIRST : 0, 0) : defaults(0, Settings::Disable);
    }
    if (!followsDevice && Config::LANGUAGE != Language::ENGLISH) return defaults(0, 0);

    const bool isOwn = language == (followsDevice && Language::Japanese() ? u"ja" : u"en");
    if (!enable_) return isOwn ? defaults(followsDevice ? PRIORITY_FIRST : 0, 0) : defaults(0, Settings::Disable);
    const bool isBuiltIn = language == u"ja" || language == u"en";
    // When a Japanese device is followed, ja gets 200, en 100 and fr 0, each with flags 3.
    return defaults(isOwn ? PRIORITY_FIRST : isBuiltIn ? PRIORITY_SECOND : 0, Settings::Switch | Settings::Create);
}

}  // namespace morvo
