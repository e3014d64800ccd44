/*
 * Pins down the shared helpers for numbers, arrays, random choice and geometry at the inputs where
 * they could easily go wrong. The helpers are static functions, so the tests call them directly
 * and compare results. Two kinds of state carry over between calls: the random generator, which is
 * seeded before use, and the arrays that some helpers change in place.
 */
#include "game/data/util.h"
#include "support/host_test.h"

namespace quendrast::test {
namespace {

using GameUtil = morvo::test::HostTest;

TEST_F(GameUtil, NumbersAtTheirEdges) {
    // With the bounds the wrong way round the lower one wins. Below, a value that is not a number
    // becomes the minimum.
    EXPECT_EQ(Util::Clamp(5, 10, 3), 10);
    EXPECT_EQ(Util::ClampMin(std::nanf(""), 1), 1);
    EXPECT_EQ(Util::Around(2.5F), 3);
    EXPECT_EQ(Util::Around(-2.5F), -3);
    EXPECT_EQ(Util::GetNumFigures(-120), 3);
    EXPECT_EQ(Util::GetFig(-120), 1);
    EXPECT_EQ(Util::Avg({}), 0);
    // The way round the circle is the shorter one and has a sign: 350 to 10 is 20 forwards, and
    // the reverse is -20.
    EXPECT_EQ(Util::GetCircularDifference(350, 10, 360), 20);
    EXPECT_EQ(Util::GetCircularDifference(10.F, 350.F, 360.F), -20);
    // The value runs out and back, with its peak at half the duration. At 3 of 5 it is 0.5 past
    // the peak at 2.5, which leaves 80 of 100.
    EXPECT_EQ(Util::Easing2(0, 100, 10, 5, 0), 100);
    EXPECT_EQ(Util::Easing2(0, 100, 10, 10, 0), 0);
    EXPECT_FLOAT_EQ(Util::Easing2(0.F, 100.F, 5, 3, 0), 80);
}

TEST_F(GameUtil, ArraysShiftGrowAndPack) {
    Array<int> list{1, 2, 3};
    EXPECT_EQ(Util::ArrayExpand(list, 5, 9), (Array<int>{1, 2, 3, 9, 9}));
    EXPECT_EQ(Util::ArrayRemove(list, 1), (Array<int>{1, 3}));
    EXPECT_EQ(Util::SbyteArrayToInt(Util::IntToByteArray(list), 2), (Array<int>{1, 2}));
    EXPECT_EQ(Util::ArrayShift(list, true, 7), (Array<int>{7, 1, 2}));
    // ArrayShift changes the list itself, so this call starts from 7, 1, 2 and not from 1, 2, 3.
    EXPECT_EQ(Util::ArrayShift(list, false, 8), (Array<int>{1, 2, 8}));

    const Bytes packed = Util::BooleanToByteArray({true, false});
    EXPECT_EQ(packed, (Bytes{0, 0, 0, 2, 1, 0}));
    // The packed form starts with its length in four bytes. Asking for three values from two pads
    // with false.
    EXPECT_EQ(Util::SbyteArrayToBoolean(packed, 3), (Array<bool>{true, false, false}));

    Array<Array<std::int64_t>> rows{{1}, {2, 3}};
    Util::ArrayInit(rows, 4);
    EXPECT_EQ(Util::Sum(rows[1]), 8);
}

TEST_F(GameUtil, AWeightedChoiceNeverPicksAWeightOfZero) {
    Util::Randomize(1);
    Array<int> picks(4);
    for (int i = 0; i < 400; ++i) ++picks[Util::RandomChoice({0, 3, 0, 1})];
    EXPECT_EQ(picks[0] + picks[2], 0);
    // Weight 3 of 4 makes 300 of 400 picks likely. The seed keeps the count the same from run to
    // run.
    EXPECT_NEAR(picks[1], 300, 40);
    EXPECT_EQ(Util::RandomChoice({0, 0}), -1);
}

TEST_F(GameUtil, ASegmentHitsOnlyThePartOfACircleThatTheArcCovers) {
    Vector3D cross;
    // A positive sweep lowers the angle, so 45 with 90 covers 45 down to -45 and meets the segment
    // at x = 10. With -200 the arc runs from 45 up to 245 and meets it at x = -10 instead.
    EXPECT_TRUE(Util::CheckHitLineArc(-20, 0, 20, 0, 0, 0, 10, 45, 90, &cross));
    EXPECT_FLOAT_EQ(cross.GetX(), 10);
    EXPECT_TRUE(Util::CheckHitLineArc(-20, 0, 20, 0, 0, 0, 10, 45, -200, &cross));
    EXPECT_FLOAT_EQ(cross.GetX(), -10);
    EXPECT_FALSE(Util::CheckHitLineArc(-20, 0, 20, 0, 0, 0, 10, -45, 90));
}

TEST_F(GameUtil, PointsLinesAndPolygonsMeet) {
    const Array<float> square{0, 0, 10, 0, 10, 10, 0, 10};
    EXPECT_TRUE(Util::IsContainPoint(square, 4, 10, 5));
    EXPECT_FALSE(Util::IsContainPoint(square, 4, 11, 5));
    EXPECT_TRUE(Util::CheckContainPolygons({4, 4, 6, 4, 5, 6}, 3, square, 4));
    EXPECT_FALSE(Util::CheckContainPolygons({14, 4, 16, 4, 15, 6}, 3, square, 4));
    EXPECT_TRUE(Util::CheckHitLines(square, 4, {5, 9, 5, 11}, 2));
    // The points are taken in pairs as separate lines, not as a closed outline: the square gives
    // only its sides y = 0 and y = 10, so crossing x = 10 is no hit.
    EXPECT_FALSE(Util::CheckHitLines(square, 4, {9, 5, 11, 5}, 2));
    EXPECT_TRUE(Util::CheckHitLinePoint(2, 1, 4, 0, 0, 2));
    // On the same straight line, but beyond its end at 4, 0.
    EXPECT_FALSE(Util::CheckHitLinePoint(6, -1, 4, 0, 0, 2));
    EXPECT_TRUE(Util::CheckHitCircle(0, 0, 10, 0, 1, 20, 0, -10, 0, 1));
    EXPECT_FALSE(Util::CheckHitCylinder(0, 0, 5, 0, 2, -50, 3));
    EXPECT_EQ(Util::GetCrossIsometriPlane(0, 0, 20, 10, 20, 0), Point(10, 5));
    EXPECT_FALSE(Util::GetCrossIsometriPlane(0, 0, 1, 0, 5, 5));
}

}  // namespace
}  // namespace quendrast::test
