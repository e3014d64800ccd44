#pragma once

#include <span>

#include "core/geometry/circle.h"
#include "core/geometry/rect.h"
#include "core/math/transform.h"
#include "core/vector.h"

namespace morvo {

// Whether something was hit, where, and how far along the moving segment (0 to 1).
class Hit {
public:
    PointF CrossPoint;
    float DeltaTime = 0;

    Hit() = default;
    Hit(bool isHit) : Hit({NAN, NAN, NAN}, isHit ? 1 : NAN) {}
    Hit(const PointF& cross, float deltaTime) : CrossPoint(cross), DeltaTime(deltaTime), assign_(true) {}
    Hit(float x, float y, float h, float deltaTime) : Hit({x, y, h}, deltaTime) {}

    bool IsHit() const { return assign_ && !std::isnan(DeltaTime); }
    explicit operator bool() const { return IsHit(); }

private:
    bool assign_ = false;
};

// Plane geometry and hit tests; angles in degrees. Points work in X and Y, vectors in x and z.
struct MorvoMath {
    static constexpr float PI = 3.1415927f;

    using Vec = const Vector3D&;
    using Pt = const PointF&;
    using Triple = FixedArray<float, 3>;

    // ---- Points in shapes. A rectangle's edges do not count; those of the other shapes do. ----
    static constexpr bool CheckHitPointRect(auto x, auto y, auto rcx, auto rcy, auto rcw, auto rch) {
        return rcx < x && x < rcx + rcw && rcy < y && y < rcy + rch;
    }
    template <class T>
    static constexpr bool CheckHitPointRect(const BasicPoint<T>& p, const BasicRect<T>& rc) {
        return CheckHitPointRect(p.X, p.Y, rc.X, rc.Y, rc.Width, rc.Height);
    }
    static bool CheckHitPointCircle(Pt p, const CircleF& circle);
    static bool CheckHitPointCircle(Vec p, Vec centre, float radius);
    static bool CheckHitPointBox(Pt p, Pt min, Pt max);
    static bool CheckHitPointBox(Vec p, Vec min, Vec max);
    static bool CheckHitPointTriangle(Pt p, Pt v1, Pt v2, Pt v3);
    static bool CheckHitPointTriangle(Vec p, Vec v1, Vec v2, Vec v3);
    // For a convex polygon.
    static bool IsContainPoint(const Array<PointF>& corners, float x, float y);
    static bool IsContainPoint(const Array<Vector3D>& corners, float x, float z);

    // ---- Overlaps. Touching counts. ----
    static constexpr bool CheckHitRect(auto x1, auto y1, auto w1, auto h1, auto x2, auto y2, auto w2, auto h2) {
        return x1 + w1 >= x2 && x2 + w2 >= x1 && y2 + h2 >= y1 && y1 + h1 >= y2;
    }
    static bool CheckHitRect(const Array<int>& rect1, const Array<int>& rect2);
    static bool CheckHitRect(const RectF& rect1, const RectF& rect2);
    static bool CheckHitCircle(const CircleF& c1, const CircleF& c2);
    static bool CheckHitCircle(Vec pos1, float rad1, Vec pos2, float rad2);

    // ---- Segments ----
    // Where AB crosses CD. Parallel segments miss, even when they overlap.
    static Hit CheckHitLine(Pt a, Pt b, Pt c, Pt d);
    static std::optional<Point> CheckHitLine(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy);
    static std::optional<PointF> CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                                              float dy);
    // Whether two segments cross, touch or overlap.
    static bool CheckHitLinePlane(Pt a1, Pt a2, Pt b1, Pt b2);
    static bool CheckHitLinePlane(Vec a1, Vec a2, Vec b1, Vec b2);
    static bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                                  float b2y);
    static bool CheckLineCrossRough(Pt a1, Pt a2, Pt b1, Pt b2);
    static bool CheckLineCrossLeftRight(Pt a1, Pt a2, Pt b1, Pt b2);
    static bool CheckHitLineRect(Pt p1, Pt p2, float rcx, float rcy, float rcw, float rch);
    static bool CheckHitLineRect(Vec p1, Vec p2, float rcx, float rcy, float rcw, float rch);
    // Where a segment enters a circle. One that starts inside misses.
    static Hit CheckHitLineCircle(Pt p1, Pt p2, const CircleF& circle);
    static std::optional<Vector3D> CheckHitLineCircle(Vec start, Vec along, Vec centre, float radius);

    // ---- Crossing points of endless lines; parallel ones give no finite point. ----
    static PointF GetCrossLine(Pt v1, Pt v2, Pt v3, Pt v4);
    static Vector3D GetCrossLine(Vec v1, Vec v2, Vec v3, Vec v4);
    static Vector3D GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x,
                                 float v4y);
    // The foot of the perpendicular from p.
    static Hit GetCrossPlane(Pt a1, Pt a2, Pt p);
    static std::optional<Vector3D> GetCrossPlane(Vec a1, Vec a2, Vec p);

    // ---- Angles and sides ----
    // From 0 up to 360, measured from +z toward +x.
    static float VecToAngle(float x, float z);
    static float VecToAngle(float v1x, float v1y, float v2x, float v2y);
    static float GetDifferenceAngle(float angle1, float angle2);
    // 1, -1, or 0 on the line.
    static int GetLineSide(float px, float py, float x1, float y1, float x2, float y2);

    // ---- Vectors and distances ----
    static constexpr float DotProduct(float v1x, float v1y, float v2x, float v2y) { return v1x * v2x + v1y * v2y; }
    // AB . CD, and AB . AC.
    template <class T>
    static constexpr T DotProduct(T ax, T ay, T bx, T by, T cx, T cy, T dx, T dy) {
        return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
    }
    template <class T>
    static constexpr T DotProduct(T ax, T ay, T bx, T by, T cx, T cy) {
        return DotProduct(ax, ay, bx, by, ax, ay, cx, cy);
    }
    static float GetDistance(float x1, float y1, float x2, float y2);
    static float GetDistanceSq(float x1, float y1, float x2, float y2);
    static Vector3D GetNormalVector(Vec p1, Vec p2, Vec p3);
    static PointF GetNormalVector2D(Pt v1, Pt v2);
    static FixedArray<float, 2> GetNormalVector2D(float x1, float y1, float x2, float y2);

    // ---- Triangles. A circle is its centre's x and y, and its radius. ----
    static float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy);
    static Triple GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
    static Triple GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
    // Beyond AB for side 0, BC for 1, CA for 2.
    static Triple GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int side = 0);

    // ---- Throws ----
    // NaN when the distance is out of reach.
    static float GetArrivalAngle(float speed, float gravity, float distance);
    static float GetArrivalDistance(float speed, float gravity, float angle);
    static float GetArrivalSpeed(float gravity, float angle, float distance);

    // ---- Others ----
    // Projects a point onto a view of 240 x 240; the third number is its depth.
    static Triple TransPoint(float x, float y, float z, Transform viewMatrix, int viewAngle);
    static int Pow(int x, int y);
    // One too high for a number just below a square.
    static std::int64_t Sqrt(std::int64_t c);
    static float Cbrt(float c);
    static void Sort(Array<int>& list);
    // Sorts the rows ascending by a column, and returns them in that order or in reverse. Not stable.
    static Array<Array<int>> QSort(Array<Array<int>>& rows, int column, bool ascending);
    static void QuickSort(Array<Array<int>>& rows, int first, int last, int column);
    // The cells from the first to the second, both included. `isXInc` learns whether x advanced at every step.
    static VList<Point> GetLine(int x1, int y1, int x2, int y2, bool* isXInc = nullptr);
};

}  // namespace morvo
