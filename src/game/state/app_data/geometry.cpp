// Numbers and plane geometry.
#include <algorithm>

#include "core/math/fast_math.h"
#include "core/math/morvo_math.h"
#include "core/text/string_util.h"
#include "game/data/util.h"
#include "game/state/app_data.h"

namespace quendrast {
namespace {

// Whether an edge that spans row y meets it at or to the right of x.
bool CrossesRightOf(const Point& p, const Point& q, int x, int y) {
    if ((p.X >= x) == (q.X >= x)) return p.X >= x;
    return p.X + (y - p.Y) * (q.X - p.X) / (q.Y - p.Y) >= x;
}

// The edges are found in int, so that a right or bottom edge past the range of T still counts as the farthest.
template <class T>
BasicRect<T> Union(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int width = std::max(x1 + w1, x2 + w2) - left;
    const int height = std::max(y1 + h1, y2 + h2) - top;
    return {static_cast<T>(left), static_cast<T>(top), static_cast<T>(width), static_cast<T>(height)};
}

// An empty rectangle adds nothing.
template <class T>
BasicRect<T> Union(const BasicRect<T>& rc1, const BasicRect<T>& rc2) {
    if (rc1.IsEmpty()) return rc2;
    if (rc2.IsEmpty()) return rc1;
    return Union<T>(rc1.X, rc1.Y, rc1.Width, rc1.Height, rc2.X, rc2.Y, rc2.Width, rc2.Height);
}

}  // namespace

int AppData::RoundFloat(float value) { return Util::Around(value); }

int AppData::RotaryMotion(int angle, int scale) { return RoundFloat(FastMath::Sin(angle) * scale); }

int AppData::GetFig(std::int64_t value) { return Util::GetFig(value); }

// An exchange sort that carries each smallest value down to its place; equal values keep their order.
void AppData::Sort(Array<int>& list) {
    const int n = list.Size();
    for (int i = 0; i < n - 1; i++) {
        for (int j = n - 1; j > i; j--) {
            if (list[j] < list[j - 1]) std::swap(list[j - 1], list[j]);
        }
    }
}

String AppData::Format(int v, int len, char16_t pad) { return StringUtil::FormatString(Concat(v), len, pad); }

Rect AppData::CompositeRect(const Rect& rc1, const Rect& rc2) { return Union(rc1, rc2); }

Rect AppData::CompositeRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    return Union<int>(x1, y1, w1, h1, x2, y2, w2, h2);
}

ShortRect AppData::CompositeRect(const ShortRect& rc1, const ShortRect& rc2) { return Union(rc1, rc2); }

ShortRect AppData::CompositeRect(std::int16_t x1, std::int16_t y1, std::int16_t w1, std::int16_t h1, std::int16_t x2,
                                 std::int16_t y2, std::int16_t w2, std::int16_t h2) {
    return Union<std::int16_t>(x1, y1, w1, h1, x2, y2, w2, h2);
}

// Each line is known by the row in which it meets x = 0.
Point AppData::GetCrossPoint(int x1, int y1, int x2, int y2, bool side) {
    if (!side) return GetCrossPoint(x2, y2, x1, y1, true);
    const int downRight = y1 - x1 / 2;
    const int downLeft = (x2 + 2 * y2) / 2;
    return {downLeft - downRight, (downLeft + downRight) / 2};
}

FixedArray<Point, 2> AppData::GetCrossPoint(int x1, int y1, int x2, int y2) {
    return {GetCrossPoint(x1, y1, x2, y2, true), GetCrossPoint(x1, y1, x2, y2, false)};
}

Point AppData::RotatePoint(int x, int y, int dir) {
    switch (dir) {
        case DIR_UP: return {x, y};
        case DIR_RIGHT: return {-y, x};
        case DIR_DOWN: return {-x, -y};
        default: return {y, -x};
    }
}

// By the winding number.
bool AppData::CheckPointInPolygon(int x, int y, const Array<Point>& aPoint) {
    int winding = 0;
    for (int i = 0; i < aPoint.Size(); i++) {
        const Point& p = aPoint[i];
        const Point& q = aPoint[(i + 1) % aPoint.Size()];
        if ((p.Y >= y) != (q.Y >= y) && CrossesRightOf(p, q, x, y)) winding += p.Y < y ? 1 : -1;
    }
    return winding != 0;
}

FixedArray<float, 3> AppData::GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
    return MorvoMath::GetInscribedCircle(ax, ay, bx, by, cx, cy);
}

FixedArray<float, 3> AppData::GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
    return MorvoMath::GetCircumscribedCircle(ax, ay, bx, by, cx, cy);
}

FixedArray<float, 3> AppData::GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int side) {
    return MorvoMath::GetEscribedCircle(ax, ay, bx, by, cx, cy, side);
}

}  // namespace quendrast
