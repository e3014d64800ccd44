/*
 * Turns an instant in UTC milliseconds into calendar fields and back, for a zone with a fixed
 * offset. Local time is the instant plus that offset, held as a sys_time so that chrono's date
 * arithmetic applies to it. Get splits the local time into fields; Set measures how far the wanted
 * value lies from what Get reads, moves the local time that far and stores it as UTC through
 * JDate::SetTime.
 */
#include "core/time/jcalendar.h"

#include <chrono>

#include "core/java_plugin.h"
#include "core/jsystem.h"
#include "core/text/string_util.h"

namespace morvo {
namespace {

using namespace std::chrono;
using LocalTime = sys_time<milliseconds>;

constexpr int FIRST_YEAR = 1;
constexpr int LAST_YEAR = 9999;
constexpr LocalTime EARLIEST = sys_days(year(FIRST_YEAR) / 1 / 1);
// Exclusive, so the last millisecond of 9999 still passes Checked.
constexpr LocalTime END = sys_days(year(LAST_YEAR + 1) / 1 / 1);

constexpr FixedArray<StringView, 7> WEEKDAYS{u"Sun.", u"Mon.", u"Tue.", u"Wed.", u"Thu.", u"Fri.", u"Sat."};
constexpr FixedArray<StringView, 7> JAPANESE_WEEKDAYS{u"日", u"月", u"火", u"水", u"木", u"金", u"土"};

[[noreturn]] void ThrowOutOfRange() { throw ArgumentOutOfRangeException(u"a date outside the years 1 to 9999"); }

LocalTime Checked(LocalTime time) {
    if (time < EARLIEST || time >= END) ThrowOutOfRange();
    return time;
}

LocalTime LocalTimeOf(const JCalendar& calendar) {
    return LocalTime(milliseconds(calendar.GetTimeInMillis() + calendar.GetTimeZone().GetUtcOffset()));
}

// A day that the new month lacks becomes its last day.
LocalTime AddMonths(LocalTime time, std::int64_t count) {
    // Keeps the sum below within the years that chrono can hold; Checked refuses what lies outside
    // 1 to 9999 afterwards.
    if (std::abs(count) > 12 * LAST_YEAR) ThrowOutOfRange();
    const sys_days midnight = floor<days>(time);
    // Adding months keeps the day number: 31 January plus 1 gives 31 February, which is not ok()
    // and becomes the 28th or 29th.
    const year_month_day date = year_month_day(midnight) + months(count);
    return (date.ok() ? sys_days(date) : sys_days(date.year() / date.month() / last)) + (time - midnight);
}

LocalTime Moved(LocalTime time, int field, std::int64_t count) {
    switch (field) {
        case JCalendar::YEAR: return AddMonths(time, count * 12);
        case JCalendar::MONTH: return AddMonths(time, count);
        case JCalendar::AM_PM: return time + hours(count * 12);
        case JCalendar::HOUR:
        case JCalendar::HOUR_OF_DAY: return time + hours(count);
        case JCalendar::MINUTE: return time + minutes(count);
        case JCalendar::SECOND: return time + seconds(count);
        case JCalendar::MILLISECOND: return time + milliseconds(count);
        // DATE, DAY_OF_YEAR and DAY_OF_WEEK move by whole days. Set brings no unknown field here,
        // since Get throws for it first.
        default: return time + days(count);
    }
}

}  // namespace

JDate::JDate() : JDate(JSystem::CurrentTimeMillis()) {}

// A time out of range leaves the origin behind, not the date before it.
void JDate::SetTime(std::int64_t millis) {
    date_ = 0;
    Checked(LocalTime(milliseconds(millis)));
    date_ = millis;
}

JTimeZone::JTimeZone(const String& id) : id_(id), utcOffset_(JavaPlugin::GetUtcOffset(id)) {
    const milliseconds offset(utcOffset_);
    // Whole minutes, at most 14 hours either way: 19800000 ms, or 5 h 30 min, passes.
    if (id.empty() || offset % 1min != 0ms || abs(offset) > 14h) throw ArgumentException(Concat(u"bad time zone ", id));
}

std::optional<JTimeZone> JTimeZone::GetTimeZone(const String& id) {
    try {
        return JTimeZone(id);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

JTimeZone JTimeZone::GetDefault() { return JTimeZone(JavaPlugin::GetDefaultTimeZone()); }

int JCalendar::Get(int field) const {
    const LocalTime now = LocalTimeOf(*this);
    // floor rounds down before 1970 too, so the time of day is never negative: -1 ms is
    // 23:59:59.999 on 31 December 1969.
    const sys_days midnight = floor<days>(now);
    const year_month_day date(midnight);
    const hh_mm_ss time(now - midnight);
    switch (field) {
        case YEAR: return static_cast<int>(date.year());
        case MONTH: return static_cast<unsigned>(date.month()) - 1;
        case DATE: return static_cast<unsigned>(date.day());
        case DAY_OF_YEAR: return (midnight - sys_days(date.year() / 1 / 1)).count() + 1;
        case DAY_OF_WEEK: return weekday(midnight).c_encoding() + SUNDAY;
        case AM_PM: return time.hours() >= 12h ? PM : AM;
        // Runs from 0 to 11, so noon and midnight both read 0.
        case HOUR: return time.hours().count() % 12;
        case HOUR_OF_DAY: return time.hours().count();
        case MINUTE: return time.minutes().count();
        case SECOND: return time.seconds().count();
        case MILLISECOND: return time.subseconds().count();
        default: throw NotSupportedException(Concat(u"calendar field ", field));
    }
}

// Both the local and the UTC time are checked first, so that a move out of range leaves the instant as it was.
void JCalendar::Set(int field, int value) {
    // The difference is taken in 64 bits, as two ints can lie further apart than an int holds. On
    // a Wednesday (4), setting DAY_OF_WEEK to 1 moves by -3, to the Sunday before.
    const LocalTime moved = Checked(Moved(LocalTimeOf(*this), field, std::int64_t{value} - Get(field)));
    // SetTime zeroes the date before it throws, hence the check here. Nine hours east, 05:00 on
    // the first day of year 1 passes as local time but not as UTC.
    date_->SetTime(Checked(moved - milliseconds(timezone_.GetUtcOffset())).time_since_epoch().count());
}

// Goes from the largest field to the smallest, so that the day is counted within the new month:
// from 31 March, (2024, FEBRUARY, 15) passes through 29 February. When a later step throws, the
// earlier ones stay.
void JCalendar::Set(int year, int month, int date) {
    Set(YEAR, year);
    Set(MONTH, month);
    Set(DATE, date);
}

void JCalendar::Set(int year, int month, int date, int hourOfDay, int minute) {
    Set(year, month, date);
    Set(HOUR_OF_DAY, hourOfDay);
    Set(MINUTE, minute);
}

void JCalendar::Set(int year, int month, int date, int hourOfDay, int minute, int second) {
    Set(year, month, date, hourOfDay, minute);
    Set(SECOND, second);
}

// The earliest instant in UTC: nine hours east, the hour then reads 9.
void JCalendar::Clear() { date_->SetTime(EARLIEST.time_since_epoch().count()); }

String JCalendar::GetString(StringView format) const {
    String text(format);
    const auto fill = [&](StringView token, StringView value) { text = StringUtil::Replace(text, token, value); };
    const auto fillNumber = [&](StringView token, std::int64_t number, int width = 0) {
        fill(token, StringUtil::FormatString(number, width, u'0'));
    };
    // "[MM]" is padded to two places, and "[M]" is not.
    const auto fillPair = [&](char16_t letter, int number) {
        fillNumber(Concat(u'[', letter, letter, u']'), number, 2);
        fillNumber(Concat(u'[', letter, u']'), number);
    };

    fillNumber(u"[YYYY]", Get(YEAR), 4);
    fillNumber(u"[YY]", Get(YEAR) % 100, 2);
    fillPair(u'M', Get(MONTH) + 1);
    fillPair(u'D', Get(DATE));
    fillPair(u'H', Get(HOUR_OF_DAY));
    fillPair(u'h', Get(HOUR));
    fill(u"[ap]", Get(AM_PM) == PM ? u"PM" : u"AM");
    fillPair(u'm', Get(MINUTE));
    fillPair(u's', Get(SECOND));
    fillNumber(u"[ms]", Get(MILLISECOND), 3);
    for (const StringView token : {u"[w]", u"[we]"}) fill(token, WEEKDAYS[Get(DAY_OF_WEEK) - SUNDAY]);
    fill(u"[wj]", JAPANESE_WEEKDAYS[Get(DAY_OF_WEEK) - SUNDAY]);
    for (const StringView token : {u"[tz]", u"[tzs]", u"[tzd]"}) fill(token, timezone_.GetID());
    // The UTC instant, without the zone's offset.
    fillNumber(u"[date]", GetTimeInMillis());
    return text;
}

}  // namespace morvo
