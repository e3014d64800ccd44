/*
 * Gathers pairs of Japanese and English text with the places where they stand, and turns them into
 * three assets: a list of file formats and one numbered template for each language. The
 * constructor, AddTable and AddDictionary feed AddText, which merges equal pairs of one file, and
 * AddTo renders what has been gathered by then. A text's number is its rank of first arrival, so
 * the order of the calls decides the numbers. Both templates walk the same list, which keeps their
 * numbers alike.
 */
#include "pack/data/templates.h"

#include "core/text/string_util.h"
#include "text/language/builtin_tables.h"
#include "text/language/pack_format.h"

namespace quendrast::pack {
namespace {

std::string OnOneLine(StringView text) { return ToUtf8(StringUtil::Replace(String(text), u"\n", u"<br>")); }

std::string StemOf(const std::string& file) { return std::filesystem::path(file).stem(); }

}  // namespace

TranslationTemplates::TranslationTemplates() {
    int line = 0;
    for (const auto& table : {BUILTIN_TRANSLATE_TABLE, BUILTIN_SOFTLABEL_TABLE}) {
        for (const BuiltInRow& row : table)
            AddText(ToUtf8(LANGPACK_FRAMEWORK_FILE), line++, 0, {OnOneLine(row.japanese), OnOneLine(row.english)});
    }
}

void TranslationTemplates::AddTable(const TableSchema& schema, const std::vector<const Record*>& records) {
    AddFormat(StemOf(schema.file), schema.separator);
    for (int line = 0; line < std::ssize(records); line++) {
        int segment = 0;
        for (const Column& column : schema.columns) {
            const auto found = records[line]->cells.find(column.name);
            const Cell cell = found == records[line]->cells.end() ? Cell() : found->second;
            if (cell.japanese != cell.english) AddText(StemOf(schema.file), line, segment, cell);
            // Tabs split a cell into segments, so the next column starts further on: English with
            // two tabs at segment 2 fills 2 to 4, and the next column begins at 5. Cells that were
            // not added count as well.
            segment += 1 + std::ranges::count(cell.english, '\t');
        }
    }
}

void TranslationTemplates::AddDictionary(const std::string& file, const std::map<std::string, std::string>& english) {
    AddFormat(StemOf(file), '\n');
    int line = 0;
    for (const auto& [japanese, text] : english) AddText(StemOf(file), line++, 1, {japanese, text});
}

void TranslationTemplates::AddFormat(const std::string& file, char lineSeparator) {
    // The unary plus turns the character into a number, so a newline is written as 10.
    formats_ += (formats_.empty() ? "" : "\n") + file + "," + std::to_string(+lineSeparator) + ",9";
}

void TranslationTemplates::AddText(const std::string& file, int line, int segment, const Cell& cell) {
    // The size is taken before the push below, so it is the index of the new entry. A known pair
    // keeps its old index and only gains a position, as in 3-1&7-1.
    const auto [entry, isNew] = known_.emplace(std::tuple(file, cell.japanese, cell.english), texts_.size());
    if (isNew) texts_.push_back({file, "", cell});
    texts_[entry->second].positions += (isNew ? "" : "&") + std::to_string(line) + "-" + std::to_string(segment);
}

// A cell of several segments, such as the pages of a talk, goes on in lines without a number.
std::string TranslationTemplates::ToTemplate(Tongue tongue) const {
    std::string lines;
    int number = 0;
    for (const Text& text : texts_) {
        lines += (lines.empty() ? "" : "\n") + std::to_string(++number) + "," + text.file + "," + text.positions + ",";
        for (const char c : text.cell.In(tongue)) lines += c == '\t' ? "\n,,," : std::string(1, c);
    }
    return lines;
}

void TranslationTemplates::AddTo(Project& project) const {
    project.AddAsset("language_pack_format.txt", ToBytes(formats_));
    project.AddAsset("language_pack_template_ja.txt", ToBytes(ToTemplate(Tongue::Japanese)));
    project.AddAsset("language_pack_template_en.txt", ToBytes(ToTemplate(Tongue::English)));
}

}  // namespace quendrast::pack
