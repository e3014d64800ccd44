#pragma once

#include <atomic>

#include "core/base.h"
#include "core/time/jcalendar.h"
#include "platform/http/clock_time.h"

namespace morvo {

// A duration in days, hours, minutes, seconds and milliseconds. What a setter cannot hold carries over.
class TimeElements {
public:
    explicit TimeElements(std::int64_t millis) : millis_(millis) {}

    int GetDays() const { return static_cast<int>(millis_ / DAY); }
    int GetHour() const { return static_cast<int>(millis_ % DAY / HOUR); }
    int GetMinute() const { return static_cast<int>(millis_ % HOUR / MINUTE); }
    int GetSecond() const { return static_cast<int>(millis_ % MINUTE / SECOND); }
    int GetMilisecond() const { return static_cast<int>(millis_ % SECOND); }
    std::int64_t GetTime() const { return millis_; }

    void SetDays(int days) { millis_ += (days - GetDays()) * DAY; }
    void SetHour(int hour) { millis_ += (hour - GetHour()) * HOUR; }
    void SetMinute(int minute) { millis_ += (minute - GetMinute()) * MINUTE; }
    void SetSecond(int second) { millis_ += (second - GetSecond()) * SECOND; }
    void SetMilisecond(int milisecond) { millis_ += milisecond - GetMilisecond(); }
    void Set(std::int64_t millis) { millis_ = millis; }
    void Set(int days, int hour, int minute, int second, int milisecond) {
        millis_ = days * DAY + hour * HOUR + minute * MINUTE + second * SECOND + milisecond;
    }

private:
    static constexpr std::int64_t SECOND = 1000, MINUTE = 60 * SECOND, HOUR = 60 * MINUTE, DAY = 24 * HOUR;

    std::int64_t millis_;
};

// A date and time by its fields. Months count from 1, weekdays from 0 for Sunday; a value out of range carries over.
class Calendar {
public:
    explicit Calendar(JCalendar calendar) : fields_(std::move(calendar)) {}
    Calendar(int year, int month, int day, int hour, int minute, int second, int milisecond) {
        Set(year, month, day, hour, minute, second, milisecond);
    }

    int GetYear() const { return fields_.Get(JCalendar::YEAR); }
    int GetMonth() const { return fields_.Get(JCalendar::MONTH) + 1; }
    int GetDay() const { return fields_.Get(JCalendar::DAY_OF_MONTH); }
    int GetHour() const { return fields_.Get(JCalendar::HOUR_OF_DAY); }
    int GetMinute() const { return fields_.Get(JCalendar::MINUTE); }
    int GetSecond() const { return fields_.Get(JCalendar::SECOND); }
    int GetMilisecond() const { return fields_.Get(JCalendar::MILLISECOND); }
    int GetDeyOfWeek() const { return fields_.Get(JCalendar::DAY_OF_WEEK) - 1; }
    // The instant that the fields mean in TimeUtil's zone.
    std::int64_t GetTime() const;

    void SetYear(int year) { Set(year, GetMonth(), GetDay(), GetHour(), GetMinute(), GetSecond(), GetMilisecond()); }
    void SetMonth(int month) { Set(GetYear(), month, GetDay(), GetHour(), GetMinute(), GetSecond(), GetMilisecond()); }
    void SetDay(int day) { fields_.Set(JCalendar::DAY_OF_MONTH, day); }
    void SetHour(int hour) { fields_.Set(JCalendar::HOUR_OF_DAY, hour); }
    void SetMinute(int minute) { fields_.Set(JCalendar::MINUTE, minute); }
    void SetSecond(int second) { fields_.Set(JCalendar::SECOND, second); }
    void SetMilisecond(int milisecond) { fields_.Set(JCalendar::MILLISECOND, milisecond); }
    // Moves forward to that weekday.
    void SetDeyOfWeek(int weekday) { SetDay(GetDay() + (weekday - GetDeyOfWeek() + 7) % 7); }
    void Set(int year, int month, int day, int hour, int minute, int second, int milisecond);

private:
    JCalendar fields_;
};

// The game's idea of the time, and durations as text. A negative time counts as 0.
class TimeUtil {
public:
    // Milliseconds that the editor's time skip has added.
    static inline std::atomic<std::int64_t> TimeOffset = 0;

    // The device's, until another is set.
    static JTimeZone GetTimeZone();
    static void SetTimeZone(const JTimeZone& zone);
    static std::int64_t GetTimeMillis() { return ClockTime::GetTime() + TimeOffset; }
    // Since the first call.
    static float GetTimeMillisF();

    // The two largest units in words, or "01:02:03".
    static String GetTimeText(std::int64_t time, bool digital = false);
    // Leading hours and minutes of 0 are shown only when asked for.
    static String GetTimeDigital(std::int64_t time, bool hour, bool minute);
    // At most `unitMax` units, the last rounded up. With `fig` those after the first are padded with `fill`.
    static String GetTimeTextUnit(std::int64_t time, bool useDay, int unitMax, bool fig, char16_t fill);

    static TimeElements GetTimeElements(std::int64_t time) { return TimeElements(std::max<std::int64_t>(time, 0)); }
    static Calendar GetCalendar(std::int64_t time = GetTimeMillis());
    static std::int64_t GetCalendarTime(int year, int month, int day, int hour, int minute, int second, int ms);
};

}  // namespace morvo
