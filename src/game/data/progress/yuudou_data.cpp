/*
 * Fills a hint from five fixed columns of its row, so the columns' order in the table matters.
 */
#include "game/data/progress/yuudou_data.h"

#include "game/data/record_line.h"

namespace quendrast {

YuudouData::YuudouData(int /*no*/, const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    explain_ = cells.Text(1);
    termsScript_ = cells.OneScript(2);
    finishTermScript_ = cells.OneScript(3);
    flag_ = cells.Int(4);
}

}  // namespace quendrast
