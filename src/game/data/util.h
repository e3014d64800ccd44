#pragma once

#include <cmath>

#include "core/geometry/point.h"
#include "core/math/vector3d.h"
#include "game/base.h"

namespace quendrast {

// The game's small helpers. They hold no game state.
class Util {
public:
    // ---- Comparisons; the first argument decides the type, and a NaN orders below every number ----

    template <class T>
    static constexpr T ClampMax(T val, std::type_identity_t<T> max) {
        return Less(max, val) ? max : val;
    }
    template <class T>
    static constexpr T ClampMin(T val, std::type_identity_t<T> min) {
        return Less(val, min) ? min : val;
    }
    // `min` wins when it is above `max`.
    template <class T>
    static constexpr T Clamp(T val, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        return ClampMin(ClampMax(val, max), min);
    }
    template <class T>
    static constexpr T Max(T a, T b) {
        return Less(a, b) ? b : a;
    }
    template <class T>
    static constexpr T Min(T a, T b) {
        return Less(a, b) ? a : b;
    }

    // ---- Arrays ----

    // Sets every element, of every row if there are rows.
    template <class T, class Value>
    static void ArrayInit(Array<T>& list, const Value& value) {
        for (T& element : list) {
            if constexpr (std::is_arithmetic_v<T>) {
                element = value;
            } else {
                ArrayInit(element, value);
            }
        }
    }
    template <class T>
    static void ArrayChange(Array<T>& list, int index1, int index2) {
        std::swap(list[index1], list[index2]);
    }
    template <class T>
    static Array<T> ArrayCopy(const Array<T>& list) {
        return list;
    }
    static Array<int> ArrayRemove(const Array<int>& list, int index);
    // Cuts the list to the new length, or pads it with `value`.
    static Array<int> ArrayExpand(const Array<int>& list, int newLength, int value = 0);
    // Moves every element one place; one falls off, and `value` fills the other end.
    template <class T>
    static Array<T>& ArrayShift(Array<T>& list, bool shiftRight, std::type_identity_t<T> value) {
        list[shiftRight ? list.Size() - 1 : 0] = std::move(value);
        std::rotate(list.begin(), shiftRight ? list.end() - 1 : list.begin() + 1, list.end());
        return list;
    }
    static Array<int> IntegerVectorToIntAry(const Vector<int>& ary) { return ary.ToArray(); }

    // The index of the first match, or `none`.
    template <class List>
    static int Search(const List& array, const typename List::value_type& key, int none = -1) {
        const int index = array.IndexOf(key);
        return index < 0 ? none : index;
    }
    static int SearchInteger(const Array<int>& array, int key) { return Search(array, key); }

    // ---- Numbers ----

    static int Sum(const Array<int>& list);
    static std::int64_t Sum(const Array<std::int64_t>& list);
    static int Avg(const Array<int>& list);
    // Halves go away from zero.
    static int Around(float v);
    // The number of digits. GetNumFigures ignores the sign; GetFig answers 1 for every negative value.
    static int GetNumFigures(std::int64_t value);
    static int GetFig(std::int64_t value);
    // The shortest signed way from `from` to `to` on a circle of `max` units.
    static int GetCircularDifference(int from, int to, int max);
    static float GetCircularDifference(float from, float to, float max);
    // Eases to `to` over the first half of `length`, and back over the second.
    static int Easing2(int from, int to, int length, int frame, int edging);
    static float Easing2(float from, float to, int length, int frame, int edging);

    // ---- Random numbers, from a generator apart from that of the game rules ----

    // From 0 to n - 1; the raw draw for an n of 0.
    static int Random(int n);
    static int Random2(int n);
    static void Randomize(std::int64_t seed);
    // The next draw seeds the generator from the clock again.
    static void ForgetRandomSeed();
    // An index, each as likely as its weight; -1 when there is nothing to pick.
    static int RandomChoice(const Array<int>& ratio);
    static int RandomChoice(const Array<int>& ratio, int ratioTotal);

    // ---- Table cells: numbers separated by ",", rows by "&" and blocks by "@" ----

    static Array<int> GetIntArray(const String& src);
    static Array<Array<int>> GetInt2Array(const String& src);
    static Array<Array<Array<int>>> GetInt3Array(const String& src);

    // ---- Packing: a count, then the elements. Unpacking gives `size` elements, or as many as were packed ----

    static Bytes BooleanToByteArray(const Array<bool>& bools);
    static Array<bool> SbyteArrayToBoolean(const Bytes& src, int size = -1);
    static Bytes IntToByteArray(const Array<int>& ints);
    static Array<int> SbyteArrayToInt(const Bytes& src, int size = -1);

    // ---- Plane geometry. Point lists are flat {x, y, x, y...}; `cross` gets a hit as (x, 0, y) ----

    // A segment against an arc. Angles are in degrees, clockwise from the top.
    static bool CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float cr, float startAngle,
                                float arcAngle, Vector3D* cross = nullptr);
    // The same with the arc given by its ends.
    static bool CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float cr, float arc1x,
                                float arc1y, float arc2x, float arc2y, Vector3D* cross = nullptr);
    // Whether two moving circles meet within one step.
    static bool CheckHitCircle(float x1, float y1, float vx1, float vy1, float radius1, float x2, float y2, float vx2,
                               float vy2, float radius2, Vector3D* cross = nullptr);
    // Two segments; touching counts.
    static bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                                  float b2y);
    static bool CheckHitLinePoint(int x, int y, int x1, int y1, int x2, int y2);
    // Two sets of separate segments, two points each.
    static bool CheckHitLines(const Array<float>& points1, int count1, const Array<float>& points2, int count2);
    // Whether (px, py) is within `r` of the endless line through (x, y) along (vx, vy).
    static bool CheckHitCylinder(float x, float y, float vx, float vy, float r, float px, float py);
    // Both are for convex polygons.
    static bool IsContainPoint(const Array<float>& points, int count, float x, float z);
    static bool CheckContainPolygons(const Array<float>& points1, int count1, const Array<float>& points2, int count2);

    static PointF GetTriangleCenter(float x1, float y1, float x2, float y2, float x3, float y3);
    // Not normalised.
    static PointF GetNormalVector(float x1, float y1, float x2, float y2);
    static float GetDistanceSq(float x1, float y1, float x2, float y2);
    // The point of the line through a1 and a2 that is nearest to p on the isometric floor; none without a line.
    static std::optional<Point> GetCrossIsometriPlane(int a1x, int a1y, int a2x, int a2y, int px, int py);

private:
    template <class T>
    static constexpr bool Less(T a, T b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a)) return !std::isnan(b);
        }
        return a < b;
    }
};

}  // namespace quendrast
