// The way of a text through the tables, and the cache in front of it.

#include <array>
#include <mutex>

#include "core/text/string_util.h"
#include "graphics/application_service.h"
#include "text/language/language_state.h"
#include "text/message_service.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

// Tables write a tab inside a text this way.
constexpr StringView TAB_ESCAPE = u"\u00A5t";

// Remembers the texts on screen. An entry lives while it is used at least once in LIFETIME frames.
class TranslateCache {
public:
    static TranslateCache& Get() {
        static TranslateCache cache;
        return cache;
    }

    // `translate` runs outside the lock, since it may come back here.
    template <class Translate>
    String Lookup(StringView key, Translate translate) {
        // The input device changes a text only through the controller wording.
        const bool controller = !LanguageState::Get().consoleTexts.empty() && MessageService::Get().IsControllerShown();
        TextMap<Entry>& entries = entries_[controller];
        {
            std::lock_guard guard(lock_);
            if (const auto hit = entries.find(key); hit != entries.end()) {
                hit->second.frame = ApplicationService::Get().GetTotalFrames();
                return hit->second.result;
            }
        }
        String result = translate();
        std::lock_guard guard(lock_);
        entries[String(key)] = {result, ApplicationService::Get().GetTotalFrames()};
        return result;
    }

    void RemoveExpired() {
        const int now = ApplicationService::Get().GetTotalFrames();
        std::lock_guard guard(lock_);
        for (auto& entries : entries_) {
            std::erase_if(entries, [now](const auto& entry) { return now - entry.second.frame >= LIFETIME; });
        }
    }

    void Clear() {
        std::lock_guard guard(lock_);
        entries_ = {};
    }

private:
    static constexpr int LIFETIME = 20;

    struct Entry {
        String result;
        int frame = 0;
    };

    std::mutex lock_;
    std::array<TextMap<Entry>, 2> entries_;
};

String WithConsoleWording(String text) { return Language::TranslateConsoleText(text).value_or(std::move(text)); }

const FrameworkTables& GetFrameworkTables() {
    const auto& pack = LanguageState::Get().choice.pack;
    return pack ? pack->GetFrameworkTables() : FrameworkTables::English();
}

String LookUp(StringView text, bool mayForce);

String ApplyForcedTranslations(String text) {
    for (const auto& [pattern, replacement] : LanguageState::Get().forcedTranslations) {
        if (pattern->Find(text)) text = pattern->Replace(text, LookUp(replacement, /*mayForce=*/false));
    }
    return text;
}

// One lookup: the game's table, the framework's, then the soft-key labels. A position tag stays in front.
String LookUp(StringView text, bool mayForce) {
    const LanguageState& state = LanguageState::Get();
    const StringView prefix = scan::LeadingPositionTag(text);
    const StringView source = text.substr(prefix.size());
    const String* found = state.choice.texts.Find(source);
    if (!found && !Language::Japanese()) found = GetFrameworkTables().texts.Find(source);
    String result = WithConsoleWording(found ? *found : Language::TranslateSoftLabel(source));
    if (!found && mayForce && state.forceTranslateEnable) result = ApplyForcedTranslations(result);
    return Concat(prefix, result);
}

// The length of the closing tag that `text` ends with, or 0.
std::size_t TrailingCloserLength(StringView text) {
    const std::size_t open = text.ends_with(u'>') ? text.rfind(u"</") : scan::NOT_FOUND;
    if (open == scan::NOT_FOUND) return 0;
    const StringView name = text.substr(open + 2, text.size() - open - 3);
    return scan::ConsistsOf(name, [](char16_t c) { return c >= u'a' && c <= u'z'; }) ? text.size() - open : 0;
}

// Nothing when no table changes the text, with or without the closing tags at its end.
std::optional<String> LookUpWithoutClosers(StringView text) {
    for (StringView head = text;;) {
        const String result = LookUp(head, /*mayForce=*/true);
        if (result != head) return Concat(result, text.substr(head.size()));
        const std::size_t closer = TrailingCloserLength(head);
        if (closer == 0) return std::nullopt;
        head.remove_suffix(closer);
    }
}

String TranslateTabbedText(const String& text, bool cellByCell) {
    const String escaped = scan::ReplaceAll(text, u"\t", TAB_ESCAPE);
    for (const String& whole : {escaped, scan::ReplaceAll(escaped, u"\n", u"<br>")}) {
        if (const auto found = LookUpWithoutClosers(whole)) return scan::ReplaceAll(*found, TAB_ESCAPE, u"\t");
    }
    if (!cellByCell) return text;
    String joined;
    for (const String& cell : StringUtil::Split(text, u"\t")) {
        joined.append(LookUpWithoutClosers(cell).value_or(cell)).push_back(u'\t');
    }
    joined.pop_back();
    return joined;
}

String WithLowerCaseColors(StringView text) {
    return scan::RewriteTags(text, [](StringView inside) -> std::optional<String> {
        constexpr auto IS_CAPITAL_OR_DIGIT = [](char16_t c) { return scan::IsDigit(c) || (c >= u'A' && c <= u'Z'); };
        if (!inside.starts_with(u"co=") || !scan::ConsistsOf(inside.substr(3), IS_CAPITAL_OR_DIGIT))
            return std::nullopt;
        return Concat(u"<", scan::ToLower(inside), u">");
    });
}

String TranslateThroughTables(StringView source, bool tabCheck) {
    const LanguageState& state = LanguageState::Get();
    String text = WithYenSigns(source);
    if (state.forceTranslateEnable) {
        text = String(scan::Trim(text, StringView(&Language::DO_NOT_TRANSLATE, 1)));
    } else if (std::erase(text, Language::DO_NOT_TRANSLATE) > 0) {
        return text;
    }
    if (!state.translateEnable) return WithConsoleWording(text);

    if (scan::Contains(text, u'<')) text = WithLowerCaseColors(text);
    if (scan::Contains(text, u'\t')) return TranslateTabbedText(text, tabCheck);
    auto found = LookUpWithoutClosers(text);
    if (!found && scan::Contains(text, u'\n')) found = LookUpWithoutClosers(WithBreakTags(text));
    return found.value_or(std::move(text));
}

// The multi-language table has the last word on every text that the game's tables, or the pack, left alone.
String Translate(StringView text, bool tabCheck) {
    const LanguageChoice& choice = LanguageState::Get().choice;
    String result = TranslateThroughTables(text, tabCheck);
    if (result == text || (choice.pack && !choice.defines.contains(text))) {
        if (auto found = Language::TranslateBuiltInMultiLangText(text)) return WithConsoleWording(std::move(*found));
    }
    return result;
}

}  // namespace

String Language::TranslateText(StringView text, bool tabCheck) {
    if (text.empty()) return {};
    // The cache is keyed by the text alone, and the check matters only for this rare kind.
    if (!tabCheck && scan::Contains(text, u'\t')) return Translate(text, false);
    return TranslateCache::Get().Lookup(text, [text] { return Translate(text, true); });
}

String Language::LT(StringView text, StringView arg) {
    if (arg.empty()) return TranslateText(text);
    return TranslateCache::Get().Lookup(Concat(text, u'\0', arg),
                                        [&] { return StringUtil::Replace(TranslateText(text), arg); });
}

String Language::LT(StringView text, const std::exception& e) { return LT(text, FullTextOf(e)); }

String Language::TranslateSoftLabel(StringView label) {
    const LanguageState& state = LanguageState::Get();
    if (label.empty() || !state.translateEnable) return String(label);
    if (const String* own = state.choice.softLabels.Find(label)) return *own;
    if (Japanese()) return String(label);
    if (const auto found = state.choice.pack ? TranslateBuiltInMultiLangText(label) : std::nullopt) {
        return WithConsoleWording(*found);
    }
    const String* builtIn = GetFrameworkTables().softLabels.Find(label);
    return builtIn ? *builtIn : String(label);
}

bool Language::GetTranslateEnable() { return LanguageState::Get().translateEnable; }

void Language::SetTranslateEnable(bool enable) {
    if (LanguageState::Get().translateEnable.exchange(enable) != enable) TextLayout::ClearCache();
}

void Language::ClearCache() { TranslateCache::Get().Clear(); }

void Language::RemoveExpiredTranslateCache() { TranslateCache::Get().RemoveExpired(); }

}  // namespace morvo
