/*
 * Joins pack files with the English template and uses the result to translate data files and the
 * framework's tables. The constructor does all the preparation: it fills the template's records,
 * checks their texts and indexes them by file, line and cell. The template's number table and its
 * lists by file share the same records, so a translation stored by number is also found through
 * the index. Convert then walks the index without changing it, and its caller must have asked
 * Covers first.
 */
#include "text/language/language_pack.h"

#include <algorithm>

#include "text/font.h"
#include "text/language/builtin_tables.h"
#include "text/language/language_state.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

// The automatic font scale compares a few long texts with their translations.
constexpr int SAMPLE_COUNT = 20;
constexpr int SAMPLE_MIN_LENGTH = 50;
constexpr int SAMPLE_MAX_LENGTH = 199;
// An automatic scale below this is raised to it, and one of 96 or more counts as 100. A scale
// written in the pack passes neither limit.
constexpr int SMALLEST_AUTO_SCALE = 75;
constexpr int UNNOTICEABLE_SCALE = 96;
constexpr float THAI_SCALE = 0.85f;

LangPackTemplate LoadTemplate(const String& name) {
    const auto text = ReadResourceText(name);
    if (!text) throw IOException(Concat(name, u" is missing."));
    return ReadTemplate(*text);
}

// Turns "ZH-cn" into "zh-CN", the form that GetFolders compares with. A code without exactly one
// hyphen comes back unchanged.
String NormalizeCode(const String& code) {
    const auto parts = scan::Cut(code, u'-');
    return parts.size() == 2 ? Concat(scan::ToLower(parts[0]), u"-", scan::ToUpper(parts[1])) : code;
}

template <class Translate>
FrameworkTables MakeFrameworkTables(Translate translate) {
    // The order of the rows matters: FrameworkRecords uses its records up from call to call, so
    // filling the soft labels first could hand out other translations.
    FrameworkTables tables;
    for (const BuiltInRow& row : BUILTIN_TRANSLATE_TABLE) {
        tables.texts.AddWithVariants(WithBreakTags(row.japanese), WithBreakTags(translate(row)), /*yenSigns=*/true);
    }
    for (const BuiltInRow& row : BUILTIN_SOFTLABEL_TABLE) tables.softLabels.Add(String(row.japanese), translate(row));
    return tables;
}

// Hands a pack's records out to the rows of the framework's tables. A record serves one row for each of its positions,
// which is how a text that stands in both tables gets two translations.
class FrameworkRecords {
public:
    FrameworkRecords(const LangPackRecords& records, const LangPackRecords& japanese) {
        for (const auto& record : records) candidates_.push_back({record, record->Positions.Size()});
        // ReadTemplate gives each listed record at least one source text, so From[0] exists.
        for (const auto& record : japanese) idsBySource_[record->From[0]].push_back(record->Id);
    }

    // English where the pack has no text for the row.
    String Take(const BuiltInRow& row) {
        // The Japanese text leads to the record ids. The English text is tried just for rows that
        // the Japanese template does not know.
        const auto ids = idsBySource_.find(WithBreakTags(row.japanese));
        const auto found = ids != idsBySource_.end() ? FindById(ids->second) : FindByEnglish(row.english);
        if (found == candidates_.end()) return String(row.english);
        // Keeps the record in hand, because the erase below destroys the candidate that holds it.
        const Ptr<const LangPackRecord> record = found->record;
        // A record with two positions goes from 2 to 1 and stays, then to 0 and leaves. The next
        // row with the same source has to find another record or gets English.
        if (--found->rowsLeft <= 0) candidates_.erase(found);
        return record->To.IsEmpty() ? String(row.english) : record->To[0];
    }

private:
    struct Candidate {
        Ptr<const LangPackRecord> record;
        int rowsLeft;
    };
    using Position = std::vector<Candidate>::iterator;

    // Later ids are served first: with 7 and 9 both left, the row gets 9, and 7 once 9 is used up.
    // When the first id has no candidate, the search ends and the row falls back to English.
    Position FindById(const std::vector<int>& ids) {
        auto found = candidates_.end();
        for (int id : ids) {
            const auto match = std::ranges::find(candidates_, id, [](const Candidate& c) { return c.record->Id; });
            if (match != candidates_.end()) found = match;
            if (found == candidates_.end()) break;
        }
        return found;
    }

    Position FindByEnglish(StringView english) {
        const String source = WithBreakTags(english);
        const auto last = std::find_if(candidates_.rbegin(), candidates_.rend(), [&](const Candidate& c) {
            return c.record->From[0] == source && !c.record->To.IsEmpty();
        });
        // The base of a reverse iterator lies one element behind its target, so one step further
        // is taken first to land on the match itself.
        return last == candidates_.rend() ? candidates_.end() : std::next(last).base();
    }

    std::vector<Candidate> candidates_;
    TextMap<std::vector<int>> idsBySource_;
};

// A separator after a backslash does not cut.
std::vector<StringView> CutCells(StringView line, char16_t separator) {
    std::vector<StringView> cells;
    std::size_t begin = 0;
    // The extra round at the end of the line closes the last cell, so even an empty line yields
    // one. The backslash stays in its cell: "a,b\,c" becomes "a" and "b\,c".
    for (std::size_t i = 0; i <= line.size(); i++) {
        if (i < line.size() && (line[i] != separator || (i > 0 && line[i - 1] == u'\\'))) continue;
        cells.push_back(line.substr(begin, i - begin));
        begin = i + 1;
    }
    return cells;
}

}  // namespace

const FrameworkTables& FrameworkTables::English() {
    static const FrameworkTables tables =
        MakeFrameworkTables([](const BuiltInRow& row) { return String(row.english); });
    return tables;
}

LanguagePack::LanguagePack(const Array<Bytes>& files, LangPackHeader defaults, const LangPackFormats& formats)
    : header_(std::move(defaults)), template_(LoadTemplate(u"language_pack_template_en.txt")) {
    // A later file replaces the translations of the records it numbers and leaves those of the
    // others.
    for (const Bytes& file : files) ReadLangPack(ReadTextFile(file), header_, template_.records);
    ResolveFormulas(template_.records);
    // Comes after the formulas, so that the texts they produce are checked too.
    RefuseSeparators(formats);
    header_.code = NormalizeCode(header_.code);
    if (header_.title.empty()) header_.title = header_.code;
    IndexPositions();
    TranslateFrameworkTables();
}

// A separator in a translation would let a pack write the other columns of a table: prices, scripts and ids.
void LanguagePack::RefuseSeparators(const LangPackFormats& formats) const {
    for (const auto& record : template_.records) {
        // Numbers without a record are null in this table.
        const auto format = record ? formats.find(record->File) : formats.end();
        if (format == formats.end()) continue;
        for (const String& text : record->To) {
            // Even a separator behind a backslash is refused, though CutCells would not cut there.
            if (scan::Contains(text, format->second.LineCode) || scan::Contains(text, format->second.SegCode)) {
                throw FormatException(Concat(u"Text #", record->Id, u" holds a separator of its data file."));
            }
        }
    }
}

void LanguagePack::IndexPositions() {
    for (const auto& [file, records] : template_.files) {
        LineIndex& index = lines_[file];
        for (const auto& record : records) {
            for (const auto& position : record->Positions) index[position.Line].push_back({position.Segment, record});
        }
        // ConvertLine relies on this order when it replaces cells from the right.
        for (auto& [line, positions] : index) std::ranges::stable_sort(positions, {}, &RecordPosition::segment);
    }
}

void LanguagePack::TranslateFrameworkTables() {
    const auto own = template_.files.find(LANGPACK_FRAMEWORK_FILE);
    if (own == template_.files.end()) {
        frameworkTables_ = FrameworkTables::English();
        return;
    }
    LangPackTemplate japanese = LoadTemplate(u"language_pack_template_ja.txt");
    // If the Japanese template has no list for this file, an empty one is created and the rows are
    // matched by their English text.
    FrameworkRecords records(own->second, japanese.files[own->first]);
    frameworkTables_ = MakeFrameworkTables([&](const BuiltInRow& row) { return records.Take(row); });
}

Array<String> LanguagePack::GetFolders() const {
    const String& code = header_.code;
    Array<String> folders{code};
    // "zh-HK" yields zh-HK, zh-TW and zh, while "fr" yields just itself.
    if (code == u"zh-SG") folders.Add(u"zh-CN");
    if (code == u"zh-HK" || code == u"zh-MO") folders.Add(u"zh-TW");
    if (scan::Contains(code, u'-')) folders.Add(String(scan::Before(code, u'-')));
    return folders;
}

int LanguagePack::MeasureFontScale() const {
    int scale = header_.scale == LangPackHeader::AUTO_SCALE ? MeasureAutomaticScale() : header_.scale;
    // ToScale does not clamp zero or negative numbers, so they can get this far.
    if (scale <= 0) scale = 100;
    return scan::StartsWithIgnoreCase(header_.code, u"th") ? ToInt(static_cast<float>(scale) * THAI_SCALE) : scale;
}

int LanguagePack::MeasureAutomaticScale() const {
    const auto texts = template_.files.find(StringView(u"text"));
    if (texts == template_.files.end()) return 100;
    LangPackRecords samples;
    for (const auto& record : texts->second) {
        const int length = Length(record->From[0]);
        const bool isLong = length >= SAMPLE_MIN_LENGTH && length <= SAMPLE_MAX_LENGTH;
        // Records with one source and one translated cell can be compared directly.
        if (isLong && record->From.Size() == 1 && record->To.Size() == 1) samples.Add(record);
    }
    if (samples.IsEmpty()) return 100;

    const Font font;
    const auto measure = [&font](const String& text) { return font.StringWidth(TextLayout::RemoveTag(text)); };
    int sum = 0;
    int count = 0;
    // 45 samples give a step of 2 and 23 measurements. Up to 39 samples are all measured, so
    // SAMPLE_COUNT is a rough target.
    for (int i = 0; i < samples.Size(); i += std::max(samples.Size() / SAMPLE_COUNT, 1), count++) {
        // A source 600 wide with a translation 750 wide counts as 80.
        sum += DivOrZero(100 * measure(samples[i]->From[0]), measure(samples[i]->To[0]));
    }
    const int scale = Div(sum, count);
    return scale >= UNNOTICEABLE_SCALE ? 100 : std::max(scale, SMALLEST_AUTO_SCALE);
}

String LanguagePack::Convert(StringView file, StringView text, const LangPackFormat& format) const {
    // The lookup is not checked, so the file must be one that Covers accepts.
    const LineIndex& index = lines_.find(file)->second;
    String result;
    int number = 0;
    for (StringView line : scan::Cut(text, format.LineCode)) {
        if (number > 0) result += format.LineCode;
        // Lines count from 0, as the template's positions do. The number goes up for lines without
        // a translation too.
        const auto positions = index.find(number++);
        if (positions == index.end()) {
            result += line;
        } else {
            result += ConvertLine(line, positions->second, format.SegCode);
        }
    }
    return result;
}

String LanguagePack::ConvertLine(StringView line, const std::vector<RecordPosition>& positions, char16_t separator) {
    std::vector<StringView> cells = CutCells(line, separator);
    // From the right, since a record may put in more or fewer cells than it takes out.
    for (auto position = positions.rbegin(); position != positions.rend(); ++position) {
        const LangPackRecord& record = *position->record;
        // An untranslated record keeps its source cells.
        if (record.To.IsEmpty()) continue;
        // The line has fewer cells than the template expects. It is returned as it came, without
        // the translations already put in from the right.
        if (position->segment > std::ssize(cells) - record.From.Size()) return String(line);
        const auto first = cells.begin() + position->segment;
        // With records at cells 1 and 3, cell 3 is replaced first, so cell 1 is still in its place
        // even if the two differ in length. The new cells are views of texts that the record keeps
        // alive.
        cells.insert(cells.erase(first, first + record.From.Size()), record.To.begin(), record.To.end());
    }
    String joined;
    for (StringView cell : cells) joined.append(cell).push_back(separator);
    // At least one cell is left, so there is a trailing separator to remove.
    joined.pop_back();
    return joined;
}

}  // namespace morvo
