#pragma once

#include <algorithm>
#include <map>
#include <optional>

#include "core/geometry/rect.h"
#include "core/vector.h"

namespace morvo {

// Cells, with both ends included.
struct BspRange {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    bool Contains(int x, int y) const { return x >= X1 && x <= X2 && y >= Y1 && y <= Y2; }
    bool operator==(const BspRange&) const = default;
};

// What a BspMap can hold.
class IBspObject {
public:
    virtual ~IBspObject() = default;
    // Nothing while the object has no place.
    virtual std::optional<RectF> GetBspRect() const = 0;

    // The cells that it is entered in; only the map sets this.
    const std::optional<BspRange>& GetBspKey() const { return key_; }
    void SetBspKey(const std::optional<BspRange>& key) { key_ = key; }

private:
    std::optional<BspRange> key_;
};

// Finds objects by area, through a grid that reaches as far as they do in every direction.
template <std::derived_from<IBspObject> T>
class BspMap {
public:
    BspMap(int cellWidth, int cellHeight) : bspWidth_(cellWidth), bspHeight_(cellHeight) {}

    // An object without a place is not entered; one that has lost its place stays where it was.
    void Add(const Ref<T>& object) { Update(object); }
    void Update(const Ref<T>& object) {
        const std::optional<RectF> rect = object->GetBspRect();
        if (!rect) return;
        if (!object->GetBspKey()) list_.Add(object);
        Move(object, GetBspPoints(*rect));
    }
    void Remove(const Ref<T>& object) {
        if (!object->GetBspKey()) return;
        Move(object, std::nullopt);
        list_.RemoveElement(object);
    }

    // Each object in the cells that the area touches, once.
    Array<Ref<T>> GetRange(float x, float y, float width, float height) const {
        const BspRange range = GetBspPoints({x, y, width, height});
        Array<Ref<T>> found;
        for (auto node = nodes_.lower_bound({range.Y1, range.X1}); node != nodes_.end(); ++node) {
            const auto [row, column] = node->first;
            if (row > range.Y2) break;
            if (!range.Contains(column, row)) continue;
            for (const Ref<T>& object : node->second) {
                // It counts in the first of its cells that the area touches.
                const BspRange& own = *object->GetBspKey();
                if (column == std::max(own.X1, range.X1) && row == std::max(own.Y1, range.Y1)) found.Add(object);
            }
        }
        return found;
    }

    BspRange GetBspPoints(const RectF& rect) const {
        return {CellOf(rect.X, bspWidth_), CellOf(rect.Y, bspHeight_), CellOf(rect.X + rect.Width - 1, bspWidth_),
                CellOf(rect.Y + rect.Height - 1, bspHeight_)};
    }

    // In the order of entry.
    int GetCount() const { return list_.Size(); }
    const Ref<T>& operator[](int index) const { return list_[index]; }

private:
    static int CellOf(float position, int size) {
        const int whole = ToInt(position);
        return whole >= 0 ? Div(whole, size) : -Div(-whole, size) - 1;
    }

    static void ForCellsOnlyIn(const std::optional<BspRange>& range, const std::optional<BspRange>& other, auto visit) {
        if (!range) return;
        for (int y = range->Y1; y <= range->Y2; y++) {
            for (int x = range->X1; x <= range->X2; x++) {
                if (!other || !other->Contains(x, y)) visit(std::pair(y, x));
            }
        }
    }

    void Move(const Ref<T>& object, const std::optional<BspRange>& to) {
        ForCellsOnlyIn(object->GetBspKey(), to, [&](auto cell) { std::erase(nodes_[cell], object); });
        ForCellsOnlyIn(to, object->GetBspKey(), [&](auto cell) { nodes_[cell].push_back(object); });
        object->SetBspKey(to);
    }

    int bspWidth_;
    int bspHeight_;
    std::map<std::pair<int, int>, std::vector<Ref<T>>> nodes_;  // by row and column
    Vector<Ref<T>> list_;
};

}  // namespace morvo
