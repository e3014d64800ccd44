// StreamUtil's translation of the texts inside saves.

#include <algorithm>
#include <map>
#include <set>

#include "core/app_service.h"
#include "core/config.h"
#include "core/io/utf8_bytes.h"
#include "core/log.h"
#include "core/text/string_util.h"
#include "host/files.h"
#include "host/host.h"
#include "storage/storage.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

// The limit is inclusive: a text of length 127 can still have a key, one of 128 cannot.
constexpr int MAX_TEXT_LENGTH = 127;
constexpr const char16_t* TABLE_FILE = u"translate_table.txt";

// The map finds a translation, the array keeps the order that the map's sorting would lose, and
// the set tells whether a text is already a translation.
struct TranslationTable {
    std::map<String, String> translations;
    Array<String> sources;  // in the order of the file
    std::set<String> targets;

    void Set(const String& source, const String& target) {
        // A source that occurs twice takes the later translation but keeps its first place, so
        // ToText writes it once.
        if (translations.insert_or_assign(source, target).second) sources.Add(source);
        targets.insert(target);
    }

    String ToText() const {
        String text;
        for (const String& source : sources) {
            text += Concat(text.empty() ? u"" : u"\n", source, u"\t", translations.at(source));
        }
        return text;
    }
};

// An absent table means that none was loaded yet; one that is present but empty was loaded and
// translates nothing.
std::optional<TranslationTable>& Table() {
    static std::optional<TranslationTable> table;
    return table;
}

TranslationTable LoadTable() {
    TranslationTable table;
    // A failed load also yields an empty table, which counts as loaded, so it is not tried again
    // for each text.
    try {
        const Bytes file = Storage::Read(Storage::MEDIA_RESOURCE, false, TABLE_FILE).value_or(Bytes{});
        for (const String& line : StringUtil::Split(FromUtf8Bytes(file), u"\n", false, false, false)) {
            const Array<String> fields = StringUtil::Split(line, u"\t", false, false, false);
            // Lines with fewer than two fields are skipped, and fields after the second are
            // ignored.
            if (fields.Size() >= 2) table.Set(fields[0], fields[1]);
        }
    } catch (const std::exception&) {
        return {};  // texts then stay as they were stored
    }
    return table;
}

// The text as one line of the table; nothing for numbers, addresses, receipts and long texts, which are no prose.
std::optional<String> KeyOf(StringView text) {
    // This holds for an empty text too, which therefore has no key. A sign or a point is no digit,
    // so "-5" does have one.
    const bool isNumber = std::ranges::all_of(text, [](char16_t c) { return c >= u'0' && c <= u'9'; });
    if (isNumber || Length(text) > MAX_TEXT_LENGTH) return std::nullopt;
    if (text.starts_with(u"http://") || text.starts_with(u"https://") || text.starts_with(u"GPA.")) return std::nullopt;
    // Windows line ends are reduced first, so both kinds give the same key. Line breaks and tabs
    // are then spelled out with a backslash, because the table uses the characters themselves to
    // separate lines and fields.
    String key = StringUtil::Replace(text, u"\r\n", u"\n");
    key = StringUtil::Replace(key, u"\n", u"\\n");
    key = StringUtil::Replace(key, u"\t", u"\\t");
    return StringUtil::Replace(key, u"\b", u"");
}

}  // namespace

String StreamUtil::ReadTranslate(const String& text) {
    if (!TranslateEnable) return text;
    // The lines below use the table at once, so they depend on the load being finished when this
    // call returns.
    if (!Table()) AppService::Get().RunOnUiThread([] { Table() = LoadTable(); });
    const auto key = KeyOf(text);
    if (!key || !Table()->translations.contains(*key)) return text;
    // Undoes the spelling of KeyOf; a line end comes back as "\n" alone.
    return StringUtil::Replace(StringUtil::Replace(Table()->translations[*key], u"\\n", u"\n"), u"\\t", u"\t");
}

void StreamUtil::WriteTranslate(StringView text) {
    if (!Config::ENGINE_EDITOR || !TranslateEnable) return;
    TranslationTable& table = Table() ? *Table() : Table().emplace();
    const auto key = KeyOf(text);
    // A text that is itself a translation is not recorded, or a save that was read in translation
    // and written again would add its translations as new sources.
    if (!key || table.translations.contains(*key) || table.targets.contains(*key)) return;
    Log::Info(Concat(Length(text), u":", *key));
    // A new text starts as its own translation, so looking it up changes nothing until another
    // target is set for it.
    table.Set(*key, *key);
    host::Files& files = host::Get().GetFiles();
    files.Write(Concat(files.GetDataPath(), u"/Resources/Data/", Config::ROOT_FOLDER, TABLE_FILE),
                ToUtf8Bytes(table.ToText()));
}

}  // namespace morvo
