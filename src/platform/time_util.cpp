/*
 * Turns durations into text and converts between instants and calendar fields. Durations pass
 * through GetTimeElements, which raises a negative time to 0, and are then split into days, hours,
 * minutes and seconds. Calendar fields go through MakeCalendar, for Calendar::Set as well as for
 * GetCalendarTime. The time zone is shared state: SetTimeZone changes what later conversions
 * answer, also for Calendar objects that exist already.
 */
#include "platform/time_util.h"

#include <chrono>

#include "core/text/string_util.h"
#include "platform/device_call.h"
#include "text/language.h"

namespace morvo {
namespace {

enum Unit { DAYS, HOURS, MINUTES, SECONDS, UNIT_COUNT };

// All three tables are indexed by Unit and run from the largest unit to the smallest, which
// GetLargestUnit relies on.
constexpr FixedArray<std::int64_t, UNIT_COUNT> UNIT_SECONDS{86400, 3600, 60, 1};
constexpr FixedArray<StringView, UNIT_COUNT> UNIT_TEXTS{u"<0>日", u"<0>時間", u"<0>分", u"<0>秒"};
constexpr FixedArray<StringView, UNIT_COUNT> FOLLOWING_TEXTS{u"", u"と<0>時間", u"と<0>分", u"と<0>秒"};

Cached<JTimeZone> timeZone;

String TwoDigits(int value) { return StringUtil::FormatString(value, 2, u'0'); }

// Starts at the given unit and stops at SECONDS, so 0 seconds still has a unit. From DAYS, 3700
// seconds give HOURS.
int GetLargestUnit(std::int64_t seconds, int unit) {
    while (unit < SECONDS && seconds < UNIT_SECONDS[unit]) unit++;
    return unit;
}

// Starts from the first of a month, so that today's date cannot spill into the month after the one asked for.
JCalendar MakeCalendar(const JTimeZone& zone, int year, int month, int day, int hour, int minute, int second, int ms) {
    JCalendar calendar(zone);
    calendar.Set(JCalendar::DAY_OF_MONTH, 1);
    // JCalendar counts months from 0, the callers from 1.
    calendar.Set(year, month - 1, 1, 0, 0, 0);
    calendar.Set(JCalendar::DAY_OF_MONTH, day);
    calendar.Set(JCalendar::HOUR_OF_DAY, hour);
    calendar.Set(JCalendar::MINUTE, minute);
    calendar.Set(JCalendar::SECOND, second);
    calendar.Set(JCalendar::MILLISECOND, ms);
    return calendar;
}

}  // namespace

std::int64_t Calendar::GetTime() const {
    // Converts the fields anew instead of asking fields_ for its instant, because Set builds
    // fields_ in the device's default zone and not in TimeUtil's.
    return TimeUtil::GetCalendarTime(GetYear(), GetMonth(), GetDay(), GetHour(), GetMinute(), GetSecond(),
                                     GetMilisecond());
}

void Calendar::Set(int year, int month, int day, int hour, int minute, int second, int milisecond) {
    fields_ = MakeCalendar(JTimeZone::GetDefault(), year, month, day, hour, minute, second, milisecond);
}

JTimeZone TimeUtil::GetTimeZone() { return timeZone.Get(JTimeZone::GetDefault); }
void TimeUtil::SetTimeZone(const JTimeZone& zone) { timeZone.Set(zone); }

float TimeUtil::GetTimeMillisF() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

String TimeUtil::GetTimeText(std::int64_t time, bool digital) {
    const TimeElements parts = GetTimeElements(time);
    if (digital) {
        // 90061000 ms become "1d 01:01:01"; without whole days the prefix is left out.
        return Concat(parts.GetDays() > 0 ? Concat(parts.GetDays(), u"d ") : String(), TwoDigits(parts.GetHour()), u":",
                      TwoDigits(parts.GetMinute()), u":", TwoDigits(parts.GetSecond()));
    }
    const FixedArray counts{parts.GetDays(), parts.GetHour(), parts.GetMinute(), parts.GetSecond()};
    const int unit = GetLargestUnit(parts.GetTime() / 1000, DAYS);
    const String text = Language::LT(UNIT_TEXTS[unit], counts[unit]);
    // The second unit is the one directly below the first, so 1 day and 5 minutes show just the
    // day. Testing for SECONDS first keeps the index inside the array.
    if (unit == SECONDS || counts[unit + 1] == 0) return text;
    return text + Language::LT(FOLLOWING_TEXTS[unit + 1], counts[unit + 1]);
}

String TimeUtil::GetTimeDigital(std::int64_t time, bool hour, bool minute) {
    const TimeElements parts = GetTimeElements(time);
    const String seconds = TwoDigits(parts.GetSecond());
    if (parts.GetDays() > 0) return GetTimeText(time, true);
    // The leading number is not padded: 3605000 ms give "1:00:05".
    if (hour || parts.GetHour() > 0) return Concat(parts.GetHour(), u":", TwoDigits(parts.GetMinute()), u":", seconds);
    return minute || parts.GetMinute() > 0 ? Concat(parts.GetMinute(), u":", seconds) : seconds;
}

String TimeUtil::GetTimeTextUnit(std::int64_t time, bool useDay, int unitMax, bool fig, char16_t fill) {
    const int top = useDay ? DAYS : HOURS;
    const int shown = std::clamp<int>(unitMax, 1, UNIT_COUNT);
    const auto lastAfter = [shown](int first) { return std::min<int>(first + shown - 1, SECONDS); };
    // Milliseconds are dropped before the rounding, so 1999 ms count as 1 second.
    std::int64_t seconds = GetTimeElements(time).GetTime() / 1000;
    const std::int64_t step = UNIT_SECONDS[lastAfter(GetLargestUnit(seconds, top))];
    seconds = (seconds + step - 1) / step * step;

    // Rounding up can reach a larger unit, so the first one is looked up again. With one unit,
    // 3599 seconds round to 3600 and read as 1 hour, not 60 minutes.
    const int first = GetLargestUnit(seconds, top);
    String text;
    for (int unit = first; unit <= lastAfter(first); unit++) {
        const std::int64_t count = seconds / UNIT_SECONDS[unit];
        seconds %= UNIT_SECONDS[unit];
        // A skipped zero still uses up one of the units allowed.
        if (unit > first && count == 0 && !fig) continue;
        if (unit > first && !Language::Japanese()) text += u' ';
        text += Language::LT(UNIT_TEXTS[unit], StringUtil::FormatString(count, unit > first && fig ? 2 : 1, fill));
    }
    return text;
}

Calendar TimeUtil::GetCalendar(std::int64_t time) {
    JCalendar calendar(GetTimeZone());
    calendar.SetTimeInMillis(std::max<std::int64_t>(time, 0));
    return Calendar(calendar);
}

std::int64_t TimeUtil::GetCalendarTime(int year, int month, int day, int hour, int minute, int second, int ms) {
    return MakeCalendar(GetTimeZone(), year, month, day, hour, minute, second, ms).GetTimeInMillis();
}

}  // namespace morvo
