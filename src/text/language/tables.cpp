// Fills the game's two tables and the framework's multi-language table.

#include "core/log.h"
#include "text/language/builtin_tables.h"
#include "text/language/language_state.h"

namespace morvo {
namespace {

// Builds the translation tables from archives and a built-in table. LoadGameTables reads soft
// labels and texts from the game's archive and notes in the choice's defines which entries the
// pack has changed. MakeBuiltInMultiLangTable joins the built-in rows with a CSV pack for the
// current code. Setters build a new table, move it into the shared LanguageState and clear the
// cache, so that no text of the old table lingers there.
constexpr const char16_t* BUILT_IN_PACK_ARCHIVE = u"MorvoLibrary.resource.langpack.bytes";

Language::Rows ReadRows(const JarInflater& archive, const String& name, bool hasEscapedBreaks) {
    Language::Rows rows;
    const auto bytes = archive.GetData(name);
    if (!bytes || bytes->IsEmpty()) return rows;
    const String text = ReadTextFile(*bytes);
    for (StringView line : scan::Cut(text, u'\n')) {
        Array<String> row;
        for (StringView cell : scan::Cut(line, u'\t')) {
            // Escapes are replaced after the text has been cut into lines, so a break inside a
            // cell does not split its row.
            row.Add(hasEscapedBreaks ? scan::ReplaceAll(cell, u"\\n", u"\n") : String(cell));
        }
        rows.Add(std::move(row));
    }
    return rows;
}

void LoadGameTable(JarInflater& archive, const String& name, bool hasEscapedBreaks,
                   void (*setTable)(const Language::Rows&)) {
    const Language::Rows rows = ReadRows(archive, name, hasEscapedBreaks);
    // A missing or empty file leaves the current table as it is.
    if (rows.IsEmpty()) return;
    setTable(rows);

    LanguageChoice& choice = LanguageState::Get().choice;
    if (!choice.pack) return;
    // The same file is read again without the pack and compared row by row. If the second cell is
    // "Valider" with the pack and "OK" without it, the row's first cell goes into the defines.
    archive.SetUseLanguagePack(false);
    const Language::Rows original = ReadRows(archive, name, hasEscapedBreaks);
    archive.SetUseLanguagePack(true);
    for (int i = 0; i < std::min(rows.Size(), original.Size()); i++) {
        if (rows[i].HasIndex(1) && original[i].HasIndex(1) && rows[i][1] != original[i][1]) {
            choice.defines.insert(rows[i][0]);
        }
    }
}

// Ids are numbers, so the shorter comes first.
struct IdOrder {
    // "9" stands before "10", which plain text order would reverse. GetBuiltInLanguagePack walks
    // in this order, so of two ids with the same source text the higher one's translation remains.
    bool operator()(const String& a, const String& b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

std::map<String, String, IdOrder> ReadTextsById(const JarInflater& archive, const String& name) {
    std::map<String, String, IdOrder> texts;
    const String text = ReadTextFile(archive.GetData(name).value_or(Bytes()));
    for (StringView line : scan::Cut(text, u'\n')) {
        const StringView id = scan::Before(line, u',');
        // Only the first comma separates: 12,"Yes, please" gives the id 12 and the text Yes,
        // please. Lines without a comma are skipped.
        if (id.size() < line.size())
            texts[String(scan::Trim(id, u"\""))] = scan::Trim(line.substr(id.size() + 1), u"\"");
    }
    return texts;
}

TextMap<String> MakeMultiLangTexts(TextColumn column, const String& code) {
    TextMap<String> texts;
    if (column == TextColumn::Japanese) return texts;
    for (const MultiLangRow& row : BUILTIN_MULTI_LANG_TABLE) {
        // An empty cell falls back to the English one.
        const StringView own = row.cells[static_cast<int>(column)];
        texts[String(row.cells[0])] = own.empty() ? row.cells[static_cast<int>(TextColumn::English)] : own;
    }
    // Texts from the archive replace those of the built-in rows with the same source.
    for (const auto& [source, text] : Language::GetBuiltInLanguagePack(code, /*jp=*/true)) texts[source] = text;
    return texts;
}

}  // namespace

void LoadGameTables() {
    // Cleared before the archive is opened, so the marks of an earlier pack do not survive when
    // there is none.
    LanguageState::Get().choice.defines.clear();
    auto archive = OpenResourceArchive(u"xls.dat");
    if (!archive) return;
    LoadGameTable(*archive, u"softkey.txt", /*hasEscapedBreaks=*/false, Language::SetSoftLabelTable);
    LoadGameTable(*archive, u"text.txt", /*hasEscapedBreaks=*/true, Language::SetTextTable);
}

void Language::SetTextTable(const Rows& rows) {
    TranslationTable table;
    for (const auto& row : rows) {
        // Rows with fewer than two cells carry no translation and are passed over.
        if (row.Size() >= 2) table.AddWithVariants(row[0], row[1], /*yenSigns=*/!Japanese());
    }
    LanguageState::Get().choice.texts = std::move(table);
    ClearCache();
}

void Language::SetSoftLabelTable(const Rows& rows) {
    TranslationTable table;
    for (const auto& row : rows) {
        if (row.Size() >= 2) table.Add(WithYenSigns(row[0]), WithYenSigns(row[1]));
    }
    LanguageState::Get().choice.softLabels = std::move(table);
    ClearCache();
}

void Language::ClearTextTable() { SetTextTable({}); }

void Language::ClearSoftLabelTable() { SetSoftLabelTable({}); }

void Language::RegistTranslateTable(std::function<void()> method) {
    LanguageState::Get().translateTableMethod = std::move(method);
}

void Language::LoadTranslateTable() {
    // A registered method takes the place of the default loading. Its exceptions reach the caller,
    // while those of LoadGameTables are logged and end here.
    if (const auto& method = LanguageState::Get().translateTableMethod) return method();
    try {
        LoadGameTables();
    } catch (const std::exception& e) {
        Faults::Note(e);
        Log::Info(e);
    }
}

void Language::MakeBuiltInMultiLangTable() {
    LanguageState& state = LanguageState::Get();
    const String code = GetLanguageCode();
    const TextColumn column = FindTextColumn(code).value_or(Japanese() ? TextColumn::Japanese : TextColumn::English);
    TextMap<String> texts = MakeMultiLangTexts(column, code);
    state.consoleTexts = ReadConsoleWording(column);
    state.multiLangTexts = std::move(texts);
    // Remembers which code the table was made for; SwitchTo compares it to decide whether to build
    // again.
    state.multiLangCode = code;
    ClearCache();
}

std::optional<String> Language::TranslateBuiltInMultiLangText(StringView text) {
    const TextMap<String>& texts = LanguageState::Get().multiLangTexts;
    auto found = texts.find(text);
    // A text with line feeds that is not found as it stands is tried once more with break tags in
    // their place.
    if (found == texts.end() && scan::Contains(text, u'\n')) found = texts.find(WithBreakTags(text));
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

std::map<String, String> Language::GetBuiltInLanguagePack(const String& code, bool jp) {
    std::map<String, String> pack;
    const auto stream = JarInflater::GetResourceAsStream(BUILT_IN_PACK_ARCHIVE);
    if (!stream) return pack;
    const JarInflater archive(*stream);

    const String lower = scan::ToLower(code);
    String file = Concat(lower == u"zh" ? u"zh-tw" : lower, u".csv");
    // Without a file for the full code the language alone is tried: "fr-ca.csv" gives way to
    // "fr.csv".
    if (!archive.Exist(file)) file = Concat(scan::Before(lower, u'-'), u".csv");
    const auto translations = ReadTextsById(archive, file);
    for (const auto& [id, source] : ReadTextsById(archive, jp ? u"ja.csv" : u"en.csv")) {
        const auto translation = translations.find(id);
        // The two files are joined by id: with 12,はい in the source and 12,Oui in the translation,
        // はい leads to Oui. Empty translations are left out, so the caller keeps what it had.
        if (translation != translations.end() && !translation->second.empty()) pack[source] = translation->second;
    }
    return pack;
}

}  // namespace morvo
