/*
 * Gives every record the slot of its id, sizing the table by the largest id so that gaps stay null
 * and iteration can skip them.
 */
#include "game/data/record_table.h"

namespace quendrast {

void RecordTableBase::Index(const Array<Ref<BaseData>>& records) {
    int largestId = 0;
    for (const Ref<BaseData>& record : records) largestId = std::max(largestId, record->id_);

    slots_ = Array<Ref<BaseData>>(largestId + 1);
    for (const Ref<BaseData>& record : records) slots_[record->id_] = record;
}

int RecordTableBase::NextId(int id) const {
    while (id < Size() && !slots_[id]) ++id;
    return id;
}

}  // namespace quendrast
