// Reading the calendar. The studio screen is what advances it.
#include <limits>

#include "game/state/app_data.h"
#include "text/language.h"

namespace quendrast {
namespace {

// Turns the saved year, month, week and progress through the week into a clock time, a season or a
// comparison of dates. The readers without arguments pass saved values to static overloads, which
// also take a date of the caller's own. Nothing here writes to the save.
constexpr int SECONDS_PER_SLOT = 6 * TIME_HOUR;
constexpr int UNITS_PER_SECOND = TIME_WEEK / SECONDS_PER_SLOT;
constexpr int DAYS_PER_WEEK = 7;
constexpr int DAYS_PER_MONTH = DAYS_PER_WEEK * ONE_DAY_WEEK;
constexpr int DAYS_PER_YEAR = DAYS_PER_MONTH * 12;
constexpr int SECONDS_PER_DAY = 24 * TIME_HOUR;
constexpr int FRAMES_PER_SECOND = 20;
constexpr int WINTER = 3;

}  // namespace

int AppData::GetTime() const { return GetTime(save_->ints[SAVEI_WEEK], save_->ints[SAVEI_TIME]); }

// The first week is the morning, so the last one wraps round to the small hours.
int AppData::GetTime(int week, int time) { return week % ONE_DAY_WEEK * SECONDS_PER_SLOT + time / UNITS_PER_SECOND; }

int AppData::GetHour() const { return GetTime() / TIME_HOUR; }

int AppData::GetMinute() const { return GetTime() % TIME_HOUR / TIME_MINUTE; }

int AppData::GetSeason() const { return GetSeason(save_->ints[SAVEI_MONTH]); }

// Months 3 to 5 give 0, 6 to 8 give 1 and 9 to 11 give 2. Without the range test, January and
// February would come out as -1.
int AppData::GetSeason(int month) { return month >= 3 && month <= 11 ? month / 3 - 1 : WINTER; }

int AppData::CheckDate(int year, int month) const {
    const std::pair now(save_->ints[SAVEI_YEAR], save_->ints[SAVEI_MONTH]);
    const std::pair given(year, month);
    if (now == given) return 0;
    return now < given ? -1 : 1;
}

bool AppData::CheckNightTime(int /*time*/) { return false; }

bool AppData::IsTimeEffectEnable() { return false; }

// The start is included and the end is not. An end below the start wraps past midnight: 22 to 5
// holds 23 and 4, but not 5. Equal bounds hold nothing.
bool AppData::CheckTimeZone(int time, int start, int end) {
    return end < start ? time >= start || time < end : time >= start && time < end;
}

int AppData::DateToDays(int year, int month, int week) {
    return year * DAYS_PER_YEAR + month * DAYS_PER_MONTH + week * DAYS_PER_WEEK;
}

int AppData::DateToTime(int year, int month, int day, int time) {
    return DateToDays(year, month, day) * SECONDS_PER_DAY + time;
}

int AppData::FrameToMilliSecond(int frame) { return frame * 1000 / FRAMES_PER_SECOND; }

String AppData::GetTimeString(int time) {
    // Tested first, since the arithmetic below would show -1 as 0:00.00. Other values are
    // milliseconds, cut to hundredths: 3456 gives 0:03.45.
    if (time == -1) return u"-:--:--";
    if (time == std::numeric_limits<int>::max()) return Language::LT(u"ﾘﾀｲｱ");
    const int seconds = time / 1000;
    return Concat(seconds / TIME_MINUTE, u":", Format(seconds % TIME_MINUTE, 2, u'0'), u".",
                  Format(time % 1000 / 10, 2, u'0'));
}

}  // namespace quendrast
