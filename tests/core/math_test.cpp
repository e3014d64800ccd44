/*
 * Pins the exact results of the numeric code, from random numbers and curves to shapes, sorting
 * and route search. The tests share no state, and most compare with figures that can be worked out
 * by hand. Many inputs sit on an edge, such as a touching border, an empty value or a division by
 * zero, because there the functions differ from one another on purpose or by long use.
 */
#include "core/array_util.h"
#include "core/geometry/color.h"
#include "core/geometry/dir.h"
#include "core/geometry/padding.h"
#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "core/jrandom.h"
#include "core/math/bit_util.h"
#include "core/math/fast_math.h"
#include "core/math/graph.h"
#include "core/math/morvo_math.h"
#include "core/math/pass_finder.h"

namespace morvo {
namespace {

TEST(Random, ASeedGivesTheSameSequenceEverywhere) {
    JRandom random(0);
    for (const int expected : {1559595546, 1755192844, 1649316166}) EXPECT_EQ(random.NextInt(), expected);
    EXPECT_EQ(JRandom(INT32_MIN).NextInt(), JRandom(INT32_MAX).NextInt());
    // The seed is cut to 32 bits and its sign is dropped: 4294967301 is 2^32 + 5, which leaves 5,
    // the same as -5. INT32_MIN has no positive counterpart and counts as INT32_MAX.
    EXPECT_EQ(JRandom(4294967301).NextInt(), JRandom(-5).NextInt());
    EXPECT_EQ(JRandom(0).NextInt(0), 1559595546);
}

TEST(Curves, BendByTheirEdgingAndStayInRange) {
    EXPECT_EQ(Graph::Easing(0, 100, 10, 5, 50), 65);
    EXPECT_EQ(Graph::Easing(0, 100, 10, 5, -50), 34);
    EXPECT_EQ(Graph::Easing(0, 10, 10, 9, 300), 10);
    EXPECT_EQ(Graph::Easing(100, 0, 10, -1, 0), 100);
    // The last argument counts in 4096ths, so 2048 is the middle of the curve: x is 0.5 * 2048 +
    // 0.25 * 4096 and y is 0.5 * 4096, both 2048.
    EXPECT_EQ(Graph::Bezier(0, 0, 2048, 4096, 4096, 0, 2048), (FixedArray{2048, 2048}));
    EXPECT_EQ(Graph::Lerp(0, 100, 4, 2), 70);
    EXPECT_EQ(Graph::Lerp(0, 100, 4, 9), 90);
}

TEST(ValueTypes, HaveAnEmptyStateThatArithmeticDrops) {
    EXPECT_TRUE(Point::Null == nullptr && Point() != nullptr && Point::Null == Point(5, 6, 7, true));
    EXPECT_EQ(Point::Null + Point(1, 2, 3), Point(1, 2, 3));
    EXPECT_EQ(Location(7, -7, 3) / 0, Location());
    // Fractions are cut towards zero, so -1.7 gives -1, and the mark of emptiness is not carried
    // over to the Point.
    EXPECT_EQ(Point(PointF(-1.7f, 2.9f, 0.5f, true)), Point(-1, 2, 0));
    EXPECT_TRUE(Rect(RectF::Null).IsEmpty());
    EXPECT_TRUE(Rect(0, 0, 10, 10).Contains(0, 9) && !Rect(0, 0, 10, 10).Contains(10, 5));
    EXPECT_EQ(Rect(1, 2, 3, 4) / 2.0f, RectF(0.5f, 1, 1.5f, 2));
    EXPECT_EQ(Padding(2).GetSize().ToString(), u"( Width:4 Height:4 )");
    EXPECT_EQ(Color(300, -5, 128).ToString(), u"ARGB(255,255,0,128)");
    EXPECT_EQ(Dir::GetDirect(5, 5, 5, 1, false), Dir::UP);
    EXPECT_EQ(Dir::GetDirect(5, 5, 5, 1, true), -1);
}

TEST(ValueTypes, AreStoredBigEndianUnlessEmpty) {
    ByteArrayOutputStream out;
    EXPECT_THROW(Cylinder::Null.Serialize(out), NullReferenceException);
    Cylinder(1, 2, 3, 4, 5).Serialize(out);
    const Bytes bytes = out.ToByteArray();
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5}));

    ByteArrayInputStream in(bytes);
    Cylinder read;
    read.Deserialize(in);
    EXPECT_EQ(read.ToString(), u"( X:1 Y:2 H:3 Height:5 Radius:4 )");
}

TEST(HitTests, FollowTheirOwnEdgeRules) {
    // A point on the rectangle's border misses, whereas two rectangles that share only an edge,
    // here at x = 10, do hit.
    EXPECT_FALSE(MorvoMath::CheckHitPointRect(0, 5, 0, 0, 10, 10));
    EXPECT_TRUE(MorvoMath::CheckHitRect(0, 0, 10, 10, 10, 0, 5, 5));
    EXPECT_EQ(MorvoMath::CheckHitLine(0, 0, 3, 3, 0, 3, 3, 0), Point(1, 1));
    EXPECT_FALSE(MorvoMath::CheckHitLine(0, 0, 4, 0, 2, 0, 6, 0));
    EXPECT_TRUE(MorvoMath::CheckHitLinePlane(0, 0, 4, 0, 2, 0, 6, 0));
    EXPECT_FALSE(MorvoMath::CheckHitLineCircle(PointF(0, 0), PointF(9, 0), CircleF(0, 0, 0, 2)));
    // The line is 8 long and meets the circle at x = -2, after 2 of the 8. The line before it
    // starts inside the circle, which does not count as a hit.
    EXPECT_EQ(MorvoMath::CheckHitLineCircle(PointF(-4, 0), PointF(4, 0), CircleF(0, 0, 0, 2)).DeltaTime, 0.25f);
    EXPECT_TRUE(MorvoMath::IsContainPoint(Array<PointF>{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1, 3));
}

TEST(Geometry, GivesTheWorkedFigures) {
    EXPECT_FLOAT_EQ(MorvoMath::VecToAngle(-1, -1), 225);
    EXPECT_FLOAT_EQ(MorvoMath::GetDifferenceAngle(350, 10), 20);
    EXPECT_EQ(MorvoMath::GetInscribedCircle(0, 0, 4, 0, 0, 3), (FixedArray{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(MorvoMath::GetCircumscribedCircle(0, 0, 4, 0, 0, 3), (FixedArray{2.0f, 1.5f, 2.5f}));
    EXPECT_EQ(MorvoMath::GetLine(0, 0, 2, 5).ToArray(), (Array<Point>{{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}));
    EXPECT_EQ(MorvoMath::Sqrt(15), 4);
    EXPECT_EQ(FastMath::FloatToInnerInt(524288), INT32_MAX);

    Transform transform;
    transform.Translate(1, 2, 3);
    // The rotation reaches the vector first, though it is called last: (1, 0, 0) turns to (0, 1,
    // 0) and then moves to (1, 3, 3). The axis need not have length 1.
    transform.Rotate(0, 0, 2, 90);
    EXPECT_FLOAT_EQ(transform.TransVector({1, 0, 0}).GetY(), 3);
}

TEST(Sorting, OnlyTheNeighbourSortIsStable) {
    const auto byTens = [](int a, int b) { return a / 10 - b / 10; };
    Vector<int> stable{31, 12, 33, 24};
    Array<int> quick = stable;
    ArrayUtil::Sort(stable, byTens);
    ArrayUtil::QuickSort(quick, byTens);
    EXPECT_EQ(stable.ToArray(), (Array<int>{12, 24, 31, 33}));
    EXPECT_EQ(quick, (Array<int>{12, 24, 33, 31}));
    // The comparison sees tens only, so 30 finds 33 at index 2. The plain search finds 31 although
    // the larger 33 stands before it.
    EXPECT_EQ(ArrayUtil::Search(quick, 30, byTens), 2);
    EXPECT_EQ(ArrayUtil::Search(quick, 31), 3);
}

TEST(Bits, HalvesJoinAndSplitWithTheirSigns) {
    EXPECT_EQ(BitUtil::Join(-1, 0), -4294967296);
    EXPECT_EQ(BitUtil::Split(std::int16_t{-2})[1], -2);
    // The function tells which cells are empty. Only (1, 0) and (2, 2) are not, so the box around
    // them starts at (1, 0) and is 2 wide and 3 high.
    EXPECT_EQ(ArrayUtil::GetTrimArea(4, 3, [](int x, int y) { return x * 10 + y != 10 && x * 10 + y != 22; }),
              Rect(1, 0, 2, 3));
}

TEST(RouteSearch, FindsTheCheapestRouteOrNone) {
    PassFinder finder;
    finder.Init({{1, 1, 1}, {1, -1, -1}, {1, -1, 1}});
    const auto route = finder.Search({0, 0}, Location(2, 0));
    ASSERT_TRUE(route);
    EXPECT_EQ(route->cells, (Array<Location>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(route->routeCost, 30);
    EXPECT_FALSE(finder.Search({0, 0}, Location(2, 2)));
}

TEST(RouteSearch, CopesWithHundredsOfOpenCells) {
    PassFinder finder;
    finder.Init(Array<Array<int>>(200, Array<int>(200, 1)));
    // Steps go sideways or up and down, not diagonally: 99 + 99 steps and the starting cell make
    // 199 cells.
    EXPECT_EQ(finder.Search({100, 100}, Location(199, 199)).value().cells.Size(), 199);
}

}  // namespace
}  // namespace morvo
