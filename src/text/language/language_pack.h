#pragma once

#include <map>

#include "core/base.h"
#include "text/language/pack_format.h"
#include "text/language/translation_table.h"

namespace morvo {

// The framework's own texts and soft-key labels in one language.
struct FrameworkTables {
    static const FrameworkTables& English();

    TranslationTable texts;
    TranslationTable softLabels;
};

// A pack file, read against the template and ready to translate. It never changes afterwards.
class LanguagePack {
public:
    // Reads `files` in order, each overriding the one before; `defaults` stands in for missing header rows.
    // Throws for a pack that does not fit the template, or whose texts would break a data file.
    LanguagePack(const Array<Bytes>& files, LangPackHeader defaults, const LangPackFormats& formats);

    const LangPackHeader& GetHeader() const { return header_; }
    const LangPackRecords& GetRecords() const { return template_.records; }
    const FrameworkTables& GetFrameworkTables() const { return frameworkTables_; }
    // Most specific first.
    Array<String> GetFolders() const;
    // In percent. An automatic scale is measured in the font of the language in force.
    int MeasureFontScale() const;

    bool Covers(StringView file) const { return lines_.contains(file); }
    // The text of a data file that the pack covers, with the translations in their cells.
    String Convert(StringView file, StringView text, const LangPackFormat& format) const;

private:
    struct RecordPosition {
        int segment;
        Ptr<const LangPackRecord> record;
    };
    using LineIndex = std::map<int, std::vector<RecordPosition>>;  // each line's positions, from left to right

    static String ConvertLine(StringView line, const std::vector<RecordPosition>& positions, char16_t separator);
    void RefuseSeparators(const LangPackFormats& formats) const;
    void IndexPositions();
    void TranslateFrameworkTables();
    int MeasureAutomaticScale() const;

    LangPackHeader header_;
    LangPackTemplate template_;
    TextMap<LineIndex> lines_;
    FrameworkTables frameworkTables_;
};

}  // namespace morvo
