// On consoles, texts that speak of touching are reworded while a controller is in use.

#include "core/config.h"
#include "host/host.h"
#include "host/preferences.h"
#include "text/language/language_state.h"
#include "text/message_service.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

// By TextColumn.
constexpr FixedArray FILE_SUFFIXES{u"ja", u"en", u"zh-cn", u"zh", u"ko", u"th"};
// Shares its index with FILE_SUFFIXES, so both must keep the same order; the two Chinese columns
// are zh-cn and zh there, sc and tc here.
constexpr FixedArray LINE_TAGS{u"ja", u"en", u"sc", u"tc", u"ko", u"th"};

// Lines in pairs: a text, then its wording.
void ReadPairedLines(StringView text, TextMap<String>& wording) {
    // Holds the first line of a pair until its wording arrives. A last line without a partner is
    // dropped.
    std::optional<StringView> source;
    for (StringView line : scan::Cut(text, u'\n')) {
        line = scan::Trim(line);
        // Skipped before pairing, so blank lines and remarks may stand even between a text and its
        // wording.
        if (line.empty() || line.starts_with(u"//")) continue;
        line = scan::AfterPositionTag(line);
        if (source) wording[String(*source)] = line;
        source = source ? std::nullopt : std::optional(line);
    }
}

// Lines such as: en: "Tap here" => "Press A"
void ReadTaggedLines(StringView text, StringView tag, TextMap<String>& wording) {
    // The quotes can only be trimmed once the blanks around them are gone, and the position tag
    // stands inside the quotes, so this order matters.
    const auto clean = [](StringView part) {
        return TextLayout::RemovePositionTag(scan::Trim(scan::Trim(part), u"\""));
    };
    for (StringView line : scan::Cut(text, u'\n')) {
        if (!line.starts_with(tag)) continue;
        line.remove_prefix(line.find(u':') + 1);
        // Splits at the last arrow, so the source text may contain one itself: "A => B" => "C"
        // rewords A => B as C.
        const std::size_t arrow = line.rfind(u"=>");
        if (arrow == scan::NOT_FOUND) continue;
        const String to = clean(line.substr(arrow + 2));
        if (!to.empty()) wording[clean(line.substr(0, arrow))] = to;
    }
}

}  // namespace

// Empty unless on a console or emulating a controller, which makes TranslateConsoleText give up at
// once. The tagged lines are read last, so they win over the paired file where both reword the
// same text.
TextMap<String> ReadConsoleWording(TextColumn column) {
    TextMap<String> wording;
    if (!Config::IsConsole() && !Language::IsJoystickEmulation()) return wording;
    const int index = static_cast<int>(column);
    if (const auto text = ReadResourceText(Concat(u"console_", FILE_SUFFIXES[index], u".txt"))) {
        ReadPairedLines(*text, wording);
    }
    const auto archive = OpenResourceArchive(LANGUAGE_ARCHIVE);
    if (const auto bytes = archive ? archive->GetData(u"cstext.txt") : std::nullopt) {
        ReadTaggedLines(ReadTextFile(*bytes), LINE_TAGS[index], wording);
    }
    return wording;
}

std::optional<String> Language::TranslateConsoleText(StringView text) {
    const TextMap<String>& wording = LanguageState::Get().consoleTexts;
    if (wording.empty() || !MessageService::Get().IsControllerShown()) return std::nullopt;
    // The wordings are stored without position tags, so the tag is taken off for the lookup and
    // put back before the result.
    const StringView prefix = scan::LeadingPositionTag(text);
    const String source = prefix.empty() ? String(text) : TextLayout::RemovePositionTag(text);
    for (const String& spelling : {source, WithBreakTags(source)}) {
        auto found = wording.find(spelling);
        // A second try without trailing carriage returns: "Tap\r" is also looked up as "Tap".
        if (found == wording.end()) found = wording.find(spelling.substr(0, spelling.find_last_not_of(u'\r') + 1));
        if (found != wording.end()) return Concat(prefix, found->second);
    }
    return std::nullopt;
}

bool Language::IsJoystickEmulation() {
    if (!Config::ENGINE_EDITOR) return false;
    auto& setting = LanguageState::Get().joystickEmulation;
    // Read once and then kept; a missing preference is kept as an empty string, so it isn't asked
    // for again.
    if (!setting) setting = host::Get().GetPreferences().GetString(u"JOYSTICK_EMULATION").value_or(String());
    return scan::EqualsIgnoreCase(*setting, u"joystick");
}

}  // namespace morvo
