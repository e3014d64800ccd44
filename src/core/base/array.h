/*
 * Holds the two array types on which the checked indexing of the base types rests: one that grows,
 * over a std::vector, and one of a fixed size that also works in constant expressions. Both take
 * int indexes and pass a bad one to the Throw functions instead of reading past the end. Iteration
 * and searching go through plain pointers from begin and end, which skip the check. In the growing
 * array, those pointers and any references last only until a call that reallocates it.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/base/exceptions.h"

namespace morvo {

// An array that is a value, with an int size and a checked []. `Array<int>(3)` is three zeros, `Array<int>{3}` one 3.
template <class T>
class Array {
public:
    using value_type = T;

    Array() = default;
    explicit Array(int size) : cells_(CheckedSize(size)) {}
    Array(int size, const T& value) : cells_(CheckedSize(size), value) {}
    Array(std::initializer_list<T> values) : cells_(values.begin(), values.end()) {}
    template <std::input_iterator Iterator>
    Array(Iterator first, Iterator last) : cells_(first, last) {}
    // Takes over the vector's storage when it is moved in. Left out for bool, whose cells here are
    // not those of std::vector<bool>.
    Array(std::vector<T> values) requires(!std::is_same_v<T, bool>) : cells_(std::move(values)) {}

    int Size() const { return static_cast<int>(cells_.size()); }
    bool IsEmpty() const { return cells_.empty(); }
    // The cast turns a negative index into a huge one, so a single comparison covers both ends: -1
    // becomes 4294967295.
    bool HasIndex(int index) const { return static_cast<unsigned>(index) < cells_.size(); }

    // Runs the const version, so the check is written once; dropping const again is fine because
    // this array is not const.
    T& operator[](int index) { return const_cast<T&>(std::as_const(*this)[index]); }
    const T& operator[](int index) const {
        if (static_cast<unsigned>(index) >= cells_.size()) ThrowIndexOutOfRange(index, Size());
        return Data()[index];
    }

    // The cast changes nothing except for bool, where it views the BoolCells as bools. That needs
    // BoolCell to hold one bool and nothing else.
    T* Data() { return reinterpret_cast<T*>(cells_.data()); }
    const T* Data() const { return reinterpret_cast<const T*>(cells_.data()); }
    T* begin() { return Data(); }
    T* end() { return Data() + cells_.size(); }
    const T* begin() const { return Data(); }
    const T* end() const { return Data() + cells_.size(); }
    std::reverse_iterator<T*> rbegin() { return std::reverse_iterator(end()); }
    std::reverse_iterator<T*> rend() { return std::reverse_iterator(begin()); }
    std::reverse_iterator<const T*> rbegin() const { return std::reverse_iterator(end()); }
    std::reverse_iterator<const T*> rend() const { return std::reverse_iterator(begin()); }

    // The first position of an equal element, or -1.
    int IndexOf(const T& value) const {
        const T* found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    // A copy of `length` elements from `offset` on.
    Array Slice(int offset, int length) const {
        CheckRange(offset, length);
        return Array(begin() + offset, begin() + offset + length);
    }
    void CheckRange(int offset, int length) const {
        // Compares with what is left after the offset: of 5 elements, offset 3 leaves 2, so length
        // 2 passes and 3 throws. Offset 5 with length 0 passes and gives an empty slice.
        if (offset < 0 || length < 0 || length > Size() - offset) ThrowArgumentOutOfRange(offset + length, Size());
    }

    void Fill(const T& value) { std::fill(begin(), end(), value); }
    // New elements at the end are zero or default-built; shrinking drops the last ones.
    void Resize(int size) { cells_.resize(CheckedSize(size)); }
    void Add(T value) { cells_.push_back(std::move(value)); }
    // The values must not be a view of this same array, since inserting may move the cells they
    // are read from.
    void AddAll(std::span<const T> values) { cells_.insert(cells_.end(), values.begin(), values.end()); }
    void Clear() { cells_.clear(); }

    friend bool operator==(const Array& a, const Array& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

protected:
    // std::vector<bool> packs bits and hands out proxies; this keeps real bools.
    struct BoolCell {
        // Must stay implicit, so that Add can push a bool straight into the cells; the default
        // lets Resize add false ones.
        BoolCell(bool initial = false) : value(initial) {}
        bool value;
    };

    // Without this check a negative size would turn into an enormous unsigned one.
    static std::size_t CheckedSize(int size) {
        if (size < 0) ThrowArgumentOutOfRange(size, 0);
        return static_cast<std::size_t>(size);
    }

    std::vector<std::conditional_t<std::is_same_v<T, bool>, BoolCell, T>> cells_;
};

using Bytes = Array<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// An array of a fixed size, for constant tables: `constexpr FixedArray<int, 3> COSTS{10, 20, 40};` or, with the type
// and size deduced, `constexpr FixedArray COSTS{10, 20, 40};`. Rows nest with an outer pair of braces: {{{1, 2}, {3,
// 4}}}.
template <class T, int N>
struct FixedArray {
    using value_type = T;

    // Public, and without constructors, so that the braces fill it directly; elements left out of
    // the braces are zero or default-built.
    T elements[N];

    static constexpr int Size() { return N; }
    static constexpr bool HasIndex(int index) { return index >= 0 && index < N; }

    constexpr T& operator[](int index) { return elements[Checked(index)]; }
    constexpr const T& operator[](int index) const { return elements[Checked(index)]; }

    constexpr T* begin() { return elements; }
    constexpr T* end() { return elements + N; }
    constexpr const T* begin() const { return elements; }
    constexpr const T* end() const { return elements + N; }

    constexpr int IndexOf(const T& value) const {
        const T* found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    constexpr bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    constexpr void Fill(const T& value) { std::fill(begin(), end(), value); }
    Array<T> ToArray() const { return Array<T>(begin(), end()); }

    friend constexpr bool operator==(const FixedArray& a, const FixedArray& b) {
        return std::equal(a.begin(), a.end(), b.begin());
    }

private:
    // Hands the index back, so the check fits inside the subscript. In a constant expression a bad
    // index does not compile, because the throwing call cannot be evaluated there.
    static constexpr int Checked(int index) {
        if (!HasIndex(index)) ThrowIndexOutOfRange(index, N);
        return index;
    }
};

// The first value sets the type and the count sets the size: {10, 20, 40} becomes FixedArray<int,
// 3>.
template <class T, class... Rest>
FixedArray(T, Rest...) -> FixedArray<T, 1 + sizeof...(Rest)>;

}  // namespace morvo
