#pragma once

#include "core/base.h"
#include "text/scan.h"

namespace morvo {

// Source texts and their translations, matched character for character. The first row of a source wins.
class TranslationTable {
public:
    // Null when the table has no such source.
    const String* Find(StringView source) const;

    void Add(String source, String translation);
    // Enters a row under every spelling of its markup that a text may use: colours in hexadecimal or decimal, open
    // tags closed, either wave dash. With `yenSigns`, backslashes become yen signs.
    void AddWithVariants(StringView source, StringView translation, bool yenSigns);

private:
    TextMap<String> rows_;
};

// Japanese fonts show the backslash as the yen sign, and the texts are written with that in mind.
String WithYenSigns(StringView text);
// Tables write their line breaks as "<br>".
String WithBreakTags(StringView text);

}  // namespace morvo
