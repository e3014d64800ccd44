#pragma once

#include <functional>

#include "core/geometry/rect.h"
#include "core/vector.h"

namespace morvo {

// Builds, sorts and searches arrays and lists. A comparison answers below, at or above zero. The game relies on the
// exact order in which these sorts leave equal elements.
struct ArrayUtil {
    // Exchanges two positions on a sort's behalf, along with whatever is kept in step with the list.
    using ChangeMethod = std::function<void(int, int)>;
    // Whether a cell is blank.
    using CheckTrimMethod = std::function<bool(int xi, int yi)>;

    // The elements' own order; the comparison that is used when none is given.
    struct NaturalOrder {
        int operator()(const auto& a, const auto& b) const { return (b < a) - (a < b); }
    };

    // ---- New arrays ----
    template <class T>
    static Array<T> Copy(const Array<T>& array) {
        return array;
    }
    template <class T>
    [[nodiscard]] static Array<T> Expand(Array<T> array, int length) {
        array.Resize(length);
        return array;
    }
    template <class T>
    [[nodiscard]] static Array<T> Insert(Array<T> array, int index, std::type_identity_t<T> item) {
        Vector<T> list(std::move(array));
        list.InsertElementAt(std::move(item), index);
        return list;
    }
    template <class T>
    [[nodiscard]] static Array<T> Add(Array<T> array, std::type_identity_t<T> item) {
        array.Add(std::move(item));
        return array;
    }
    template <class T>
    [[nodiscard]] static Array<T> Remove(Array<T> array, int index) {
        Vector<T> list(std::move(array));
        list.RemoveElementAt(index);
        return list;
    }
    template <class T, class... Counts>
    static auto MakeArray(Counts... counts) {
        return JTool::MakeArray<T>(counts...);
    }

    // ---- In place ----
    static void Init(auto& list, const auto& value) { list.Fill(value); }
    static void Change(auto& list, int index1, int index2) { std::swap(list[index1], list[index2]); }
    // Not repeatable from a game's seed.
    static void Shuffle(auto& list) {
        for (int i = 0; i < list.Size(); i++) Change(list, i, DrawUnseeded(list.Size()));
    }

    // ---- Sorting and searching. A length of -1 reaches to the end. ----
    // Stable, by exchanging neighbours: for short lists.
    template <class Compare = NaturalOrder>
    static void Sort(auto& list, int index, int length, Compare compare = {}, const ChangeMethod& change = nullptr) {
        const int last = EndOf(list, index, length) - 1;
        for (int i = index; i < last; i++) {
            for (int j = last; j > i; j--) {
                if (compare(list[j - 1], list[j]) > 0) Exchange(list, j - 1, j, change);
            }
        }
    }
    template <class Compare = NaturalOrder>
    static void Sort(auto& list, Compare compare = {}, const ChangeMethod& change = nullptr) {
        Sort(list, 0, -1, compare, change);
    }

    // Not stable.
    template <class Compare = NaturalOrder>
    static void QuickSort(auto& list, int index, int length, Compare compare = {},
                          const ChangeMethod& change = nullptr) {
        std::vector<std::pair<int, int>> ranges{{index, EndOf(list, index, length) - 1}};
        while (!ranges.empty()) {
            const auto [low, high] = ranges.back();
            ranges.pop_back();
            const int pivot = Pivot(list, low, high, compare);
            if (pivot < 0) continue;
            const int middle = Partition(list, low, high, list[pivot], compare, change);
            ranges.emplace_back(middle, high);
            ranges.emplace_back(low, middle - 1);
        }
    }
    template <class Compare = NaturalOrder>
    static void QuickSort(auto& list, Compare compare = {}, const ChangeMethod& change = nullptr) {
        QuickSort(list, 0, -1, compare, change);
    }

    // The first matching position, or -1. `match(element, key)` is a comparison, or a test that answers a bool.
    template <class Match = std::equal_to<>>
    static int Search(const auto& list, const auto& key, int index, int length, Match match = {}) {
        for (int i = index; i < EndOf(list, index, length); i++) {
            const auto answer = match(list[i], key);
            if (answer == (std::is_same_v<decltype(answer), const bool> ? 1 : 0)) return i;
        }
        return -1;
    }
    template <class Match = std::equal_to<>>
    static int Search(const auto& list, const auto& key, Match match = {}) {
        return Search(list, key, 0, -1, match);
    }

    // ---- Extremes ----
    static int GetHigh(const Array<int>& array);
    static int GetLow(const Array<int>& array);
    static int GetHighIndex(const Array<int>& array) { return array.IndexOf(GetHigh(array)); }
    static int GetLowIndex(const Array<int>& array) { return array.IndexOf(GetLow(array)); }
    static Array<int> GetHighIndices(const Array<int>& array);
    static Array<int> GetLowIndices(const Array<int>& array);

    // The box around a grid's cells that are not blank; (-1, -1, 1, 1) when all are.
    static Rect GetTrimArea(int width, int height, const CheckTrimMethod& isBlank);

private:
    static int DrawUnseeded(int limit);
    static int EndOf(const auto& list, int index, int length) { return length == -1 ? list.Size() : index + length; }
    static void Exchange(auto& list, int i, int j, const ChangeMethod& change) {
        change ? change(i, j) : Change(list, i, j);
    }

    // The larger of the first two elements that differ, so that neither part is empty; -1 when all are equal.
    static int Pivot(auto& list, int low, int high, auto& compare) {
        for (int k = low + 1; k <= high; k++) {
            if (const auto order = compare(list[low], list[k]); order != 0) return order < 0 ? k : low;
        }
        return -1;
    }

    static int Partition(auto& list, int low, int high, const auto pivot, auto& compare, const ChangeMethod& change) {
        int i = low;
        for (int j = high; i <= j; i++, j--) {
            while (i <= high && compare(list[i], pivot) < 0) i++;
            while (j >= low && compare(list[j], pivot) >= 0) j--;
            if (j < i) break;
            Exchange(list, i, j, change);
        }
        return i;
    }
};

}  // namespace morvo
