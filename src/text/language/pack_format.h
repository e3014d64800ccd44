#pragma once

#include <map>
#include <optional>

#include "core/base.h"
#include "text/scan.h"

// The files that language packs are made of.
//
// A template ships with the game. It numbers every text and says where the text stands in the data files:
//     12,item,3-1&7-1,Camera
// A pack is a CSV file that names itself in "@" rows and then translates by number:
//     @language,fr
//     #12,Caméra
// In both, a row that begins with a comma continues the record above with its next cell.

namespace morvo {

// The template's name for the framework's built-in tables.
inline constexpr StringView LANGPACK_FRAMEWORK_FILE = u"lib.language";

struct LangPackPosition {
    int Line = 0;
    int Segment = 0;
};

// One numbered text of a template, with what a pack made of it.
struct LangPackRecord {
    void AddPosition(int line, int segment) { Positions.Add({line, segment}); }

    int Id = 0;
    String File;  // in lower case, without extension
    Array<LangPackPosition> Positions;
    Array<String> From;  // one source text for each cell that the record covers
    Array<String> To;    // empty while untranslated
    // Noted when a pack is optimised: the texts come from a system pack, or from another record.
    bool RefOther = false;
    Ptr<LangPackRecord> RefRecord;
};

// By record number; numbers without a record are null.
using LangPackRecords = Array<Ref<LangPackRecord>>;

struct LangPackTemplate {
    LangPackRecords records;
    std::map<String, LangPackRecords, std::less<>> files;  // each file's records, in template order
};

// How a data file is cut into lines and cells.
struct LangPackFormat {
    String File;
    char16_t LineCode = u'\n';
    char16_t SegCode = u'\t';
};

using LangPackFormats = TextMap<LangPackFormat>;

// What a pack says about itself.
struct LangPackHeader {
    static constexpr int AUTO_SCALE = -1;

    String title;
    String code;
    String author;
    int scale = AUTO_SCALE;  // of the font, in percent
};

// Decodes a text file, without its carriage returns.
String ReadTextFile(const Bytes& bytes);

// By lower-case file name.
LangPackFormats ReadLangPackFormats(StringView text);
LangPackTemplate ReadTemplate(StringView text);
// Reads a pack into a template's records. What the pack does not mention stays as it is.
void ReadLangPack(StringView text, LangPackHeader& header, LangPackRecords& records);
// A pack's record rows as they are written, without a template. A number given twice collects both values.
LangPackRecords ReadLangPackRecords(StringView text);
// "#00012"
String RecordKey(int id);
// The rows of a record, each after a line feed. The texts have their quotes doubled already.
String WriteRecordRows(int id, const Array<String>& texts);
// Replaces "=#12" by the texts of that record, and "=MID(#12,1,3)&'text'" by what it yields.
void ResolveFormulas(LangPackRecords& records);

}  // namespace morvo
