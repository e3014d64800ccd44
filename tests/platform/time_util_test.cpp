/*
 * Checks how millisecond times turn into text and how out-of-range fields carry into larger ones.
 */
#include "platform/time_util.h"

#include "support/device_test.h"

namespace morvo {
namespace {

using TimeUtilTest = test::DeviceTest;

TEST_F(TimeUtilTest, DurationsReadInEachStyle) {
    Config::LANGUAGE = 0;
    EXPECT_EQ(TimeUtil::GetTimeText(90'061'000, true), u"1d 01:01:01");
    EXPECT_EQ(TimeUtil::GetTimeText(3'723'000), u"1時間と2分");
    EXPECT_EQ(TimeUtil::GetTimeText(-5), u"0秒");
    EXPECT_EQ(TimeUtil::GetTimeDigital(65'000, false, false), u"1:05");
    EXPECT_EQ(TimeUtil::GetTimeDigital(5'000, true, false), u"0:00:05");
    // 59 minutes 30 seconds rounds up to a whole hour when one unit is allowed.
    EXPECT_EQ(TimeUtil::GetTimeTextUnit(3'570'000, true, 1, false, u'0'), u"1時間");
    EXPECT_EQ(TimeUtil::GetTimeTextUnit(65'000, true, 3, true, u'0'), u"1分05秒");
}

TEST_F(TimeUtilTest, FieldsCarryOver) {
    TimeElements duration(100'000'000);
    // 100,000 seconds is 1 day 3:46:40; hour 30 replaces the 3 and carries as 1 day 6 hours.
    duration.SetHour(30);
    EXPECT_EQ(duration.GetDays(), 2);
    EXPECT_EQ(duration.GetHour(), 6);

    // Month 13 carries to Friday 5 January 2024, from which the weekday moves forward, not back to
    // the 1st.
    Calendar date(2023, 13, 5, 9, 0, 0, 0);
    date.SetDeyOfWeek(1);
    TimeUtil::SetTimeZone(JTimeZone(u"Asia/Tokyo"));
    EXPECT_EQ(date.GetTime(), 1'704'672'000'000);  // Monday 8 January 2024
}

}  // namespace
}  // namespace morvo
