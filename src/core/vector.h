#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "core/base/array.h"

namespace morvo {

// What the three list types share. A list is a value; it has the operations of Array too ([], Size, Add, Clear...).
template <class T>
class ListBase : public Array<T> {
public:
    // Walks by index, and throws when the list is changed under a range-for: an element added, inserted, removed or
    // replaced by SetElementAt, or the list cleared or resized.
    template <class List, class Element>
    struct Walker {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Element*;
        using reference = Element&;

        List* list = nullptr;
        int index = 0;
        unsigned changes = 0;  // the list's count of changes when the walk began

        Element& operator*() const { return (*list)[index]; }
        Element* operator->() const { return &**this; }
        Walker& operator++() {
            if (list->changes_ != changes) ThrowListChanged();
            index++;
            return *this;
        }
        Walker operator++(int) { return std::exchange(*this, ++Walker(*this)); }
        bool operator==(const Walker& other) const { return index == other.index; }
    };

    ListBase() = default;
    explicit ListBase(int initialCapacity) { this->cells_.reserve(this->CheckedSize(initialCapacity)); }
    ListBase(std::initializer_list<T> values) : Array<T>(values) {}
    explicit ListBase(Array<T> values) : Array<T>(std::move(values)) {}

    using Array<T>::Size;
    using Array<T>::IndexOf;

    Walker<ListBase, T> begin() { return {this, 0, changes_}; }
    Walker<ListBase, T> end() { return {this, Size(), changes_}; }
    Walker<const ListBase, const T> begin() const { return {this, 0, changes_}; }
    Walker<const ListBase, const T> end() const { return {this, Size(), changes_}; }

    // The changes that a walk notices; the capacity is not one of them.
    void Add(T value) {
        Changed();
        Array<T>::Add(std::move(value));
    }
    void AddAll(std::span<const T> values) {
        Changed();
        Array<T>::AddAll(values);
    }
    void Clear() {
        Changed();
        Array<T>::Clear();
    }
    void Resize(int size) {
        Changed();
        Array<T>::Resize(size);
    }

    T& ElementAt(int index) { return this->Data()[Checked(index, Size())]; }
    const T& ElementAt(int index) const { return this->Data()[Checked(index, Size())]; }
    T& Get(int index) { return ElementAt(index); }
    const T& Get(int index) const { return ElementAt(index); }
    void SetElementAt(T value, int index) {
        ElementAt(index) = std::move(value);
        Changed();
    }

    void AddElement(T value) { Add(std::move(value)); }
    void InsertElementAt(T value, int index) {
        this->cells_.insert(this->cells_.begin() + Checked(index, Size() + 1), std::move(value));
        Changed();
    }
    void Add(int index, T value) { InsertElementAt(std::move(value), index); }

    void RemoveElementAt(int index) {
        // Released only once the list is whole again, since its destructor may look at the list.
        [[maybe_unused]] const T removed = std::move(ElementAt(index));
        this->cells_.erase(this->cells_.begin() + index);
        Changed();
    }
    // Removes the first equal element; false when there is none.
    bool RemoveElement(const T& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveElementAt(index);
        return index >= 0;
    }
    template <class Predicate>
    void RemoveIf(Predicate unwanted) {
        for (int i = Size() - 1; i >= 0; i--) {
            if (unwanted(ElementAt(i))) RemoveElementAt(i);
        }
    }
    void RemoveAllElements() { this->Clear(); }
    void SetSize(int size) { this->Resize(size); }

    int IndexOf(const T& value, int from) const {
        for (int i = Checked(from, Size() + 1); i < Size(); i++) {
            if (ElementAt(i) == value) return i;
        }
        return -1;
    }
    int LastIndexOf(const T& value) const { return this->IsEmpty() ? -1 : LastIndexOf(value, Size() - 1); }
    int LastIndexOf(const T& value, int from) const {
        for (int i = Checked(from, Size()); i >= 0; i--) {
            if (ElementAt(i) == value) return i;
        }
        return -1;
    }

    int Capacity() const { return static_cast<int>(this->cells_.capacity()); }
    void EnsureCapacity(int capacity) { this->cells_.reserve(std::max(capacity, 0)); }
    void TrimToSize() { this->cells_.shrink_to_fit(); }

    Array<T> ToArray() const { return *this; }
    // Copies as many elements as fit.
    void CopyInto(Array<T>& array) const { std::copy_n(this->Data(), std::min(Size(), array.Size()), array.Data()); }

private:
    void Changed() { changes_++; }

    int Checked(int index, int limit) const {
        if (index < 0 || index >= limit) ThrowArgumentOutOfRange(index, Size());
        return index;
    }

    unsigned changes_ = 0;  // wraps round, which a walk cannot tell from no change only after 2^32 changes
};

// The everyday list. Its first and last element are null (a default T) while it is empty.
template <class T>
class Vector : public ListBase<T> {
public:
    using ListBase<T>::ListBase;

    T FirstElement() const { return this->IsEmpty() ? T{} : this->ElementAt(0); }
    T LastElement() const { return this->IsEmpty() ? T{} : this->ElementAt(this->Size() - 1); }
};

// A list that throws when asked for the first or last element of nothing.
template <class T>
class VList : public ListBase<T> {
public:
    using ListBase<T>::ListBase;

    T& FirstElement() { return this->ElementAt(0); }
    T& LastElement() { return this->ElementAt(this->Size() - 1); }
    const T& FirstElement() const { return this->ElementAt(0); }
    const T& LastElement() const { return this->ElementAt(this->Size() - 1); }
};

// A list for work that is redone every frame: it can be emptied with or without giving up its memory.
template <class T>
class FastVector : public VList<T> {
public:
    using VList<T>::VList;

    void RemoveAllElementsKeep() { this->Clear(); }
    void RemoveAllElements() {
        this->Clear();
        this->TrimToSize();
    }
};

struct JTool {
    // An array of arrays, one level for each count: MakeArray<int>(3, 4) is three rows of four zeros.
    template <class T, class... Counts>
    static auto MakeArray(int count, Counts... deeper) {
        if constexpr (sizeof...(deeper) == 0) {
            return Array<T>(count);
        } else {
            const auto row = MakeArray<T>(deeper...);
            return Array<std::remove_const_t<decltype(row)>>(count, row);
        }
    }
};

struct EnumArray {
    // How many slots an array needs to be indexed by these values of an enumeration.
    template <class Enum>
    static constexpr int GetLength(std::initializer_list<Enum> values) {
        int length = 0;
        for (const Enum value : values) length = std::max(length, static_cast<int>(value) + 1);
        return length;
    }
};

}  // namespace morvo
