#pragma once

#include <type_traits>

#include "game/data/base_data.h"

namespace quendrast {

// A master-data table seen without its record type, as new game, save and load walk it.
class RecordTableBase {
public:
    // The largest id plus one; 0 before the table is loaded.
    int Size() const { return slots_.Size(); }
    // Null for an id that no record claims. Throws for an id outside the table.
    Ptr<BaseData> operator[](int id) const { return slots_[id].get(); }

protected:
    // Puts each record in the slot of its id; of two records with one id the later wins.
    void Index(const Array<Ref<BaseData>>& records);
    // The first id from `id` on that has a record, or Size().
    int NextId(int id) const;

private:
    Array<Ref<BaseData>> slots_;
};

// Owns the records of one table, indexed by id. A range-for visits the records in id order and skips the gaps.
template <class T>
class RecordTable : public RecordTableBase {
public:
    class Iterator {
    public:
        Iterator(const RecordTable& table, int id) : table_(&table), id_(table.NextId(id)) {}
        T& operator*() const { return *(*table_)[id_]; }
        Iterator& operator++() {
            id_ = table_->NextId(id_ + 1);
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const RecordTable* table_;
        int id_;
    };

    Ptr<T> operator[](int id) const { return static_cast<T*>(RecordTableBase::operator[](id).get()); }
    // For the columns in which -1 stands for no record.
    Ptr<T> OrNull(int id) const { return id == -1 ? Ptr<T>() : (*this)[id]; }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Size()}; }

    // The records that `keep` accepts, in id order.
    template <class Predicate>
    Vector<Ptr<T>> Select(Predicate keep) const {
        Vector<Ptr<T>> list;
        for (T& record : *this) {
            if (keep(record)) list.AddElement(&record);
        }
        return list;
    }

    template <class Predicate>
    int Count(Predicate counts) const {
        int count = 0;
        for (const T& record : *this) count += counts(record) ? 1 : 0;
        return count;
    }

    // The record with the lowest id that `matches` accepts, or null.
    template <class Predicate>
    Ptr<T> First(Predicate matches) const {
        for (T& record : *this) {
            if (matches(record)) return &record;
        }
        return nullptr;
    }

    // Turns a list in file order into a table indexed by id. Throws on a null record or a negative id.
    static RecordTable AdjustDataList(const Array<Ref<BaseData>>& list) {
        RecordTable table;
        table.Index(list);
        return table;
    }

    // Replaces the table by one record for each line of its file. A line that does not parse throws.
    void Load(const Array<String>& lines) {
        Array<Ref<BaseData>> list(lines.Size());
        for (int no = 0; no < lines.Size(); ++no) {
            if constexpr (std::is_constructible_v<T, int, String>) {
                list[no] = MakeRef<T>(no, lines[no]);
            } else {
                list[no] = MakeRef<T>(lines[no]);
            }
        }
        *this = AdjustDataList(list);
    }
};

}  // namespace quendrast
