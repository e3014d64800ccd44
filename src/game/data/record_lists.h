#pragma once

#include "game/data/record_table.h"

// The selections and orders that the tables have in common.

namespace quendrast {

// Predicates for RecordTable::Select, Count and First.
inline auto InState(int state) {
    return [state](const DiscoverableData& record) { return record.state_ == state; };
}
inline bool IsFoundRecord(const DiscoverableData& record) { return record.IsFound(); }
inline bool IsNewRecord(const DiscoverableData& record) { return record.IsFound() && record.new_; }

// Puts each record, in turn, in front of the first one that it `precedes`. Records that tie keep their order.
template <class T, class Precedes>
Vector<Ptr<T>> Ordered(const Vector<Ptr<T>>& records, Precedes precedes) {
    Vector<Ptr<T>> list;
    for (const Ptr<T> record : records) {
        int place = 0;
        while (place < list.Size() && !precedes(*record, *list[place])) ++place;
        list.InsertElementAt(record, place);
    }
    return list;
}

template <class T>
Vector<Ptr<T>> InFileOrder(const Vector<Ptr<T>>& records) {
    return Ordered(records, [](const T& a, const T& b) { return a.sort_ < b.sort_; });
}

// How many of a record's affinity marks equal `mark` and have been seen by the player.
inline int CountSeenMarks(const Array<int>& marks, const Array<bool>& seen, int mark) {
    int count = 0;
    for (int i = 0; i < marks.Size(); ++i) count += seen[i] && marks[i] == mark ? 1 : 0;
    return count;
}

// The record that the first argument of an action line names; null without a line.
template <class T>
Ptr<T> GetSubject(const RecordTable<T>& table, Ptr<const ScriptLine> line) {
    return line ? table[(*line)[1]] : nullptr;
}

// A list of records is saved as their ids.
template <class T>
Array<int> GetIds(const Vector<Ptr<T>>& records) {
    Array<int> ids;
    for (const Ptr<T> record : records) ids.Add(record->id_);
    return ids;
}

// Throws for an id without a record, so that a damaged save fails while it loads and not later in the game.
template <class T>
Vector<Ptr<T>> LookUp(const RecordTable<T>& table, const Array<int>& ids) {
    Vector<Ptr<T>> records;
    for (const int id : ids) records.AddElement(&*table[id]);
    return records;
}

}  // namespace quendrast
