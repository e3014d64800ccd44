#include "core/time/jcalendar.h"

#include <ranges>

#include "core/java_plugin.h"
#include "support/plain_host.h"

namespace morvo {
namespace {

using CalendarTest = test::PlainHostTest;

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

// A calendar given a date shows that very date: a move of either is seen by the other, while a copy of the calendar
// and the date that it hands out stand alone.
TEST_F(CalendarTest, ACalendarSharesTheDateThatItIsGiven) {
    const auto date = MakeRef<JDate>(HOUR_MS);
    JCalendar calendar(JTimeZone(u"Asia/Tokyo"));
    calendar.SetTime(date);
    date->SetTime(0);
    EXPECT_EQ(calendar.GetTimeInMillis(), 0);
    calendar.Set(JCalendar::HOUR_OF_DAY, 11);
    EXPECT_EQ(date->GetTime(), 2 * HOUR_MS);

    JCalendar copy = calendar;
    JDate handedOut = calendar.GetTime();
    copy.SetTimeInMillis(5 * HOUR_MS);
    handedOut.SetTime(7 * HOUR_MS);
    EXPECT_EQ(date->GetTime(), 2 * HOUR_MS);
    EXPECT_EQ(calendar.GetTimeInMillis(), 2 * HOUR_MS);
    EXPECT_EQ(copy.GetTimeInMillis(), 5 * HOUR_MS);
    copy = calendar;
    copy.SetTimeInMillis(HOUR_MS);
    EXPECT_EQ(date->GetTime(), 2 * HOUR_MS);
}

// Off a device, offsets come from a table that is the same on every machine: the zone ids that devices knew in 2015,
// with the standard time of the middle of that year.
TEST_F(CalendarTest, ZonesAndTheirOffsetsAreThoseOf2015) {
    constexpr int HOUR = 3600000, MINUTE = 60000;
    const std::map<String, int> table = JavaPlugin::CreateUtcOffsetTable();
    EXPECT_EQ(table.size(), 623u);
    const std::pair<const char16_t*, int> telling[] = {
        {u"Etc/GMT+12", -12 * HOUR},
        {u"Pacific/Kiritimati", 14 * HOUR},
        {u"Asia/Tokyo", 9 * HOUR},
        {u"Japan", 9 * HOUR},
        {u"JST", 9 * HOUR},
        {u"America/Caracas", -4 * HOUR - 30 * MINUTE},
        {u"America/Santiago", -3 * HOUR},
        {u"Asia/Pyongyang", 9 * HOUR},
        {u"Pacific/Norfolk", 11 * HOUR + 30 * MINUTE},
        {u"Europe/Istanbul", 2 * HOUR},
        {u"Asia/Kathmandu", 5 * HOUR + 45 * MINUTE},
        {u"Australia/Eucla", 8 * HOUR + 45 * MINUTE},
        {u"Pacific/Chatham", 12 * HOUR + 45 * MINUTE},
        {u"America/Cancun", -5 * HOUR},
        {u"Antarctica/Macquarie", 11 * HOUR},
        {u"Antarctica/Vostok", 6 * HOUR},
        {u"Canada/East-Saskatchewan", -6 * HOUR},
        {u"US/Pacific-New", -8 * HOUR},
        {u"SystemV/YST9YDT", -9 * HOUR},
        {u"Asia/Riyadh87", 3 * HOUR + 7 * MINUTE},
        {u"Mideast/Riyadh89", 3 * HOUR + 7 * MINUTE},
    };
    for (const auto& [id, offset] : telling) {
        EXPECT_EQ(JavaPlugin::GetUtcOffset(id), offset) << ToUtf8(id);
        EXPECT_EQ(JTimeZone(id).GetUtcOffset(), offset) << ToUtf8(id);
    }
    for (const char16_t* later : {u"Asia/Yangon", u"Europe/Kyiv", u"America/Nuuk", u"Asia/Tomsk", u"Factory", u"ROC"}) {
        EXPECT_FALSE(table.contains(later)) << ToUtf8(later);
        EXPECT_EQ(JavaPlugin::GetUtcOffset(later), 0);
    }
    const auto [lowest, highest] = std::ranges::minmax(table | std::views::values);
    EXPECT_EQ(lowest, -12 * HOUR);
    EXPECT_EQ(highest, 14 * HOUR);
    EXPECT_TRUE(std::ranges::all_of(table | std::views::values, [](int offset) { return offset % MINUTE == 0; }));
}

}  // namespace
}  // namespace morvo
