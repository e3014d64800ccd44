/*
 * Hit tests on the flat floor, plus a few derived points and vectors, with no stored state. Point
 * lists are flat arrays of x, y pairs, and a count is of points, not floats. Line sets and
 * polygons share one loop over pairs of segments; the polygon test adds a vertex test for an
 * outline that lies wholly inside the other. Hits handed out as a Vector3D carry the plane's y in
 * z, and are written only when there is a hit.
 */
#include "game/data/util.h"

#include "core/math/fast_math.h"
#include "core/math/morvo_math.h"

namespace quendrast {

namespace {

struct Vec {
    float x;
    float y;

    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
};

float Cross(Vec u, Vec v) { return u.x * v.y - u.y * v.x; }

Vec PointAt(const Array<float>& points, int index) { return {points[index * 2], points[index * 2 + 1]}; }

// All three are relative to the centre. The arc runs clockwise from `start` to `end`.
bool IsOnArc(Vec point, Vec start, Vec end) {
    // With y pointing down, a positive cross product means that the second vector lies clockwise
    // of the first, by less than half a turn. From the top (0, -1) to the right (1, 0) it is 1, so
    // a point must pass both tests. On a longer arc either one is enough, as only points in the
    // short gap fail both.
    const bool pastStart = Cross(start, point) >= 0;
    const bool beforeEnd = Cross(end, point) <= 0;
    const bool atMostHalfTurn = Cross(start, end) >= 0;
    return atMostHalfTurn ? pastStart && beforeEnd : pastStart || beforeEnd;
}

// Tests the segments from each `step`-th point to the point after it.
bool AnySegmentsCross(const Array<float>& points1, int count1, const Array<float>& points2, int count2, int step) {
    // Step 1 follows a connected line, step 2 takes separate pairs: 4 points give 0-1, 1-2, 2-3 or
    // just 0-1, 2-3.
    for (int i = 0; i + 1 < count1; i += step) {
        const Vec a1 = PointAt(points1, i);
        const Vec a2 = PointAt(points1, i + 1);
        for (int j = 0; j + 1 < count2; j += step) {
            const Vec b1 = PointAt(points2, j);
            const Vec b2 = PointAt(points2, j + 1);
            if (Util::CheckHitLinePlane(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y)) return true;
        }
    }
    return false;
}

bool ContainsAnyVertex(const Array<float>& polygon, int corners, const Array<float>& points, int count) {
    // IsContainPoint accepts every point for 0 or 1 corners, and a whole endless line for 2, so
    // such shapes are ruled out here.
    if (corners <= 2) return false;
    for (int i = 0; i < count; ++i) {
        const Vec point = PointAt(points, i);
        if (Util::IsContainPoint(polygon, corners, point.x, point.y)) return true;
    }
    return false;
}

}  // namespace

bool Util::CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float cr, float startAngle,
                           float arcAngle, Vector3D* cross) {
    // IsOnArc needs its ends in clockwise order, so a backward sweep is turned round: 90 with -30
    // becomes 60 to 90.
    const float start = arcAngle < 0 ? startAngle + arcAngle : startAngle;
    const float end = start + ClampMax(std::abs(arcAngle), 360);
    return CheckHitLineArc(x1, y1, x2, y2, cx, cy, cr, cx + cr * FastMath::Sin(start), cy - cr * FastMath::Cos(start),
                           cx + cr * FastMath::Sin(end), cy - cr * FastMath::Cos(end), cross);
}

bool Util::CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float cr, float arc1x,
                           float arc1y, float arc2x, float arc2y, Vector3D* cross) {
    const Vec centre{cx, cy};
    const Vec way{x2 - x1, y2 - y1};
    const Vec from = Vec{x1, y1} - centre;

    // Where along the segment the distance to the centre is the radius.
    const float a = way.x * way.x + way.y * way.y;
    const float b = 2 * (way.x * from.x + way.y * from.y);
    const float c = from.x * from.x + from.y * from.y - cr * cr;
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return false;

    const float root = FastMath::Sqrt(discriminant);
    // The smaller t comes first, so the hit nearer to (x1, y1) wins. From (-10, 0) to (10, 0)
    // against radius 5 round the origin, t is 0.25 and 0.75, and the hit is (-5, 0).
    for (const float t : {(-b - root) / (2 * a), (root - b) / (2 * a)}) {
        // Negated so that NaN is skipped too: a segment without length divides 0 by 0.
        if (!(t >= 0 && t <= 1)) continue;
        const Vec hit{x1 + way.x * t, y1 + way.y * t};
        if (!IsOnArc(hit - centre, Vec{arc1x, arc1y} - centre, Vec{arc2x, arc2y} - centre)) continue;
        if (cross) cross->Set(hit.x, 0, hit.y);
        return true;
    }
    return false;
}

bool Util::CheckHitCircle(float x1, float y1, float vx1, float vy1, float radius1, float x2, float y2, float vx2,
                          float vy2, float radius2, Vector3D* cross) {
    // All the motion is given to the first centre and both radii to the second, which leaves a
    // point moving against a circle at rest.
    const std::optional<Vector3D> hit = MorvoMath::CheckHitLineCircle(
        Vector3D(x1, 0, y1), Vector3D(vx1 - vx2, 0, vy1 - vy2), Vector3D(x2, 0, y2), radius1 + radius2);
    if (hit && cross) *cross = *hit;
    return hit.has_value();
}

bool Util::CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x, float b2y) {
    return MorvoMath::CheckHitLinePlane(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y);
}

bool Util::CheckHitLinePoint(int x, int y, int x1, int y1, int x2, int y2) {
    const auto between = [](int v, int a, int b) { return Min(a, b) <= v && v <= Max(a, b); };
    // Comparing products avoids a division, so upright lines need no special case: (2, 4) between
    // (0, 0) and (3, 6) gives 12 on both sides.
    return between(x, x1, x2) && between(y, y1, y2) && (x2 - x1) * (y - y1) == (x - x1) * (y2 - y1);
}

bool Util::CheckHitLines(const Array<float>& points1, int count1, const Array<float>& points2, int count2) {
    return AnySegmentsCross(points1, count1, points2, count2, 2);
}

bool Util::CheckHitCylinder(float x, float y, float vx, float vy, float r, float px, float py) {
    if (vx == 0 && vy == 0) return false;
    // Distance to the endless line through (x, y), ahead and behind alike: direction (3, 4) and
    // offset (5, 0) give 20 / 5 = 4.
    return std::abs(Cross({vx, vy}, {px - x, py - y})) / FastMath::Sqrt(vx * vx + vy * vy) <= r;
}

// For convex outlines of either winding: an inner point has every edge on the same side. In the
// square (0, 0), (2, 0), (2, 2), (0, 2) the point (1, 1) gets 2 each time, while (3, 1) gets 2,
// then -2, and is out.
bool Util::IsContainPoint(const Array<float>& points, int count, float x, float z) {
    const auto sideOfEdge = [&](int i) {
        const Vec here = Vec{x, z} - PointAt(points, i);
        const Vec next = Vec{x, z} - PointAt(points, (i + 1) % count);
        return Cross(here, next - here);
    };
    // Has to precede sideOfEdge, which takes a remainder by count.
    if (count <= 0) return true;

    const float first = sideOfEdge(0);
    for (int i = 1; i < count; ++i) {
        const float side = sideOfEdge(i);
        if ((first >= 0 && side < 0) || (first <= 0 && side > 0)) return false;
    }
    return true;
}

// The closing edges are not tested against each other.
bool Util::CheckContainPolygons(const Array<float>& points1, int count1, const Array<float>& points2, int count2) {
    return AnySegmentsCross(points1, count1, points2, count2, 1) ||
           ContainsAnyVertex(points2, count2, points1, count1) || ContainsAnyVertex(points1, count1, points2, count2);
}

PointF Util::GetTriangleCenter(float x1, float y1, float x2, float y2, float x3, float y3) {
    return PointF(x1 + ((x2 - x1) + (x3 - x1)) / 3, y1 + ((y2 - y1) + (y3 - y1)) / 3);
}

// Keeps the segment's length: (0, 0) to (3, 0) gives (0, -3).
PointF Util::GetNormalVector(float x1, float y1, float x2, float y2) { return PointF(y2 - y1, -(x2 - x1)); }

float Util::GetDistanceSq(float x1, float y1, float x2, float y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

// The floor is drawn twice as wide as deep, so distances are measured with every x halved.
std::optional<Point> Util::GetCrossIsometriPlane(int a1x, int a1y, int a2x, int a2y, int px, int py) {
    const int ax = a1x / 2;
    const int dx = a2x / 2 - ax;
    const int dy = a2y - a1y;
    // Also true of different ends whose x halve to the same number, such as 10 and 11 at one y.
    if (dx == 0 && dy == 0) return std::nullopt;

    // The foot of the perpendicular from p; t is not limited to 0..1, so it may lie beyond the
    // ends. For (0, 0) to (40, 20) and p (40, 0), t is 0.5 and the result (20, 10).
    const float t = static_cast<float>((px / 2 - ax) * dx + (py - a1y) * dy) / static_cast<float>(dx * dx + dy * dy);
    return Point((ax + ToInt(t * dx)) * 2, a1y + ToInt(t * dy));
}

}  // namespace quendrast
