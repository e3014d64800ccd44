/*
 * Fills a pose from one table line by cell position, with sort_ taken from the caller's number.
 */
#include "game/data/studio/visit_anime_data.h"

#include "game/data/record_line.h"

namespace quendrast {

VisitAnimeData::VisitAnimeData(int no, const String& src) : sort_(no) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    sebChara_ = cells.Int(2);
    fukidashi_ = cells.Ints(3);
    flag_ = cells.Int(4);
}

}  // namespace quendrast
