#pragma once

#include "core/base.h"

namespace morvo {

// An instant within the years 1 to 9999, in milliseconds since 1970-01-01 00:00 UTC.
class JDate {
public:
    // Now.
    JDate();
    explicit JDate(std::int64_t millis) { SetTime(millis); }

    std::int64_t GetTime() const { return date_; }
    void SetTime(std::int64_t millis);

    auto operator<=>(const JDate&) const = default;

private:
    std::int64_t date_ = 0;
};

// A zone with a fixed offset from UTC: there is no daylight saving.
class JTimeZone {
public:
    // An unknown id gives UTC; an empty one throws.
    explicit JTimeZone(const String& id);
    static std::optional<JTimeZone> GetTimeZone(const String& id);
    static JTimeZone GetDefault();

    const String& GetID() const { return id_; }
    const String& ToString() const { return id_; }
    // In milliseconds, east positive.
    std::int64_t GetUtcOffset() const { return utcOffset_; }

private:
    String id_;
    std::int64_t utcOffset_;
};

// An instant as seen in a zone, read and changed by field.
class JCalendar {
public:
    static constexpr int YEAR = 1, MONTH = 2, DATE = 5, DAY_OF_MONTH = 5, DAY_OF_YEAR = 6, DAY_OF_WEEK = 7, AM_PM = 9,
                         HOUR = 10, HOUR_OF_DAY = 11, MINUTE = 12, SECOND = 13, MILLISECOND = 14;
    static constexpr int SUNDAY = 1, MONDAY = 2, TUESDAY = 3, WEDNESDAY = 4, THURSDAY = 5, FRIDAY = 6, SATURDAY = 7;
    static constexpr int JANUARY = 0, FEBRUARY = 1, MARCH = 2, APRIL = 3, MAY = 4, JUNE = 5, JULY = 6, AUGUST = 7,
                         SEPTEMBER = 8, OCTOBER = 9, NOVEMBER = 10, DECEMBER = 11;
    static constexpr int AM = 0, PM = 1;

    // Now. Asking for the default zone waits for the UI thread.
    JCalendar() : JCalendar(JTimeZone::GetDefault()) {}
    explicit JCalendar(JTimeZone zone) : timezone_(std::move(zone)) {}
    // A copy shows a date of its own.
    JCalendar(const JCalendar& other) : date_(MakeRef<JDate>(*other.date_)), timezone_(other.timezone_) {}
    JCalendar& operator=(const JCalendar& other) {
        date_ = MakeRef<JDate>(*other.date_);
        timezone_ = other.timezone_;
        return *this;
    }
    static JCalendar GetInstance() { return {}; }
    static JCalendar GetInstance(JTimeZone zone) { return JCalendar(std::move(zone)); }

    int Get(int field) const;
    // A value outside the field's range rolls over into the larger fields.
    void Set(int field, int value);
    void Set(int year, int month, int date);
    void Set(int year, int month, int date, int hourOfDay, int minute);
    void Set(int year, int month, int date, int hourOfDay, int minute, int second);
    void Add(int field, int amount) { Set(field, Get(field) + amount); }
    // Back to the earliest instant.
    void Clear();

    std::int64_t GetTimeInMillis() const { return date_->GetTime(); }
    void SetTimeInMillis(std::int64_t millis) { date_->SetTime(millis); }
    // A copy of the date.
    JDate GetTime() const { return *date_; }
    // Shows that very date from now on: a later move of the date moves the calendar, and the calendar's moves move it.
    void SetTime(Ref<JDate> date) {
        if (!date) ThrowNullReference();
        date_ = std::move(date);
    }
    const JTimeZone& GetTimeZone() const { return timezone_; }
    void SetTimeZone(JTimeZone zone) { timezone_ = std::move(zone); }

    bool After(const JCalendar& other) const { return *date_ > *other.date_; }
    bool Before(const JCalendar& other) const { return *date_ < *other.date_; }
    bool operator==(const JCalendar& other) const { return *date_ == *other.date_; }

    // Fills in tokens: "[YYYY]/[MM]/[DD] [HH]:[mm]:[ss]".
    String GetString(StringView format) const;

private:
    Ref<JDate> date_ = MakeRef<JDate>();
    JTimeZone timezone_;
};

}  // namespace morvo
