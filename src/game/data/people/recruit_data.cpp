/*
 * Fills a hiring method from one line of its table; the cells are read by position, so the column
 * order in the data must match these numbers.
 */
#include "game/data/people/recruit_data.h"

#include "game/data/record_line.h"

namespace quendrast {

RecruitData::RecruitData(int /*no*/, const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    cost_ = cells.Int(2);
    entryNum_ = cells.Int(3);
    entryRank_ = cells.Int(4);
    weeks_ = cells.Int(5);
    termsScript_ = cells.OneScript(6);
    findsScript_ = cells.OneScript(7);
    execsScript_ = cells.OneScript(8);
    explain_ = cells.Text(9);
    flag_ = cells.Int(10);
}

}  // namespace quendrast
