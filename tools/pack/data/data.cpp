/*
 * Packs the project's content into the assets that the game loads, and runs the rules over the
 * same content. CompileData builds each table as text in both languages, lets EnglishTexts add its
 * share, and only then makes the archives. CheckRules loads the content afresh and adds no assets;
 * what it finds goes to the project's problems.
 */
#include "pack/data/data.h"

#include "core/io/output_stream.h"
#include "pack/data/english.h"
#include "pack/rules/rules.h"
#include "storage/stream_util.h"

namespace quendrast::pack {
namespace {

// These paths start at the project's root and have no closing slash, so the code below cuts size()
// + 1 characters to get a name within the folder.
const std::string LOOSE_ASSETS = "content/assets";
const std::string APP_LIST = "content/online/applist.csv";
const std::string LANGUAGE_PACKS = "content/languages";

// A file without an id column does not state its ids, so its records are sorted by id; otherwise
// they keep the table's order. The pointers lead into `table`, which has to outlive them.
std::vector<const Record*> InFileOrder(const Table& table) {
    std::vector<const Record*> records;
    for (const Record& record : table.records) records.push_back(&record);
    const std::vector<Column>& columns = table.schema->columns;
    if (std::ranges::count(columns, "id", &Column::form) == 0) std::ranges::sort(records, {}, &Record::id);
    return records;
}

std::string FileText(const Table& table, Tongue tongue) {
    const std::vector<const Record*> records = InFileOrder(table);
    const std::vector<Column>& columns = table.schema->columns;
    std::string text;
    for (const Record* record : records) {
        if (record != records.front()) text += table.schema->separator;
        for (const Column& column : columns) {
            // The tab is written even where a record lacks the cell, so later columns keep their
            // place.
            if (&column != &columns.front()) text += '\t';
            if (record->cells.contains(column.name)) text += record->cells.at(column.name).In(tongue);
        }
    }
    return text;
}

// The list of the maker's applications, with the earliest date, so that any list from the server replaces it.
Bytes MakeAppList(const Project& project) {
    ByteArrayOutputStream os;
    StreamUtil::WriteInt(os, 1);
    StreamUtil::WriteString(os, FromUtf8(project.ReadText(APP_LIST)));
    return os.ToByteArray();
}

}  // namespace

void CompileData(Project& project) {
    const Database database(project);
    FileSet tables;
    TranslationTemplates templates;
    for (const auto& [name, table] : database.GetTables()) {
        tables[table.schema->file] = ToBytes(FileText(table, Tongue::Japanese));
        tables[ENGLISH_FOLDER + table.schema->file] = ToBytes(FileText(table, Tongue::English));
        // Uses the same order as FileText, so the templates list records as the file does.
        templates.AddTable(*table.schema, InFileOrder(table));
    }
    // Has to run before the next two calls, since it adds to both the tables and the templates
    // that they write out.
    EnglishTexts(project).AddTo(tables, templates);
    templates.AddTo(project);
    project.AddAsset("xls.dat", MakeArchive(tables));

    FileSet maps;
    for (const MapLayout& map : ReadMapLayouts(project, database)) maps[map.entry] = ToBytes(map.ToText());
    project.AddAsset("map.dat", MakeArchive(maps));
    if (std::filesystem::exists(project.GetRoot() / APP_LIST)) project.AddAsset("applist.txt", MakeAppList(project));

    // The framework's own language packs. English needs none, but the archive must be there.
    project.AddAsset("MorvoLibrary.resource.langpack.bytes", MakeArchive({}));
    FileSet languages;
    for (const char* extension : {".csv", ".inf"}) {
        for (const std::string& file : project.ListFiles(LANGUAGE_PACKS, extension))
            languages[file.substr(LANGUAGE_PACKS.size() + 1)] = ToBytes(project.ReadText(file));
    }
    project.AddAsset("language.dat", MakeArchive(languages));
    for (const std::string& file : project.ListFiles(LOOSE_ASSETS, ".txt")) {
        project.AddAsset(file.substr(LOOSE_ASSETS.size() + 1), ToBytes(project.ReadText(file)));
    }
}

void CheckRules(Project& project) {
    const EnglishTexts english(project);
    english.FindMissing(project);
    const Database database(project);
    const GameData game{database, ReadMapLayouts(project, database), english.ListShown()};
    // Stops on any error noted so far, even one from before this call, so the rules do not judge
    // content that is already known to be wrong.
    if (!project.problems.GetErrors().empty()) return;
    for (const Rule rule : RULES) project.problems.Guard([&] { rule(game, project.problems); });
}

}  // namespace quendrast::pack
