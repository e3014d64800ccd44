// The calendar, and everything that is tied to it.
#include "game/data/people/honorifics.h"
#include "game/screens/studio/support.h"

namespace quendrast {

using namespace studio;

namespace {

// Advances the calendar by one step and sets off what depends on the date. Advance returns the
// moments before and after as a Step, and the other functions compare the two to find a new week,
// month or year or an hour that has struck. ProgressTime has to call Advance first, and then
// handles the week, the month and the year in that order before the appointments and reminders.
// What has to outlast a step, such as counters, flags and the dates of reminders, is kept in the
// saved integers or in the form.
constexpr int TRIGGER_MINUTE = 50;  // appointments are at ten to the hour
constexpr int MORNING_HOUR = 8;
constexpr int YEAR_END_HOUR = 5;
constexpr int TINT_TICKS = 20;  // the light takes this long to change with the time slot

constexpr int RESCUE_TICKS = 80;
constexpr int FIRST_RESCUE = 3500;
constexpr int SECOND_RESCUE = 5000;
constexpr int SETTLED_STANDING = 30;  // the station's standing sinks towards this

// In weeks.
constexpr int FIRST_IDLE_REMINDER = 12;
constexpr int LETTER_REMINDER = 48;

struct Moment {
    static Moment Now() {
        return {SaveInt(SAVEI_YEAR), SaveInt(SAVEI_MONTH), SaveInt(SAVEI_WEEK), Game().GetHour(), Game().GetMinute()};
    }
    // Packs a date into one number: year 3, month 11, week 4 becomes 3000 + 110 + 4 = 3114. The
    // week takes the last digit and the month the two before it, and WeeksSince takes the number
    // apart in the same way.
    int DateCode() const { return year * 1000 + month * 10 + week; }

    int year;
    int month;
    int week;
    int hour;
    int minute;
};

// One advance of the clock.
struct Step {
    bool NewYear() const { return now.year != old.year; }
    bool NewMonth() const { return now.month != old.month; }
    bool NewWeek() const { return now.week != old.week; }
    bool Strikes(int hour) const {
        // True for the step that carries the minute over 50, as from 8:45 to 8:50. The next step
        // already starts at 50 or later, so an appointment is not kept twice in the same hour.
        return old.hour == hour && old.minute < TRIGGER_MINUTE && now.minute >= TRIGGER_MINUTE;
    }
    int WeeksSince(int dateCode) const {
        const int months = (now.year - dateCode / 1000) * MONTHS_A_YEAR + now.month - dateCode % 1000 / 10;
        return months * ONE_DAY_WEEK + old.week - dateCode % 10;
    }

    Moment old;
    Moment now;
};

Step Advance(int add) {
    // The old moment must be read before the saved time is touched, because Moment::Now reads the
    // saved values.
    const Moment old = Moment::Now();
    int& time = SaveInt(SAVEI_TIME);
    for (time += add; time >= TIME_WEEK; time -= TIME_WEEK) {
        // A week that still fits in its month ends the round here, but the loop still takes
        // TIME_WEEK off the time. In the last week of the last month all three counters turn over:
        // week 1, month 1, next year. A large add simply goes round several times.
        if (++SaveInt(SAVEI_WEEK) <= ONE_DAY_WEEK) continue;
        SaveInt(SAVEI_WEEK) = 1;
        if (++SaveInt(SAVEI_MONTH) <= MONTHS_A_YEAR) continue;
        SaveInt(SAVEI_MONTH) = 1;
        SaveInt(SAVEI_YEAR)++;
    }
    return {old, Moment::Now()};
}

void RestartScriptWaits(const Step& step) {
    if (step.NewWeek()) SaveInt(SAVEI_SCRIPT_WEEK_WAIT) = 80;
    if (step.NewMonth()) SaveInt(SAVEI_SCRIPT_MONTH_WAIT) = 120;
    // True on entering months 3, 6, 9 and 12.
    if (step.NewMonth() && step.now.month % 3 == 0) SaveInt(SAVEI_SCRIPT_3MONTH_WAIT) = 160;
}

// A station that stays short of money is helped out twice.
void RescueIfShort(GameForm& form) {
    AppData& game = Game();
    // Counts ticks in a row below LOW_MONEY; a single tick with enough money starts the count
    // again.
    form.rackMoneyCount_ = game.GetMoney() < LOW_MONEY ? form.rackMoneyCount_ + 1 : 0;
    if (form.rackMoneyCount_ < RESCUE_TICKS) return;
    // The second rescue therefore needs another 80 short ticks after the first.
    form.rackMoneyCount_ = 0;
    if (!game.CheckAlreadyEvent(EventData::ID_SECRET_MONEY1)) {
        game.ExecEvent(EventData::ID_SECRET_MONEY1, MyFormBase::YEN(FIRST_RESCUE), {FIRST_RESCUE});
    } else if (!game.CheckAlreadyEvent(EventData::ID_HESOKURI2)) {
        game.ExecEvent(EventData::ID_HESOKURI2, MyFormBase::YEN(SECOND_RESCUE), {SECOND_RESCUE});
    }
}

void FollowTheLight(GameForm& form, const Step& step) {
    int& ticks = SaveInt(SAVEI_CHANGE_WEEK_FRAME);
    if (step.NewWeek()) ticks = 0;
    // The count is advanced before the quality is tested, so it also runs at low quality, where
    // nothing is redrawn.
    if (++ticks <= TINT_TICKS && SaveInt(SAVEI_QUALITY) != QUALITY_LOW) form.ResetOffscreen();
}

// Slot j airs in week j + 1. A programme that is being remade stays off the air.
void SwitchRegularSlots(int week) {
    AppData& game = Game();
    const Ref<Bangumi> remade = game.bangumi_ ? game.bangumi_->regularBangumiSaihen_ : nullptr;
    for (int slot = 0; slot < game.bangumiHyou_.Size(); slot++) {
        const Ref<Bangumi> regular = game.bangumiHyou_[slot];
        if (!regular) continue;
        // Slot numbers start at 0 and weeks at 1, so the number of this week is the slot of the
        // next one; the remainder takes the last week of a month back to slot 0.
        const bool airsNextWeek = slot == week % ONE_DAY_WEEK;
        // Cleared a week ahead, because a programme with this flag set would not be started when
        // its own week comes.
        if (airsNextWeek && regular->state_ == Bangumi::STATE_BACKNUMBER) regular->regularSaikaiJunnbi_ = false;
        // Whatever ran last week is stopped before the slot is considered, so a running programme
        // is not started again in the same pass.
        if (regular->regularState_ == Bangumi::REGULAR_STATE_RUN) {
            regular->StopRegular();
        } else if (slot == week - 1 && regular != remade && !regular->regularSaikaiJunnbi_) {
            regular->StartRegular();
        }
    }
    if (remade && remade->regularState_ == Bangumi::REGULAR_STATE_RUN) remade->StopRegular();
}

void StartWeek(GameForm& form, const Moment& now) {
    form.zikantaiFrame_ = 0;
    if (now.year <= 2 && now.month == 1 && now.week == 3) Game().ExecEvent(EventData::ID_NEAR_END_YEAR);
    SwitchRegularSlots(now.week);
}

void StartMonth(GameForm& form) {
    form.autoSave_ = true;
    Game().recordReports_[REPORTTERM_MONTH] = {};
    SaveInt(SAVEI_PROGRESS_MONTH)++;
    // On average one month in three costs a point, and at 30 the decline stops.
    if (SaveInt(SAVEI_POPULATION) > SETTLED_STANDING && OneIn(3)) SaveInt(SAVEI_POPULATION)--;
}

void StartYear() {
    AppData& game = Game();
    game.recordReports_[REPORTTERM_YEAR] = {};
    SaveInt(SAVEI_LASTYEAR_FAN) = Util::Sum(game.fan_);
    SaveLong(SAVEL_YEAR_PROFIT) = SaveLong(SAVEL_YEAR_SALES) = 0;
    for (const Ref<Bangumi>& bangumi : game.bangumiList_) {
        bangumi->regularYearUriage_ = 0;
        bangumi->regularYearIzihi_ = 0;
    }
}

void AnnounceNominations(GameForm& form) {
    SaveInt(SAVEI_AWARD_COUNT)++;
    const int nominees = form.GetNominateNum();
    if (nominees <= 0) {
        Game().ExecEvent(EventData::ID_AWARD_NOMINATE_NOTHING);
        return;
    }
    SaveInt(SAVEI_NOMINATE_COUNT)++;
    Game().ExecEvent(EventData::ID_AWARD_NOMINATE, Concat(nominees));
    // Set only when there are nominees. It also holds back the hot talents, as does fenroStart_.
    form.awardStart_ = true;
}

void KeepMonthlyAppointment(GameForm& form, int month) {
    if (month == 1) SaveInt(SAVEI_SHOW_TYUUMOKU_TALENT) = 1;
    if (month == 2) form.Push(MakeRef<SubForm>(SubForm::TYPE_SHOP_LIST));
    if (month == 3 && Game().IsEnableAward()) AnnounceNominations(form);
    if (month == 7 && SaveInt(SAVEI_FLOORLEVEL) >= 1 && Game().CheckAlreadyEvent(EventData::ID_HAZIMETE_AWARD_GAMEN)) {
        form.fenroStart_ = true;
    }
}

// The year's hot talents wait for a quiet moment in the office.
void PresentHotTalents(GameForm& form) {
    // The flag stays at 1 until the window has been pushed, so a busy moment delays the window and
    // does not cancel it.
    if (SaveInt(SAVEI_SHOW_TYUUMOKU_TALENT) != 1) return;
    if (form.state_ != GameForm::STATE_MAIN || form.awardStart_ || form.fenroStart_) return;
    if (AnyOf(Game().bangumiList_, [](const auto& aired) { return aired->state_ == Bangumi::STATE_PRE_SALE; })) return;
    form.Push(MakeRef<SubForm>(SubForm::TYPE_TYUUMOKU_TALENT));
    SaveInt(SAVEI_SHOW_TYUUMOKU_TALENT) = 0;
}

void ReportFirstHotTalent(const Moment& now) {
    const bool due = now.year > 2 || (now.year == 2 && (now.month > 1 || now.week == 2));
    if (!due || Game().CheckAlreadyEvent(EventData::ID_NEWS_NINKI_TALENT)) return;
    const Ptr<Character> hot = Character::GetTyuumokuTalentList().FirstElement();
    // With no hot talent the event stays unused, and the next step tries again.
    if (hot) Game().ExecEvent(EventData::ID_NEWS_NINKI_TALENT, NameInSentence(hot->name_));
}

// The fans ask for a new programme, each time after a longer wait.
void RemindOfIdleStudio(const Step& step) {
    AppData& game = Game();
    const Ref<Bangumi> newest = game.bangumiList_.FirstElement();
    if (game.bangumi_ || !newest || newest->state_ != Bangumi::STATE_BACKNUMBER) return;
    const int weeks = step.WeeksSince(newest->date_);
    int& nextReminder = SaveInt(SAVEI_SHIBARAKU_BANGUMI_NASHI);
    if (!game.CheckAlreadyEvent(EventData::ID_FANLETTER_SHIBARAKU_HOUSOUNASHI)) {
        if (step.now.year < 2 || weeks < FIRST_IDLE_REMINDER) return;
        game.ExecEvent(EventData::ID_FANLETTER_SHIBARAKU_HOUSOUNASHI);
        nextReminder = weeks + 24;
    } else if (game.GetRank() <= GRADE_B && weeks >= nextReminder) {
        game.ExecEvent(EventData::ID_MAIKAI_SHIBARAKU_HOUSOU_NAI);
        int& reminders = SaveInt(SAVEI_SHIBARAKU_BANGUMI_NASHI_COUNT);
        // The gap grows by 4 weeks with each reminder, from 12 up to 52, where the count stops at
        // 10. With the first letter at week 12 and a count of 0, the next ones are due at weeks
        // 36, 48 and 64.
        nextReminder = weeks + reminders * 4 + 12;
        reminders = std::min(reminders + 1, 10);
    }
}

void RemindOfLetters(const Step& step) {
    int& answered = SaveInt(SAVEI_LAST_YOUBOU_DATE);
    // A date of 0 means that there is nothing to count from. The date is moved on with each
    // reminder, which starts a new wait of 48 weeks.
    if (answered == 0 || step.WeeksSince(answered) < LETTER_REMINDER || YoubouData::GetYoubouList().IsEmpty()) return;
    answered = step.old.DateCode();
    Game().ExecEvent(EventData::ID_SHIBARAKU_OTAYORI_KONASHITEINAI);
}

}  // namespace

void GameForm::ProgressTime(int add, int /*frameCount*/) {
    const Step step = Advance(add);
    if (step.old.month == MONTHS_A_YEAR && step.old.week == ONE_DAY_WEEK && step.Strikes(YEAR_END_HOUR)) {
        Push(MakeRef<SubForm>(SubForm::TYPE_NENMATSU));
    }
    RestartScriptWaits(step);
    RescueIfShort(*this);
    FollowTheLight(*this, step);
    // Adds up the time without a programme in the making and falls back to 0 as soon as there is
    // one.
    SaveInt(SAVEI_NOT_MAKING_TIME) = Game().CheckMakingBangumi() ? 0 : SaveInt(SAVEI_NOT_MAKING_TIME) + add;

    if (step.NewWeek()) StartWeek(*this, step.now);
    if (step.NewMonth()) StartMonth(*this);
    if (step.NewYear()) StartYear();
    // The appointments come before PresentHotTalents, so the flag set in month 1 can already take
    // effect in this step.
    if (step.now.week == 1 && step.Strikes(MORNING_HOUR)) KeepMonthlyAppointment(*this, step.now.month);

    PresentHotTalents(*this);
    ReportFirstHotTalent(step.now);
    RemindOfIdleStudio(step);
    RemindOfLetters(step);
}

}  // namespace quendrast
