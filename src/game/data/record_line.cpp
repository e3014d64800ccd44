/*
 * Splits a table row at its tabs once, on construction, and turns single cells into numbers, lists
 * or scripts when asked. The readers all fetch their cell through Text, directly or by way of
 * another reader, so columns count from 0 throughout.
 */
#include "game/data/record_line.h"

#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "game/data/progress/event_data.h"
#include "game/data/util.h"

namespace quendrast {

RecordLine::RecordLine(const String& src) : cells_(StringUtil::Split(src, u"\t")) {}

int RecordLine::Int(int column) const { return JInteger::ParseInt(Text(column)); }

Array<int> RecordLine::Ints(int column) const { return Util::GetIntArray(Text(column)); }

Array<Array<int>> RecordLine::IntRows(int column) const { return Util::GetInt2Array(Text(column)); }

Array<Array<Array<int>>> RecordLine::IntBlocks(int column) const { return Util::GetInt3Array(Text(column)); }

Array<bool> RecordLine::Flags(int column) const {
    Array<bool> flags;
    for (const int number : Ints(column)) flags.Add(number == 1);
    return flags;
}

Array<String> RecordLine::Texts(int column, const String& separator) const {
    return StringUtil::Split(Text(column), separator);
}

ScriptRef RecordLine::OneScript(int column) const { return EventData::ReadScript(Text(column)); }

// The cell is cut first and each part is then parsed on its own, so the scripts keep their order
// in the cell.
Array<ScriptRef> RecordLine::Scripts(int column) const {
    Array<ScriptRef> scripts;
    for (const String& source : Texts(column, u"|")) scripts.Add(EventData::ReadScript(source));
    return scripts;
}

}  // namespace quendrast
