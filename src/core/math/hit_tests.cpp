/*
 * Tests points, circles, boxes, segments and polygons against each other, and finds crossing
 * points. Most Vector3D overloads drop the height with Flat, run the planar test on x and z, and
 * put any resulting point back at height 0 with OnGround. Segment tests come in two kinds:
 * CrossSegments solves for the crossing point, while CheckHitLinePlane only compares sides and
 * answers yes or no. Borders generally count as hits, because the comparisons include equality.
 */
#include "core/math/morvo_math.h"

namespace morvo {
namespace {

PointF Flat(const Vector3D& v) { return {v.x_, v.z_}; }
Vector3D OnGround(const PointF& p) { return {p.X, 0, p.Y}; }

bool Between(float low, float value, float high) { return low <= value && value <= high; }

// Tells whether two intervals, with their ends in either order, leave a gap; touching ends do not.
bool Apart(float a1, float a2, float b1, float b2) {
    return std::max(a1, a2) < std::min(b1, b2) || std::min(a1, a2) > std::max(b1, b2);
}

// Whether p and q lie on opposite sides of the infinite line through from and to. The cross
// products then differ in sign, and a product of 0 means that at least one point is on the line.
bool Straddles(const PointF& from, const PointF& to, const PointF& p, const PointF& q) {
    return (to - from).Cross(p - from) * (to - from).Cross(q - from) <= 0;
}

// Solves for the fractions of the way along both segments at which they meet. For (0,0)-(4,0) and
// (1,-1)-(1,1) the determinant is 8, alongCd is 0.5 and alongAb is 0.25, so they cross at (1, 0).
template <class T>
std::optional<PointF> CrossSegments(const BasicPoint<T>& a, const BasicPoint<T>& b, const BasicPoint<T>& c,
                                    const BasicPoint<T>& d) {
    const float determinant = (b - a).Cross(d - c);
    // Parallel segments and those of zero length end here, so even overlapping collinear ones
    // yield no crossing.
    if (determinant == 0) return std::nullopt;
    const float alongCd = (c - a).Cross(b - a) / determinant;
    const float alongAb = (c - a).Cross(d - c) / determinant;
    if (alongCd < 0 || alongCd > 1 || alongAb < 0 || alongAb > 1) return std::nullopt;

    // A segment along an axis gives its coordinate exactly.
    const float x = c.X == d.X ? c.X : a.X + alongAb * (b.X - a.X);
    const float y = c.Y == d.Y ? c.Y : a.Y + alongAb * (b.Y - a.Y);
    // The H of the result is taken from a, not interpolated.
    return PointF(x, y, a.H);
}

}  // namespace

bool MorvoMath::CheckHitPointCircle(Pt p, const CircleF& circle) {
    // Comparing squares avoids the root, and a point exactly on the circle counts.
    return (p - circle.Position).GetLength2() <= circle.Radius * circle.Radius;
}

bool MorvoMath::CheckHitPointCircle(Vec p, Vec centre, float radius) {
    return CheckHitPointCircle(Flat(p), {Flat(centre), radius});
}

bool MorvoMath::CheckHitPointBox(Pt p, Pt min, Pt max) {
    return Between(min.X, p.X, max.X) && Between(min.Y, p.Y, max.Y) && Between(min.H, p.H, max.H);
}

bool MorvoMath::CheckHitPointBox(Vec p, Vec min, Vec max) {
    // Unlike the circle and triangle tests, this converts with PointF's own constructor rather
    // than Flat.
    return CheckHitPointBox(PointF(p), PointF(min), PointF(max));
}

bool MorvoMath::CheckHitPointTriangle(Pt p, Pt v1, Pt v2, Pt v3) {
    const float k1 = (v1 - p).Cross(v2 - p);
    const float k2 = (v2 - p).Cross(v3 - p);
    const float k3 = (v3 - p).Cross(v1 - p);
    // The point is inside when it lies on the same side of all three edges. Accepting both signs
    // makes the winding irrelevant, and zeros let points on an edge count.
    return (k1 >= 0 && k2 >= 0 && k3 >= 0) || (k1 <= 0 && k2 <= 0 && k3 <= 0);
}

bool MorvoMath::CheckHitPointTriangle(Vec p, Vec v1, Vec v2, Vec v3) {
    return CheckHitPointTriangle(Flat(p), Flat(v1), Flat(v2), Flat(v3));
}

// Compares the point's side of each later edge with its side of the first, so the corners must go
// around a convex polygon, in either direction. With no corners the answer is true.
bool MorvoMath::IsContainPoint(const Array<PointF>& corners, float x, float y) {
    const auto sideOfEdge = [&](int i) {
        const PointF fromCorner = PointF(x, y) - corners[i];
        // The modulo closes the polygon by joining the last corner to the first.
        const PointF fromNext = PointF(x, y) - corners[(i + 1) % corners.Size()];
        return fromCorner.Cross(fromNext - fromCorner);
    };
    const float first = corners.IsEmpty() ? 0 : sideOfEdge(0);
    for (int i = 1; i < corners.Size(); i++) {
        const float side = sideOfEdge(i);
        if ((first >= 0 && side < 0) || (first <= 0 && side > 0)) return false;
    }
    return true;
}

bool MorvoMath::IsContainPoint(const Array<Vector3D>& corners, float x, float z) {
    Array<PointF> flat;
    for (const Vector3D& corner : corners) flat.Add(Flat(corner));
    return IsContainPoint(flat, x, z);
}

bool MorvoMath::CheckHitRect(const Array<int>& rect1, const Array<int>& rect2) {
    return CheckHitRect(rect1[0], rect1[1], rect1[2], rect1[3], rect2[0], rect2[1], rect2[2], rect2[3]);
}

bool MorvoMath::CheckHitRect(const RectF& rect1, const RectF& rect2) {
    return CheckHitRect(rect1.X, rect1.Y, rect1.Width, rect1.Height, rect2.X, rect2.Y, rect2.Width, rect2.Height);
}

bool MorvoMath::CheckHitCircle(const CircleF& c1, const CircleF& c2) {
    // Two circles meet when one centre lies within a circle of both radii around the other: radii
    // 2 and 3 at distance 5 compare 25 <= 25 and touch.
    return CheckHitPointCircle(c1.Position, {c2.Position, c1.Radius + c2.Radius});
}

bool MorvoMath::CheckHitCircle(Vec pos1, float rad1, Vec pos2, float rad2) {
    return CheckHitPointCircle(pos1, pos2, rad1 + rad2);
}

Hit MorvoMath::CheckHitLine(Pt a, Pt b, Pt c, Pt d) {
    const std::optional<PointF> cross = CrossSegments(a, b, c, d);
    // The second value is a fixed 1 here, whereas CheckHitLineCircle passes the fraction along the
    // segment.
    return cross ? Hit(*cross, 1) : Hit(false);
}

std::optional<Point> MorvoMath::CheckHitLine(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy) {
    return std::optional<Point>(CrossSegments<int>({ax, ay}, {bx, by}, {cx, cy}, {dx, dy}));
}

std::optional<PointF> MorvoMath::CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                                              float dy) {
    return CrossSegments<float>({ax, ay}, {bx, by}, {cx, cy}, {dx, dy});
}

bool MorvoMath::CheckHitLinePlane(Pt a1, Pt a2, Pt b1, Pt b2) {
    // The side test alone would accept (0,0)-(1,0) and (2,0)-(3,0), whose cross products are all
    // 0; the test of extents rejects them. Collinear segments that overlap do count, unlike in
    // CheckHitLine.
    return CheckLineCrossRough(a1, a2, b1, b2) && CheckLineCrossLeftRight(a1, a2, b1, b2);
}

bool MorvoMath::CheckHitLinePlane(Vec a1, Vec a2, Vec b1, Vec b2) {
    return CheckHitLinePlane(Flat(a1), Flat(a2), Flat(b1), Flat(b2));
}

bool MorvoMath::CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                                  float b2y) {
    return CheckHitLinePlane({a1x, a1y}, {a2x, a2y}, {b1x, b1y}, {b2x, b2y});
}

bool MorvoMath::CheckLineCrossRough(Pt a1, Pt a2, Pt b1, Pt b2) {
    return !Apart(a1.X, a2.X, b1.X, b2.X) && !Apart(a1.Y, a2.Y, b1.Y, b2.Y);
}

bool MorvoMath::CheckLineCrossLeftRight(Pt a1, Pt a2, Pt b1, Pt b2) {
    return Straddles(a1, a2, b1, b2) && Straddles(b1, b2, a1, a2);
}

bool MorvoMath::CheckHitLineRect(Pt p1, Pt p2, float rcx, float rcy, float rcw, float rch) {
    const RectF rect(rcx, rcy, rcw, rch);
    // A segment wholly inside crosses no edge, so its ends are tested first.
    if (CheckHitPointRect(p1, rect) || CheckHitPointRect(p2, rect)) return true;

    // The corners go around the rectangle, so each one and its successor form an edge.
    const FixedArray<PointF, 4> corners{{{rcx, rcy}, {rcx + rcw, rcy}, {rcx + rcw, rcy + rch}, {rcx, rcy + rch}}};
    for (int i = 0; i < corners.Size(); i++) {
        if (CheckHitLinePlane(p1, p2, corners[i], corners[(i + 1) % corners.Size()])) return true;
    }
    return false;
}

bool MorvoMath::CheckHitLineRect(Vec p1, Vec p2, float rcx, float rcy, float rcw, float rch) {
    return CheckHitLineRect(Flat(p1), Flat(p2), rcx, rcy, rcw, rch);
}

// Solves |p1 + along * t - centre| = radius for t. From (0,0) to (10,0) with a circle of radius 2
// at (5,0), a is 100, b is -100 and c is 21, so t is (100 - 40) / 200 = 0.3 and the hit is at (3,
// 0).
Hit MorvoMath::CheckHitLineCircle(Pt p1, Pt p2, const CircleF& circle) {
    const PointF along = p2 - p1;
    // A segment without length would make a zero and the division below meaningless.
    if (along.X == 0 && along.Y == 0) return false;

    const PointF fromCentre = p1 - circle.Position;
    const float a = along.Dot(along);
    const float b = 2 * along.Dot(fromCentre);
    const float c = fromCentre.Dot(fromCentre) - circle.Radius * circle.Radius;
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return false;

    // The smaller root is the point of entry. A segment that starts inside the circle has a
    // negative one and reports no hit.
    const float t = (-b - std::sqrt(discriminant)) / (2 * a);
    return Between(0, t, 1) ? Hit(p1 + along * t, t) : Hit(false);
}

// Takes a displacement from start, not an end point, and returns the point at height 0.
std::optional<Vector3D> MorvoMath::CheckHitLineCircle(Vec start, Vec along, Vec centre, float radius) {
    const Hit hit = CheckHitLineCircle(Flat(start), Flat(start + along), {Flat(centre), radius});
    return hit ? std::optional(OnGround(hit.CrossPoint)) : std::nullopt;
}

PointF MorvoMath::GetCrossLine(Pt v1, Pt v2, Pt v3, Pt v4) {
    // Each line as a x + b y + c = 0.
    const float a1 = v2.Y - v1.Y, b1 = v1.X - v2.X, c1 = -(a1 * v1.X + b1 * v1.Y);
    const float a2 = v4.Y - v3.Y, b2 = v3.X - v4.X, c2 = -(a2 * v3.X + b2 * v3.Y);
    // The lines are unbounded, so the crossing may lie outside the given points. They must not be
    // parallel, since the determinant is then 0.
    const float determinant = b1 * a2 - a1 * b2;
    return {(c1 * b2 - b1 * c2) / determinant, (a1 * c2 - c1 * a2) / determinant};
}

Vector3D MorvoMath::GetCrossLine(Vec v1, Vec v2, Vec v3, Vec v4) {
    return OnGround(GetCrossLine(Flat(v1), Flat(v2), Flat(v3), Flat(v4)));
}

Vector3D MorvoMath::GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x,
                                 float v4y) {
    return OnGround(GetCrossLine({v1x, v1y}, {v2x, v2y}, {v3x, v3y}, {v4x, v4y}));
}

Hit MorvoMath::GetCrossPlane(Pt a1, Pt a2, Pt p) {
    const PointF along = a2 - a1;
    if (along.X == 0 && along.Y == 0) return false;
    // The foot of the perpendicular from p, not limited to the segment: for (0,0)-(4,0) and p
    // (6,3) the factor is 24 / 16 = 1.5, which gives (6, 0).
    return {a1 + along * (along.Dot(p - a1) / along.GetLength2()), 1};
}

std::optional<Vector3D> MorvoMath::GetCrossPlane(Vec a1, Vec a2, Vec p) {
    const Hit hit = GetCrossPlane(Flat(a1), Flat(a2), Flat(p));
    return hit ? std::optional(OnGround(hit.CrossPoint)) : std::nullopt;
}

}  // namespace morvo
