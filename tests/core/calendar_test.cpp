#include "core/time/jcalendar.h"

#include "support/host_test.h"

namespace morvo {
namespace {

using CalendarTest = test::HostTest;

constexpr std::int64_t FIRST_INSTANT = -62135596800000;  // 0001-01-01 00:00 UTC
constexpr std::int64_t PAST_THE_LAST = 253402300800000;  // 10000-01-01 00:00 UTC
constexpr std::int64_t HOUR_MS = 3600000;

TEST_F(CalendarTest, ATimeOutOfRangeLeavesTheDateAtTheOrigin) {
    for (const std::int64_t outside : {FIRST_INSTANT - 1, PAST_THE_LAST}) {
        JDate date(HOUR_MS);
        EXPECT_THROW(date.SetTime(outside), ArgumentOutOfRangeException);
        EXPECT_EQ(date.GetTime(), 0);

        JCalendar calendar(JTimeZone(u"Asia/Tokyo"));
        calendar.SetTimeInMillis(HOUR_MS);
        EXPECT_THROW(calendar.SetTimeInMillis(outside), ArgumentOutOfRangeException);
        EXPECT_EQ(calendar.GetTimeInMillis(), 0);
    }
}

TEST_F(CalendarTest, AMoveOutOfRangeLeavesTheInstantAsItWas) {
    JCalendar calendar(JTimeZone(u"Asia/Tokyo"));
    calendar.SetTimeInMillis(FIRST_INSTANT);
    ASSERT_EQ(calendar.Get(JCalendar::HOUR_OF_DAY), 9);
    // Eight in the morning of the first day is in range in Tokyo, but not in UTC.
    EXPECT_THROW(calendar.Set(JCalendar::HOUR_OF_DAY, 8), ArgumentOutOfRangeException);
    EXPECT_THROW(calendar.Set(JCalendar::YEAR, 0), ArgumentOutOfRangeException);
    EXPECT_EQ(calendar.GetTimeInMillis(), FIRST_INSTANT);
    calendar.Set(JCalendar::HOUR_OF_DAY, 10);
    EXPECT_EQ(calendar.GetTimeInMillis(), FIRST_INSTANT + HOUR_MS);
}

}  // namespace
}  // namespace morvo
