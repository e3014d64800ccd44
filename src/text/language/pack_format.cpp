/*
 * Reads and writes the comma-separated texts that packs and templates are made of. CutRows turns a
 * text into key and value views, which stay valid just as long as that text. A key of "#" and a
 * number starts a record, an empty key continues the one before, and other keys belong to the
 * header. ReadTemplate must run before ReadLangPack, which fills translations into the template's
 * records; ReadLangPackRecords builds records from a pack alone.
 */
#include "text/language/pack_format.h"

#include <algorithm>

#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "text/language.h"
#include "text/language/language_state.h"

namespace morvo {
namespace {

// The table grows in whole steps: id 600 needs 600 / 512 + 1 = 2 of them, or 1024 places.
constexpr int RECORD_TABLE_STEP = 512;
// Record numbers size a table, and packs come from outside.
constexpr int MAX_RECORD_NUMBER = 1'000'000;
constexpr int MIN_SCALE = 25;
constexpr int MAX_SCALE = 400;
constexpr StringView POSITION_CLOSER = u"</po>";

struct Row {
    StringView key;
    StringView value;
};

// The length check keeps a lone quote from passing as both the opening and the closing one.
bool IsQuoted(StringView cell) { return cell.size() >= 2 && cell.starts_with(u'"') && cell.ends_with(u'"'); }

StringView Unquote(StringView cell) { return IsQuoted(cell) ? cell.substr(1, cell.size() - 2) : cell; }

// Blanks around a quoted cell are dropped, but an unquoted cell keeps its own.
StringView UnquotePadded(StringView cell) { return IsQuoted(scan::Trim(cell)) ? Unquote(scan::Trim(cell)) : cell; }

std::optional<Row> CutRow(StringView line, StringView (*unquote)(StringView)) {
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    // Cuts at the first comma only, so a value may hold commas: "#00012","Yes, sir" gives the key
    // #00012 and the value Yes, sir.
    const std::size_t comma = line.find(u',');
    if (comma == scan::NOT_FOUND) return std::nullopt;
    return Row{unquote(line.substr(0, comma)), unquote(line.substr(comma + 1))};
}

std::vector<Row> CutRows(StringView text) {
    std::vector<Row> rows;
    for (StringView line : scan::Cut(text, u'\n')) {
        if (const auto row = CutRow(line, Unquote)) rows.push_back(*row);
    }
    return rows;
}

// A "#" without a readable number gives nothing, and the row is then treated as one with an
// ordinary key.
std::optional<int> RecordNumberOf(const Row& row) {
    return row.key.starts_with(u'#') ? scan::ToDecimal(row.key.substr(1)) : std::nullopt;
}

// The limit itself is already out of range.
void RequireRecordNumber(int number, int limit) {
    if (number < 0 || number >= limit) throw FormatException(Concat(u"There is no text #", number, u"."));
}

Ref<LangPackRecord> MakeRecord(int id) {
    RequireRecordNumber(id, MAX_RECORD_NUMBER);
    auto record = MakeRef<LangPackRecord>();
    record->Id = id;
    return record;
}

// Drops blanks and other stray characters but keeps the case, which the LanguagePack constructor
// settles later.
String ToLanguageCode(StringView value) {
    String code(value);
    std::erase_if(code, [](char16_t c) { return !scan::IsLetter(c) && c != u'-'; });
    return code;
}

int ToScale(StringView value) {
    value = scan::Trim(value);
    if (value.ends_with(u'%')) value.remove_suffix(1);
    if (scan::EqualsIgnoreCase(value, u"auto")) return LangPackHeader::AUTO_SCALE;
    const int scale = scan::ToDecimal(value).value_or(100);
    // "80%" gives 80, "10" is raised to 25 and "900" lowered to 400. Unreadable text counts as
    // 100.
    return scale > 0 ? std::clamp(scale, MIN_SCALE, MAX_SCALE) : scale;
}

void ReadHeaderRow(const Row& row, LangPackHeader& header) {
    if (row.key == u"@title") header.title = row.value;
    if (row.key == u"@language") header.code = ToLanguageCode(row.value);
    if (row.key == u"@scale") header.scale = ToScale(row.value);
    if (row.key == u"@author") header.author = row.value;
}

// A translation is aligned as its source is, whether or not the translator copied the tags.
String ToTranslation(StringView value, const LangPackRecord& record) {
    const StringView source = record.From[0];
    // Every copy of the tag is taken off the translation before one is put back, so it is not
    // doubled. The check for an empty tag matters: each text starts with the empty one, and the
    // loop would not end.
    const StringView tag = scan::LeadingPositionTag(source);
    while (!tag.empty() && value.starts_with(tag)) value.remove_prefix(tag.size());
    String text = Concat(tag, value);
    if (source.ends_with(POSITION_CLOSER) && !text.ends_with(POSITION_CLOSER)) text += POSITION_CLOSER;
    // A quote inside a cell is written twice in the pack.
    return scan::ReplaceAll(text, u"\"\"", u"\"");
}

void ReadPositions(StringView positions, LangPackRecord& record) {
    for (StringView position : scan::Cut(positions, u'&')) {
        const auto numbers = scan::Cut(position, u'-');
        if (numbers.size() < 2) throw FormatException(Concat(u"Text #", record.Id, u" has no position."));
        const int line = JInteger::ParseInt(numbers[0]);
        record.AddPosition(line, JInteger::ParseInt(numbers[1]));
    }
}

// Takes the first run of digits and dots, so "Ver 1.20b" gives "1.20".
std::optional<String> FindVersionNumber(StringView value) {
    constexpr StringView VERSION_UNITS = u"0123456789.";
    const std::size_t begin = value.find_first_of(VERSION_UNITS);
    if (begin == scan::NOT_FOUND) return std::nullopt;
    value.remove_prefix(begin);
    return String(value.substr(0, value.find_first_not_of(VERSION_UNITS)));
}

}  // namespace

String ReadTextFile(const Bytes& bytes) {
    String text = StringUtil::GetString(bytes);
    std::erase(text, u'\r');
    return text;
}

LangPackFormats ReadLangPackFormats(StringView text) {
    LangPackFormats formats;
    for (StringView line : scan::Cut(text, u'\n')) {
        const auto fields = scan::Cut(line, u',');
        if (fields.size() < 3) throw FormatException(u"language_pack_format.txt の解析に失敗");
        // The lower-case key matches the File of a record, and the entry keeps the name as
        // written. Separators are given as character codes: 9 is a tab.
        formats[scan::ToLower(fields[0])] = {String(fields[0]), static_cast<char16_t>(JInteger::ParseInt(fields[1])),
                                             static_cast<char16_t>(JInteger::ParseInt(fields[2]))};
    }
    return formats;
}

LangPackTemplate ReadTemplate(StringView text) {
    LangPackTemplate result;
    Ref<LangPackRecord> current;
    for (StringView line : scan::Cut(text, u'\n')) {
        const auto fields = scan::Cut(line, u',');
        // Lines with fewer than four fields are skipped. One with a blank id adds a further source
        // cell to the record above it.
        if (fields.size() < 4) continue;
        if (const StringView id = scan::Trim(fields[0]); !id.empty()) {
            current = MakeRecord(JInteger::ParseInt(id));
            current->File = scan::ToLower(fields[1]);
            ReadPositions(fields[2], *current);
            if (!result.records.HasIndex(current->Id)) {
                result.records.Resize((current->Id / RECORD_TABLE_STEP + 1) * RECORD_TABLE_STEP);
            }
            // Both tables hold the same record, so what ReadLangPack stores by number shows up in
            // the list by file.
            result.records[current->Id] = current;
            result.files[current->File].Add(current);
        }
        // The text runs to the end of the line, commas included.
        if (current) current->From.Add(String(fields[3].data(), line.data() + line.size()));
    }
    return result;
}

void ReadLangPack(StringView text, LangPackHeader& header, LangPackRecords& records) {
    Ref<LangPackRecord> current;
    for (const Row& row : CutRows(text)) {
        if (const auto number = RecordNumberOf(row)) {
            // The limit is the size of the template's table, so a pack cannot make it grow.
            RequireRecordNumber(*number, records.Size());
            // Null for a number that the template leaves free; the row and its continuations are
            // then ignored.
            current = records[*number];
            // Assigning drops the texts of an earlier file, and continuation rows then add to the
            // new list.
            if (current) current->To = {ToTranslation(row.value, *current)};
        } else if (!row.key.empty()) {
            ReadHeaderRow(row, header);
        } else if (current) {
            current->To.Add(ToTranslation(row.value, *current));
        }
    }
}

LangPackRecords ReadLangPackRecords(StringView text) {
    LangPackRecords records;
    Ref<LangPackRecord> current;
    for (const Row& row : CutRows(text)) {
        if (const auto number = RecordNumberOf(row)) {
            // A repeated number goes on with its record and adds to its texts. MakeRecord rejects
            // negative and oversized numbers before the table is resized.
            current = records.HasIndex(*number) && records[*number] ? records[*number] : MakeRecord(*number);
            records.Resize(std::max(records.Size(), *number + 1));
            records[*number] = current;
        } else if (!row.key.empty()) {
            continue;
        }
        // Stored as written: without a template there is no source to align with, and doubled
        // quotes stay doubled.
        if (current) current->To.Add(String(row.value));
    }
    return records;
}

String RecordKey(int id) { return u"#" + StringUtil::FormatString(id, 5, u'0'); }

// Each row starts with a line break, and only the first carries the key. Texts "A" and "B" of
// record 42 become "#00042","A" and then ,"B". Quotes within a text are not doubled here.
String WriteRecordRows(int id, const Array<String>& texts) {
    String rows;
    for (const String& text : texts)
        rows += Concat(u'\n', rows.empty() ? Concat(u'"', RecordKey(id), u'"') : u"", u",\"", text, u'"');
    return rows;
}

Language::LanguagePackInfo Language::GetLanguagePackInfo(const std::optional<Bytes>& data) {
    LanguagePackInfo info;
    if (!data) return info;
    const String text = ReadTextFile(*data);
    for (StringView line : scan::Cut(text, u'\n')) {
        const auto row = CutRow(line, UnquotePadded);
        const String key = row ? scan::ToLower(scan::Trim(row->key)) : String();
        // The header ends at the first row whose key lacks the "@", and a line without a comma
        // counts as such a row. Header rows further down are not read.
        if (!key.starts_with(u'@')) break;
        if (key == u"@title") info.Title = row->value;
        if (key == u"@language") info.Code = ToLanguageCode(row->value);
        if (key == u"@scale") info.Scale = row->value;
        if (key == u"@appli") info.Appli = row->value;
        if (const auto version = FindVersionNumber(row->value); version && key == u"@version") info.Version = version;
    }
    // A title known for the code takes precedence over the one in the pack.
    if (const auto title = GetTitle(info.Code.value_or(String()))) info.Title = title;
    info.Author = MAKER_NAME;
    return info;
}

}  // namespace morvo
