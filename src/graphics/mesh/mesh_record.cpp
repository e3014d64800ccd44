/*
 * Remembers the index ranges that additions took up, so that Delete can queue their removal.
 * Combined records share their entries, and an entry does not keep its group alive. Without an
 * entry list, Add does nothing and Delete returns false.
 */
#include "graphics/mesh_manager.h"

namespace morvo {

void MeshRecord::Add(const Ref<MeshBuilder::Group>& group, int index, int length) {
    if (entries_) entries_->push_back(MakeRef<Entry>(Entry{group, index, length}));
}

bool MeshRecord::Delete() {
    if (!entries_) return false;
    for (const Ref<Entry>& entry : *entries_) {
        const auto group = entry->group.lock();
        // A deleted entry covers nothing, so that deleting it again cannot hit what moved into its place.
        const int length = std::exchange(entry->length, 0);
        for (int i = 0; group && i < length; i++) group->RemoveIndex(entry->start + i);
    }
    return true;
}

void MeshRecord::Dispose() {
    if (!entries_) return;
    // Zeroed because a combined record may share these entries and must delete nothing through
    // them.
    for (const Ref<Entry>& entry : *entries_) entry->length = 0;
    entries_.reset();
}

void MeshRecord::Combine(const MeshRecord& record) {
    if (!entries_) entries_.emplace();
    if (&record == this || !record.entries_) return;
    entries_->insert(entries_->end(), record.entries_->begin(), record.entries_->end());
}

Ref<MeshRecord> MeshRecord::Combine(const Ref<MeshRecord>& record1, const Ref<MeshRecord>& record2) {
    if (record1 && record2) record1->Combine(*record2);
    // The result is record1 itself, extended in place, or whichever record is not null.
    return record1 ? record1 : record2;
}

}  // namespace morvo
