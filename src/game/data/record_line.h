#pragma once

#include "game/base.h"
#include "game/data/script.h"

namespace quendrast {

// One line of a table, cut at its tabs into trimmed cells. A missing cell or a malformed number throws.
class RecordLine {
public:
    explicit RecordLine(const String& src);

    int Int(int column) const;
    const String& Text(int column) const { return cells_[column]; }

    // An empty cell gives an empty list.
    Array<int> Ints(int column) const;
    Array<Array<int>> IntRows(int column) const;
    Array<Array<Array<int>>> IntBlocks(int column) const;
    // Numbers, of which only 1 is true.
    Array<bool> Flags(int column) const;
    Array<String> Texts(int column, const String& separator = u"&") const;

    ScriptRef OneScript(int column) const;
    // Scripts separated by "|".
    Array<ScriptRef> Scripts(int column) const;

private:
    Array<String> cells_;
};

}  // namespace quendrast
