/*
 * Computes angles, normals, triangle circles, throws, a view projection, roots, sorted rows and
 * grid lines, keeping no state between calls. The triangle functions pack their corners into a
 * Triangle and turn its side lengths into weights; the weighted sum of the corners over the total
 * weight is a circle's centre. Results that have no finite answer are mostly left to
 * floating-point arithmetic, so callers must expect NaN or infinity.
 */
#include "core/math/morvo_math.h"

#include "core/array_util.h"
#include "core/math/fast_math.h"

namespace morvo {
namespace {

struct Triangle {
    PointF a, b, c;

    // The same for either winding, and zero when the corners lie on one line.
    float DoubleArea() const { return FastMath::Abs((b - a).Cross(c - a)); }
    // The lengths of the sides that face a, b and c.
    MorvoMath::Triple Sides() const { return {(c - b).GetLength(), (a - c).GetLength(), (b - a).GetLength()}; }
    PointF WeightedSum(const MorvoMath::Triple& weights) const {
        return a * weights[0] + b * weights[1] + c * weights[2];
    }

    // A circle that touches all three sides; a negated length puts it beyond that side.
    MorvoMath::Triple TouchingCircle(const MorvoMath::Triple& sides) const {
        // Sides 3, 4 and 5 have a sum of 12 and a doubled area of 12, so the radius is 1. With the
        // 3 negated the sum is 6 and the radius 2.
        const float sum = sides[0] + sides[1] + sides[2];
        const PointF centre = WeightedSum(sides) / sum;
        return {centre.X, centre.Y, DoubleArea() / sum};
    }
};

PointF Unit(const PointF& v) {
    const float square = v.GetLength2();
    return square > 0.9999f && square < 1.0001f ? v : v / v.GetLength();
}

}  // namespace

float MorvoMath::VecToAngle(float x, float z) {
    if (x == 0) return z < 0 ? 180 : 0;
    const float angle = FastMath::Atan2(z, x);
    return x < 0 ? std::fmod(angle + 180, 360.0f) : angle;
}

float MorvoMath::VecToAngle(float v1x, float v1y, float v2x, float v2y) {
    const PointF from = Unit({v1x, v1y});
    const PointF to = Unit({v2x, v2y});
    // Rounding can push the dot product of two unit vectors just past 1 or -1, where the arc
    // cosine is undefined.
    const float angle = FastMath::Acos(JMath::Clamp(from.Dot(to), -1.0f, 1.0f));
    // The arc cosine covers only 0 to 180, so the cross product picks the side: from (1, 0), the
    // vector (0, 1) gives 90 and (0, -1) gives 270.
    return to.Cross(from) > 0 ? 360 - angle : angle;
}

float MorvoMath::GetDifferenceAngle(float angle1, float angle2) {
    const float difference = FastMath::Abs(angle2 - angle1);
    // For 350 and 10 the difference is 340, so 350 becomes -10 and the result is 20. Only one turn
    // is taken off, so the result stays within 180 only for angles at most 540 apart.
    return difference > 180 ? FastMath::Abs(angle2 - (angle1 + (angle2 >= angle1 ? 360 : -360))) : difference;
}

int MorvoMath::GetLineSide(float px, float py, float x1, float y1, float x2, float y2) {
    const float side = PointF(x2 - x1, y2 - y1).Cross({px - x1, py - y1});
    return (side > 0) - (side < 0);
}

float MorvoMath::GetDistance(float x1, float y1, float x2, float y2) { return PointF(x2 - x1, y2 - y1).GetLength(); }

float MorvoMath::GetDistanceSq(float x1, float y1, float x2, float y2) { return PointF(x2 - x1, y2 - y1).GetLength2(); }

Vector3D MorvoMath::GetNormalVector(Vec p1, Vec p2, Vec p3) {
    Vector3D normal;
    // Swapping p2 and p3 turns the normal round. Points on one line give a zero product, which has
    // no direction.
    normal.Cross(p2 - p1, p3 - p1);
    normal.Normalize();
    return normal;
}

PointF MorvoMath::GetNormalVector2D(Pt v1, Pt v2) { return PointF(v2.Y - v1.Y, v1.X - v2.X).Normalize(); }

FixedArray<float, 2> MorvoMath::GetNormalVector2D(float x1, float y1, float x2, float y2) {
    const PointF normal = GetNormalVector2D({x1, y1}, {x2, y2});
    return {normal.X, normal.Y};
}

float MorvoMath::GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy) {
    return Triangle{{ax, ay}, {bx, by}, {cx, cy}}.DoubleArea() * 0.5f;
}

MorvoMath::Triple MorvoMath::GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
    const Triangle triangle{{ax, ay}, {bx, by}, {cx, cy}};
    return triangle.TouchingCircle(triangle.Sides());
}

MorvoMath::Triple MorvoMath::GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
    const Triangle triangle{{ax, ay}, {bx, by}, {cx, cy}};
    const auto [a, b, c] = triangle.Sides().elements;
    // The three weights add up to 16 times the squared area, hence the divisor below. Sides 3, 4
    // and 5 give 288, 288 and 0, together 576, which puts the centre midway along the longest
    // side. The corners must not lie on one line, because the area divides.
    const auto weight = [](float own, float p, float q) { return own * own * (p * p + q * q - own * own); };
    const float area = triangle.DoubleArea() * 0.5f;
    const PointF centre =
        triangle.WeightedSum({weight(a, b, c), weight(b, c, a), weight(c, a, b)}) / (16 * area * area);
    return {centre.X, centre.Y, a * b * c / (4 * area)};
}

MorvoMath::Triple MorvoMath::GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int side) {
    const Triangle triangle{{ax, ay}, {bx, by}, {cx, cy}};
    Triple sides = triangle.Sides();
    // Sides are stored by the corner they face, so side 0, which is AB, sits at index 2. A side
    // outside 0 to 2 negates nothing and yields the inscribed circle.
    if (sides.HasIndex(side)) sides[(side + 2) % 3] *= -1;
    return triangle.TouchingCircle(sides);
}

float MorvoMath::GetArrivalAngle(float speed, float gravity, float distance) {
    // The sine of twice the launch angle, for a throw that lands at its starting height. Speed 20,
    // gravity 10 and distance 20 give 0.5, hence 15 degrees; 75 would reach as far, but the
    // flatter angle is returned.
    const float sine = gravity * distance / (speed * speed);
    return sine > 1 ? NAN : FastMath::Asin(sine) * 0.5f;
}

float MorvoMath::GetArrivalDistance(float speed, float gravity, float angle) {
    return FastMath::Cos(angle) * speed * FastMath::Sin(angle) * speed * 2 / gravity;
}

float MorvoMath::GetArrivalSpeed(float gravity, float angle, float distance) {
    return FastMath::Sqrt(distance / (FastMath::Sin(2 * angle) / gravity));
}

MorvoMath::Triple MorvoMath::TransPoint(float x, float y, float z, Transform viewMatrix, int viewAngle) {
    constexpr float HALF_VIEW = 120;
    // Moving the matrix by the point lets the transformed origin stand for that point.
    viewMatrix.Translate(x, y, z);
    const Vector3D seen = viewMatrix.TransVector({});
    // A view angle of 90 gives a focus of 120, so a point whose x equals its depth lands on 240,
    // the edge of the view.
    const float focus = 1 / FastMath::Tan(viewAngle / 2) * HALF_VIEW;
    return {seen.x_ * focus / seen.z_ + HALF_VIEW, seen.y_ * focus / seen.z_ + HALF_VIEW, seen.z_};
}

int MorvoMath::Pow(int x, int y) {
    int power = 1;
    for (int i = 0; i < y; i++) power *= x;
    return power;
}

std::int64_t MorvoMath::Sqrt(std::int64_t c) {
    constexpr int REFINEMENTS = 10;
    // Without this, the first round would turn the root into 0 and the second would divide by it.
    if (c == 0) return 0;
    std::int64_t root = std::max<std::int64_t>(1, ToLong(std::ceil(std::sqrt(c))));
    // Just below a square the value flips at every round: 8 goes 3, 2, 3 and so on. The even
    // number of rounds ends on 3; an odd one would end on 2.
    for (int i = 0; i < REFINEMENTS; i++) root = (root + Div(c, root)) / 2;
    return root;
}

float MorvoMath::Cbrt(float c) {
    // Large roots can swing between two neighbouring doubles for ever.
    constexpr int MAX_STEPS = 1000;
    double root = 1;
    for (int i = 0; i < MAX_STEPS; i++) {
        const double previous = std::exchange(root, (2 * root + c / (root * root)) / 3);
        // The negated comparison also ends the loop once the root is NaN.
        if (!(std::abs(root - previous) > 1e-11)) break;
    }
    return static_cast<float>(root);
}

void MorvoMath::Sort(Array<int>& list) { ArrayUtil::Sort(list); }

Array<Array<int>> MorvoMath::QSort(Array<Array<int>>& rows, int column, bool ascending) {
    QuickSort(rows, 0, rows.Size() - 1, column);
    Array<Array<int>> ordered = rows;
    if (!ascending) std::ranges::reverse(ordered);
    return ordered;
}

void MorvoMath::QuickSort(Array<Array<int>>& rows, int first, int last, int column) {
    const auto byColumn = [column](const Array<int>& a, const Array<int>& b) {
        // Widened because the difference of two ints, such as 2000000000 and -2000000000, may not
        // fit an int.
        return std::int64_t{a[column]} - b[column];
    };
    // The last index is included, so an empty array arrives as 0 and -1 and gives a count of zero.
    ArrayUtil::QuickSort(rows, first, std::max(last - first + 1, 0), byColumn);
}

VList<Point> MorvoMath::GetLine(int x1, int y1, int x2, int y2, bool* isXInc) {
    const int across = JMath::Abs(x2 - x1);
    const int down = JMath::Abs(y2 - y1);
    if (isXInc) *isXInc = across >= down;

    const Point stepX(x2 > x1 ? 1 : -1, 0);
    const Point stepY(0, y2 > y1 ? 1 : -1);
    const Point& everyStep = across >= down ? stepX : stepY;
    const Point& someSteps = across >= down ? stepY : stepX;
    // minmax returns references, which stay valid here because both arguments are named variables.
    const auto [minor, major] = std::minmax(across, down);

    VList<Point> line{Point(x1, y1)};
    // The line holds major + 1 cells, so equal ends give one cell. From (0, 0) to (3, 1) the error
    // runs -1, 1, -3 and the cells are (0, 0), (1, 0), (2, 1), (3, 1).
    for (int error = 2 * minor - major; line.Size() <= major; error += 2 * minor) {
        Point cell = line.LastElement() + everyStep;
        if (error >= 0) {
            cell += someSteps;
            error -= 2 * major;
        }
        line.Add(cell);
    }
    return line;
}

}  // namespace morvo
