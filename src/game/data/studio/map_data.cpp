/*
 * Fills one map record from its line of text, column by column, while `sort_` takes the record
 * number passed in by the caller.
 */
#include "game/data/studio/map_data.h"

#include "game/data/record_line.h"

namespace quendrast {

MapData::MapData(int no, const String& src) : sort_(no) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    type_ = cells.Int(1);
    filename_ = cells.Text(2);
    floorSebId_ = cells.Int(3);
    floorSebId2_ = cells.Int(4);
    floorSebId3_ = cells.Int(5);
    sizeWidth_ = cells.Int(6);
    sizeHeight_ = cells.Int(7);
    flag_ = cells.Int(8);
}

}  // namespace quendrast
