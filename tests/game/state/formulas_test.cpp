// The rules of AppData that need no running game.
#include <gmock/gmock.h>

#include <set>

#include "core/config.h"
#include "core/io/input_stream.h"
#include "core/io/output_stream.h"
#include "game/sim/maps/route_node.h"
#include "game/state/app_data.h"
#include "game/state/delay_event.h"
#include "game/state/save/hikitsugi_record.h"
#include "support/host_test.h"

namespace quendrast {
namespace {

using testing::ElementsAre;

class Formulas : public test::HostTest {};

// Week w begins at hour 6 * w modulo 24, and its TIME_WEEK ticks are spread over six hours: week 3
// runs from 18:00 to one unit short of midnight, and week 4 starts again at 0.
TEST_F(Formulas, EachWeekIsSixHoursOfTheDay) {
    EXPECT_EQ(AppData::GetTime(1, 0), 6 * TIME_HOUR);
    EXPECT_EQ(AppData::GetTime(3, TIME_WEEK - 1), 24 * TIME_HOUR - 1);
    EXPECT_EQ(AppData::GetTime(4, 0), 0);

    // The arguments are hour, start and end. The end is excluded and the range may cross midnight,
    // so 22 to 2 holds 23 and 1 but not 2. Equal ends make an empty range.
    EXPECT_TRUE(AppData::CheckTimeZone(23, 22, 2));
    EXPECT_TRUE(AppData::CheckTimeZone(1, 22, 2));
    EXPECT_FALSE(AppData::CheckTimeZone(2, 22, 2));
    EXPECT_FALSE(AppData::CheckTimeZone(5, 5, 5));

    // Month 0 is accepted too and shares season 3 with months 1, 2 and 12.
    Array<int> seasons;
    for (int month = 0; month <= 12; month++) seasons.Add(AppData::GetSeason(month));
    EXPECT_THAT(seasons, ElementsAre(3, 3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3));

    // Milliseconds are cut to hundredths, not rounded: 83,456 ms is 1 minute and 23.456 s, shown
    // as 23.45.
    EXPECT_EQ(AppData::GetTimeString(83'456), u"1:23.45");
    EXPECT_EQ(AppData::GetTimeString(5), u"0:00.00");
}

TEST_F(Formulas, DrawsCoverTheirRangeAndNoMore) {
    // The fixed seed makes the 300 draws repeatable, so a value missing from a set can't be bad
    // luck on one run.
    AppData::SetSRandomSeed(1);
    std::set<int> plain, signedDraws, weighted;
    for (int i = 0; i < 300; i++) {
        plain.insert(AppData::SRandom(-3));
        signedDraws.insert(AppData::SRandom2(3));
        // The weights 2 and 1 are measured against a total of 4. The part left over stands for no
        // choice and comes back as -1, while the entries of weight 0 are not drawn.
        weighted.insert(AppData::RandomChoice({0, 2, 0, 1}, 4));
    }
    EXPECT_THAT(plain, ElementsAre(0, 1, 2));
    EXPECT_THAT(signedDraws, ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_THAT(weighted, ElementsAre(-1, 1, 3));
    EXPECT_EQ(AppData::RandomChoice({0, 0}), -1);

    // Seeding with 7 again repeats the same underlying number. A bound of 0 returns it unreduced,
    // so the bounded draw can be checked as its remainder.
    AppData::SetSRandomSeed(7);
    const int raw = AppData::SRandom(0);
    AppData::SetSRandomSeed(7);
    EXPECT_EQ(AppData::SRandom(1000), raw % 1000);
}

TEST_F(Formulas, APoseTurnsAsFarAsItsSpritesAllow) {
    // Gives the sprite offsets for up, right, down and left. Subtracting the pose keeps the
    // expectations independent of the resource ids: 0, 0, 1, 1 means two sprites, the first shared
    // by up and right.
    const auto facings = [](int pose) {
        Array<int> offsets;
        for (const int dir : {DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT})
            offsets.Add(AppData::GetRotateBody(pose, dir) - pose);
        return offsets;
    };
    EXPECT_THAT(facings(RESBODY_WALK_U), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(facings(RESBODY_KANKYAKU_SIT_ODOROKU_U), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(facings(RESBODY_S_CAMERA0_U), ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(facings(RESBODY_S_BOXING1_GUARD_R), ElementsAre(1, 0, 1, 1));
    EXPECT_THAT(facings(RESBODY_S_MIKE_STAND_R), ElementsAre(0, 0, 0, 0));
}

TEST_F(Formulas, PlaneGeometry) {
    EXPECT_EQ(AppData::CompositeRect(Rect(0, 0, 10, 10), Rect(5, -5, 10, 10)), Rect(0, -5, 15, 15));
    EXPECT_EQ(AppData::CompositeRect(Rect::Null, Rect(5, -5, 10, 10)), Rect(5, -5, 10, 10));
    // Lines of slope 1/2 and -1/2 through both points meet halfway between them: from (0, 0) to x
    // = 4 the height changes by 2, hence (4, 2) and (4, -2).
    EXPECT_THAT(AppData::GetCrossPoint(0, 0, 8, 0), ElementsAre(Point(4, 2), Point(4, -2)));
    EXPECT_EQ(AppData::RotatePoint(1, 2, DIR_RIGHT), Point(-2, 1));

    // An arrowhead pointing right with a notch at (4, 5). The point (1, 5) lies in the notch, and
    // (9, 1) is inside the bounding box but above the upper edge, which has reached y = 4.5 there.
    const Array<Point> arrow = {{0, 0}, {10, 5}, {0, 10}, {4, 5}};
    EXPECT_TRUE(AppData::CheckPointInPolygon(6, 5, arrow));
    EXPECT_FALSE(AppData::CheckPointInPolygon(1, 5, arrow));
    EXPECT_FALSE(AppData::CheckPointInPolygon(9, 1, arrow));
}

TEST_F(Formulas, NumbersRoundAwayFromZeroCountTheirDigitsAndSort) {
    EXPECT_EQ(AppData::RoundFloat(-2.5f), -3);
    EXPECT_EQ(AppData::RoundFloat(2.49f), 2);
    EXPECT_EQ(AppData::RotaryMotion(90, 7), 7);
    EXPECT_EQ(AppData::RotaryMotion(270, 7), -7);
    // Zero counts as one figure, and so does -123: the result for a negative number is not the
    // length of its digits.
    EXPECT_THAT((Array<int>{AppData::GetFig(0), AppData::GetFig(-123), AppData::GetFig(10), AppData::GetFig(999)}),
                ElementsAre(1, 1, 2, 3));
    // The width is a minimum: a short number is padded on the left, a longer one is left uncut.
    EXPECT_EQ(AppData::Format(7, 2, u'0'), u"07");
    EXPECT_EQ(AppData::Format(123, 2, u'0'), u"123");

    Array<int> list{3, -1, 2, 3, 0, -1};
    AppData::Sort(list);
    EXPECT_THAT(list, ElementsAre(-1, -1, 0, 2, 3, 3));
    Array<int> none;
    AppData::Sort(none);
    EXPECT_TRUE(none.IsEmpty());
}

// The 16-bit forms find the far edges in 32 bits, so an edge past 32767 is still the farthest, and only the result is
// cut back to 16 bits.
TEST_F(Formulas, CompositeRectOfShortsSumsInIntAndStoresShorts) {
    // The cast selects the 16-bit overload; plain literals are ints. The eight values are x, y,
    // width and height of two rectangles.
    const auto shorts = [](auto... values) { return AppData::CompositeRect(static_cast<std::int16_t>(values)...); };
    EXPECT_EQ(shorts(0, 0, 10, 10, 5, -5, 10, 10), ShortRect(0, -5, 15, 15));
    // The right edges are 40000 and 30000. Held in 16 bits, 40000 would turn into -25536 and the
    // nearer edge would win, giving a width of 10000.
    EXPECT_EQ(shorts(20000, 0, 20000, 10, 25000, 0, 5000, 10), ShortRect(20000, 0, 20000, 10));
    // The true width is 20010 + 20000 = 40010, which is stored as 40010 - 65536 = -25526.
    EXPECT_EQ(shorts(-20000, 0, 10, 10, 20000, 0, 10, 10), ShortRect(-20000, 0, -25526, 10));

    const ShortRect rect(20000, 100, 20000, 10);
    EXPECT_EQ(AppData::CompositeRect(rect, ShortRect(25000, 0, 5000, 10)), ShortRect(20000, 0, 20000, 110));
    EXPECT_EQ(AppData::CompositeRect(ShortRect::Null, rect), rect);
    EXPECT_EQ(AppData::CompositeRect(rect, ShortRect::Null), rect);
}

TEST_F(Formulas, ARouteStepsBackToWhereItCameFromOrElseToItsCheapestNeighbour) {
    RouteGrid grid(3);
    for (int y = 0; y < 3; y++) {
        for (int x = 0; x < 3; x++) grid[y].Add(RouteNode(x, y));
    }
    // The grid is indexed by y first, so these are the nodes above, below and left of the centre.
    // At equal cost the one below wins; the right one has no cost set and is passed over unless it
    // is named as the fourth argument or by fromX_ and fromY_.
    grid[0][1].cost_ = grid[2][1].cost_ = grid[1][0].cost_ = 10;
    EXPECT_EQ(AppData::GetNearNeighborNode(grid, 1, 1), &grid[2][1]);
    EXPECT_EQ(AppData::GetNearNeighborNode(grid, 1, 1, &grid[1][2]), &grid[1][2]);
    EXPECT_EQ(AppData::GetNearNeighborNode(grid, 0, 0), &grid[1][0]);

    grid[1][1].fromX_ = 2;
    grid[1][1].fromY_ = 1;
    EXPECT_EQ(AppData::GetNearNeighborNode(grid, 1, 1), &grid[1][2]);
}

TEST_F(Formulas, AScoreRequestLeavesOutWhatIsAbsentButNotWhatIsEmpty) {
    Config::URL_RANKING = u"ranking.php?pid=1";
    // The base address already has its question mark, so parameters are joined with "&". The
    // nullopt argument leaves no trace, while the empty string still yields "p=".
    EXPECT_EQ(AppData::CgiRankingURL(u"2", std::nullopt, u""), u"ranking.php?pid=1&ver=117&m=2&p=");
}

TEST_F(Formulas, AWaitingScriptCountsOnlyOnceItsHourHasCome) {
    DelayEvent event;
    event.hour_ = 9;
    event.wait_ = 3;
    // The tick at hour 8 must not use up the wait: if it did, the first tick at 10 would be the
    // third and return true. Later hours count as well as hour 9 itself.
    EXPECT_FALSE(event.Tick(8));
    EXPECT_FALSE(event.Tick(9));
    EXPECT_FALSE(event.Tick(10));
    EXPECT_TRUE(event.Tick(10));
}

TEST_F(Formulas, AScriptTooLongToBeLoadedAgainIsNotSaved) {
    DelayEvent event;
    ByteArrayOutputStream os;
    // 127 is the largest size accepted both for the lines of a script and for the values in a
    // line; 128 of either throws while saving, before an unreadable record can result.
    event.script_ = MakeRef<Script>(127, ScriptLine(127));
    EXPECT_NO_THROW(event.Serialize(os));
    event.script_ = MakeRef<Script>(128, ScriptLine(1));
    EXPECT_ANY_THROW(event.Serialize(os));
    event.script_ = MakeRef<Script>(1, ScriptLine(128));
    EXPECT_ANY_THROW(event.Serialize(os));
}

TEST_F(Formulas, CommandQueuesSurviveASaveAndAFalseCountIsRefused) {
    ByteArrayOutputStream os;
    AppData::SerializeScripts(os, {MakeRef<Array<int>>(Array<int>{7, -1}), MakeRef<Array<int>>()});
    ByteArrayInputStream in(os.ToByteArray());
    const auto queue = AppData::DeserializeScripts(in);
    ASSERT_EQ(queue.Size(), 2);
    EXPECT_THAT(*queue[0], ElementsAre(7, -1));
    EXPECT_TRUE(queue[1]->IsEmpty());

    // A count that the remaining bytes cannot satisfy has to end in an IOException, which callers
    // can handle like a truncated stream.
    ByteArrayInputStream hostile(Bytes{0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF, 0});
    EXPECT_THROW(AppData::DeserializeScripts(hostile), IOException);
}

TEST_F(Formulas, ACarryOverRecordMayLackItsLastBlockButNoOther) {
    HikitsugiRecord record;
    record.themes.Add({.head = {3, 2, 1}, .marks = {{true, false}}});
    record.agencies.Add({{1, 2, 3}});
    // artCombinations is not set, so its block is missing from these bytes. Loading accepts an end
    // exactly there and leaves the field unset, but one byte less cuts into the block before it
    // and is refused.
    const Bytes older = record.ToBytes();

    const HikitsugiRecord loaded = HikitsugiRecord::FromBytes(older);
    EXPECT_THAT(loaded.themes[0].marks[0], ElementsAre(true, false));
    EXPECT_THAT(loaded.agencies[0].head, ElementsAre(1, 2, 3));
    EXPECT_FALSE(loaded.artCombinations);
    EXPECT_THROW(HikitsugiRecord::FromBytes(older.Slice(0, older.Size() - 1)), IOException);
}

}  // namespace
}  // namespace quendrast
