/*
 * Copies a row of the advertisement table into a record, cell by cell, so the indices here must
 * follow the order of the columns in the table.
 */
#include "game/data/programmes/publicity_data.h"

#include "game/data/record_line.h"

namespace quendrast {

PublicityData::PublicityData(int /*no*/, const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    level_ = cells.Int(2);
    levelUpCost_ = cells.Int(3);
    cost_ = cells.Int(4);
    notability_ = cells.Ints(5);
    effect_ = cells.IntRows(6);
    termsScript_ = cells.OneScript(7);
    execsScript_ = cells.OneScript(8);
    explain_ = cells.Text(9);
    flag_ = cells.Int(10);
}

}  // namespace quendrast
