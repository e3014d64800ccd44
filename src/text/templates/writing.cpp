// Writes the pack that a translator starts from.

#include "core/config.h"
#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/jstring.h"
#include "core/text/string_util.h"
#include "graphics/device.h"
#include "host/host.h"
#include "host/preferences.h"
#include "storage/storage.h"
#include "text/language/builtin_tables.h"
#include "text/language/language_state.h"

namespace morvo {
namespace {

// Becomes part of the header value itself, where a translator reads it beside the number.
constexpr StringView KEEP = u" - Do not change";

// Titles for the @title row; a code that is not listed keeps the title of the template's own
// language.
constexpr std::pair<StringView, StringView> EMULATED_TITLES[] = {
    {u"zh-CN", u"简体字"},       {u"zh-TW", u"繁體字"},   {u"ko-KR", u"한국어"},     {u"th-TH", u"ไทย"},
    {u"fr-FR", u"フランス語"},   {u"de-DE", u"ドイツ語"}, {u"it-IT", u"イタリア語"}, {u"es-ES", u"スペイント語"},
    {u"pt-BR", u"ポルトガル語"}, {u"ru-RU", u"ロシア語"}, {u"tr-TR", u"トルコ語"},   {u"hi-IN", u"インディ語"}};

// The language that the editor pretends the device has, or the empty text.
String ReadEmulatedCode() {
    // Outside the editor the code is empty, which every user of it takes as no emulation.
    if (!Config::ENGINE_EDITOR) return {};
    return OnUiThread([] { return host::Get().GetPreferences().GetString(u"LANGUAGE_EMULATION").value_or(u""); });
}

// The program has these in every language itself.
bool IsMultiLangText(StringView text) {
    // A source comes from a single line of the positions, where a break can only stand as a
    // backslash and an n, so each cell is tried in that spelling as well.
    return std::ranges::any_of(BUILTIN_MULTI_LANG_TABLE, [&](const MultiLangRow& row) {
        return text == row.cells[0] || text == scan::ReplaceAll(row.cells[0], u"\n", u"\\n");
    });
}

// Strips repeated tags from both ends, so "<po=1><po=2>Start</po></po>" gives "Start"; tags inside
// the text stay.
StringView WithoutPositionTags(StringView text) {
    constexpr StringView CLOSER = u"</po>";
    while (!scan::LeadingPositionTag(text).empty()) text = scan::AfterPositionTag(text);
    while (text.ends_with(CLOSER)) text.remove_suffix(CLOSER.size());
    return text;
}

// Inside a quoted CSV field a quote is written twice: say "no" becomes say ""no"".
String DoubleQuotes(StringView text) { return scan::ReplaceAll(text, u"\"", u"\"\""); }

// Turns the lines of positions into the rows of a pack. Write must see the lines in file order, as
// recordIsWhole_ carries over from a numbered line to those that continue it, and NameFile must
// follow Write, as the name may depend on drewOnPack_.
class TemplateWriter {
public:
    explicit TemplateWriter(bool japanese)
        : japanese_(japanese), loaded_(Config::DEBUG ? Language::GetLanguagePackRecords() : LangPackRecords()) {
        // An English template with no pack loaded takes the built-in texts of the current
        // language; otherwise an emulated language supplies them. In the remaining case builtIn_
        // stays empty and sources are written as they are.
        if (loaded_.IsEmpty() && !japanese) {
            builtIn_ = Language::GetBuiltInLanguagePack(Language::GetLanguageCode(), false);
        } else if (!emulatedCode_.empty()) {
            builtIn_ = Language::GetBuiltInLanguagePack(emulatedCode_, japanese);
        }
    }

    String Write(StringView positions, int version) {
        String text = WriteHeader(version);
        for (StringView line : scan::Cut(positions, u'\n')) {
            const auto fields = scan::Cut(line, u',');
            // The source is the last field and may hold commas, so it runs from the fourth field
            // to the line's end: "12,Title,3,Ready, go" gives "Ready, go". The third field is not
            // used, and a line with fewer than four is dropped.
            if (fields.size() >= 4) text += WriteLine(fields[0], fields[1], {fields[3].data(), line.end()});
        }
        return text;
    }

    String NameFile(const std::optional<String>& footer) const {
        const std::optional<String> suffix = footer ? footer : ChooseSuffix();
        String name = Config::OUTPUT_CSV_NAME;
        // A suffix may bring its own underscore: "sc" and "_sc" give the same name.
        if (suffix && !suffix->empty()) name += suffix->starts_with(u'_') ? *suffix : u"_" + *suffix;
        // The extension is added after this step, which would take its dot away.
        std::erase_if(name, [](char16_t c) { return !scan::IsAlphanumeric(c) && c != u'_'; });
        return name + u".csv";
    }

private:
    std::pair<String, String> GetTitleAndCode() const {
        // A loaded pack's own title and code win over an emulated language.
        if (!loaded_.IsEmpty()) return {Language::GetLanguagePackTitle(), Language::GetLanguageCode()};
        String title = japanese_ ? u"日本語" : u"English";
        for (const auto& [code, name] : EMULATED_TITLES) {
            if (scan::EqualsIgnoreCase(code, emulatedCode_)) title = name;
        }
        return {title, !emulatedCode_.empty() ? emulatedCode_ : japanese_ ? u"ja-JP" : u"en-US"};
    }

    String WriteHeader(int version) const {
        const auto [title, code] = GetTitleAndCode();
        // Version 105 is written as "1.05", the remainder padded to two digits so that it isn't
        // read as 1.5.
        const std::pair<StringView, String> rows[] = {
            {u"@title", title},
            {u"@language", code},
            {u"@scale", u"auto"},
            {u"@appli", Concat(Config::PID, KEEP)},
            {u"@version", Concat(version / 100, u'.', StringUtil::FormatString(version % 100, 2, u'0'), KEEP)},
            {u"@author", u"morvoline"}};
        String header;
        // Breaks stand only between the rows. None follows the last, as each record row begins
        // with its own.
        for (const auto& [key, value] : rows)
            header += Concat(header.empty() ? u"" : u"\n", u'"', key, u"\",\"", value, u'"');
        return header;
    }

    // A line without a number goes on with the record above.
    String WriteLine(StringView number, StringView file, StringView source) {
        // A continuing line is skipped when its record was already written whole from the pack; a
        // numbered one when the program has its text built in.
        if (number.empty() ? recordIsWhole_ : IsMultiLangText(source)) return {};
        const int id = number.empty() ? 0 : JInteger::ParseInt(number);
        // A continuing line gets this far only while the flag is false, and leaves it false.
        recordIsWhole_ = !number.empty() && loaded_.HasIndex(id) && loaded_[id] && !loaded_[id]->To.IsEmpty();
        if (recordIsWhole_) return WriteFromPack(*loaded_[id]);

        String text(source);
        if (file == LANGPACK_FRAMEWORK_FILE) {
            // extract takes the entry out of the map, so a second line with the same source is
            // written untranslated.
            if (auto known = builtIn_.extract(text)) text = known.mapped();
        }
        // The lookup above compares the source with its tags on, so they come off only here. A
        // text of nothing but tags yields no row.
        text = DoubleQuotes(WithoutPositionTags(text));
        if (text.empty()) return {};
        // A continuing row leaves the number's column empty.
        return number.empty() ? Concat(u"\n,\"", text, u'"') : WriteRecordRows(id, {text});
    }

    String WriteFromPack(const LangPackRecord& record) {
        // Lets ChooseSuffix put the pack's language in the file name, which it does only once a
        // record has come from the pack.
        drewOnPack_ = true;
        Array<String> texts;
        for (const String& text : record.To) texts.Add(DoubleQuotes(text));
        return WriteRecordRows(record.Id, texts);
    }

    std::optional<String> ChooseSuffix() const {
        // Both Chinese codes would shorten to "zh" by the general rule below, under which "fr-FR"
        // becomes "fr"; hence the two cases ahead of it.
        if (scan::EqualsIgnoreCase(emulatedCode_, u"zh-CN")) return u"sc";
        if (scan::EqualsIgnoreCase(emulatedCode_, u"zh-TW")) return u"tc";
        if (!emulatedCode_.empty()) return scan::ToLower(scan::Before(emulatedCode_, u'-'));
        if (japanese_) return u"_ja";
        const String code = Language::GetLanguageCode();
        if (!drewOnPack_ || scan::EqualsIgnoreCase(code, u"en-US")) return std::nullopt;
        // NameFile drops hyphens, so "pt-BR" is turned into "pt_BR" first rather than ending as
        // "ptBR".
        return scan::ReplaceAll(code, u"-", u"_");
    }

    bool japanese_;
    LangPackRecords loaded_;  // a developer's template carries on with the pack in force
    String emulatedCode_ = ReadEmulatedCode();
    std::map<String, String> builtIn_;  // each translation is used once
    bool recordIsWhole_ = false;
    bool drewOnPack_ = false;
};

}  // namespace

Array<std::pair<String, String>> Language::Template::GetFiles() const {
    // `file` must be set by now: "pack_ja.csv" with a copy text gives "pack_ja(org).csv" and
    // "pack_ja(cpy).csv".
    if (!copyText) return {{file, text}};
    const String stem = file.substr(0, file.rfind(u'.'));
    return {{stem + u"(org).csv", text}, {stem + u"(cpy).csv", *copyText}};
}

Language::Template Language::MakeLangPackTemplate(bool japanese, int version, bool separate) {
    const String source = japanese ? u"language_pack_template_ja.txt" : u"language_pack_template_en.txt";
    const std::optional<String> positions = ReadResourceText(source);
    if (!positions) throw IOException(Concat(source, u" is missing."));

    TemplateWriter writer(japanese);
    Template made{.text = writer.Write(*positions, version)};
    // Stores the long form before it is shortened, so text.txt is the same whether or not the next
    // step succeeds.
    Storage::Write(Storage::MEDIA_DATAFOLDER, true, u"text.txt", StringEx::GetBytes(made.text));

    std::optional<String> footer;
    try {
        // Two files are made only for a Japanese template with no pack loaded.
        const bool split = separate && japanese && GetLanguagePackRecords().IsEmpty();
        // The result is built apart from made.text, so an exception here leaves the long text
        // whole and `footer` unset, and NameFile then chooses the suffix itself.
        OptimizedPack optimized = OptimizeLanguagePack(made.text, *positions, split);
        made.text = std::move(optimized.text);
        if (!optimized.copyText.empty()) made.copyText = std::move(optimized.copyText);
        footer = std::move(optimized.fileFooter);
    } catch (const std::exception&) {
        if (Config::DEBUG) throw;  // the long form serves as well
    }
    made.file = writer.NameFile(footer);
    if (Config::PRINT) Log::Info(Concat(u"OUTPUT_NAME    file[", made.file, u"]"));
    return made;
}

}  // namespace morvo
