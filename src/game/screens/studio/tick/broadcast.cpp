// A programme on air: its opening, its chart point by point, what people make of it, and its closing.
#include "game/data/people/honorifics.h"
#include "game/screens/studio/support.h"
#include "game/screens/studio/tick/steps.h"

namespace quendrast::studio {

namespace {

// Moves the programmes on air through their three stages: the opening, the chart and the closing.
// UpdateBroadcasts picks the stage from state_, and in the chart stage UpdateOnAir advances
// chartTime_, lets the viewers react once during the first point, books the new viewers and moves
// on when the point's time is up. The gains flow from GainViewers into the programme, the
// station's totals, the money and the records. The targets in chartSaleMax_ steer all this, and a
// bad reaction lowers those of the points still to come.
constexpr int SEQUENCE_TICKS = 80;  // of the opening and of the closing
constexpr int CHART_STEP = 1440;    // chart time a tick
constexpr int CHART_EDGING = 25;
constexpr int TUTORIAL_TIME = 57600;  // chart times within the first point
constexpr int REACTION_TIME = 64800;
constexpr int PUBLICITY_DECAY_TICKS = 7;
constexpr int YEN_PER_UNIT = 10000;
// Ratings count in tenths: FinishPoint writes 50 as 5.0.
constexpr int NEWSWORTHY_RATING = 50;
constexpr int FULL_RATING = 1000;

constexpr int TIRESOME_RUN = 3;  // programmes of one kind in a row
constexpr int FANS_LOST_PER_REPEAT = 5;
constexpr int WORST_FALL = 5;  // the later points are divided by this at most
constexpr int LOWEST_TREND_RANK = 55;
constexpr int TOP_TREND_PARAM = 850;
constexpr int TOP_TREND_WADAI = 1350;

// Keeps the larger value and tells whether it is a new record; a tie is not. T is deduced from the
// record alone, so an int value can be held against a 64-bit record.
template <class T>
bool Raise(T& record, std::type_identity_t<T> value) {
    if (value <= record) return false;
    record = value;
    return true;
}

// Three pips and a tone, as before the news.
void UpdateOpening(GameForm& form, const Ref<Bangumi>& bangumi) {
    const int time = bangumi->time_ % SEQUENCE_TICKS;
    // The pips sound at 1, 21 and 41 and the tone at 61. The time is read before it is advanced
    // below, so the first pip belongs to the second tick of an opening that starts at 0.
    if (time % 20 == 1) Game().PlaySe(time > 60 ? RESSOUND_SE04_2_TIME_SIGNAL_PON : RESSOUND_SE04_1_TIME_SIGNAL_PI);
    if (++bangumi->time_ < bangumi->timeMax_) return;
    form.ResetOffscreen();
    bangumi->ChangeState(Bangumi::STATE_SALE);
    Game().MakeBangumiImage(bangumi);
}

void StartClosing(Bangumi& bangumi) {
    bangumi.ChangeState(Bangumi::STATE_ENDSALE);
    // The opening has used the same counter, so it has to start again from 0.
    bangumi.time_ = 0;
    bangumi.timeMax_ = SEQUENCE_TICKS;
}

// True when the broadcast is over and its result is shown.
bool UpdateClosing(GameForm& form, const Ref<Bangumi>& bangumi) {
    if (++bangumi->time_ < bangumi->timeMax_) return false;
    Raise(SaveInt(SAVEI_BEST_HEIKIN_SITYOURITSU), bangumi->GetShityouritsuHeikin());
    bangumi->ChangeState(Bangumi::STATE_BACKNUMBER);
    form.Push(MakeWindow(SubForm::TYPE_HOUSOU_KEKKA, bangumi));
    CountUp(SaveInt(SAVEI_HOUSOU_SYUURYOU_KAISUU));
    form.autoSave_ = false;
    return true;
}

void IntroduceTrendsAndFans(GameForm& form, const Ref<Bangumi>& bangumi) {
    // The time is tested first, so that RunOnce is not reached, and the introduction not used up,
    // before tick 40 of the point (57600 / 1440).
    if (bangumi->chartTime_ < TUTORIAL_TIME || !RunOnce(EventData::ID_HAZIMETE_HOUSOU_KAISHI)) return;
    form.Push(MakeWindow(SubForm::TYPE_TREND, bangumi));
    const auto firstFans = MakeRef<SubForm>(SubForm::TYPE_FAN_CHANGE);
    firstFans->list1_ = {5, 3, 9, 9, 10, 8, 8, 8, 4, 6};
    form.Push(firstFans);
}

void LoseViewers(GameForm& form, Bangumi& bangumi, const Ref<SubForm>& fanWindow, int divisor) {
    if (fanWindow) form.Push(fanWindow);
    // The current point keeps its target; the loss begins with the next one.
    for (int i = bangumi.chartIndex_ + 1; i < bangumi.chartSaleMax_.Size(); i++) bangumi.chartSaleMax_[i] /= divisor;
}

// True if so many programmes in a row were alike that the viewers have had enough.
template <class Test>
bool TireOfRepeats(GameForm& form, int historyIndex, int event, Test isAlike) {
    const auto& history = Game().bangumiList_;
    // The programme itself counts as the first of the run. A run of 3 costs 10 in the call for the
    // fans and halves the later points; a run of 7 costs 30, but the divisor stops at 5.
    int run = 1;
    while (history.HasIndex(historyIndex + run) && isAlike(*history[historyIndex + run])) run++;
    if (run < TIRESOME_RUN) return false;
    const Ref<Bangumi> bangumi = history[historyIndex];
    Game().ExecEvent(event);
    const Ref<SubForm> fanWindow = Game().ChangeSubscribersPercent(-FANS_LOST_PER_REPEAT * (run - 1));
    LoseViewers(form, *bangumi, fanWindow, std::min(run - 1, WORST_FALL));
    return true;
}

bool IsFanNewsDue(const Bangumi& bangumi) { return bangumi.number_ >= SaveInt(SAVEI_FAN_ZOUKA_BANGUMI_NO); }

// Random(3) gives 0 to 2, so after programme 12 the next news is due with programme 15, 16 or 17.
void PutOffFanNews(const Bangumi& bangumi) { SaveInt(SAVEI_FAN_ZOUKA_BANGUMI_NO) = bangumi.number_ + Random(3) + 3; }

// The programme enters the trend ranking only every few programmes, or with a new best place.
void BecomeTopic(const Bangumi& bangumi, int event, const String& args, int value, int topValue) {
    const int trendRank = Ease(LOWEST_TREND_RANK, 1, topValue, value);
    const bool trends = IsFanNewsDue(bangumi) || trendRank < SaveInt(SAVEI_BEST_TREND_RANK);
    if (trends) PutOffFanNews(bangumi);
    Game().ExecEvent(event, args, trends ? Array<int>{trendRank} : Array<int>());
}

// True if a record parameter or a hot talent gets people talking.
bool StartTalk(const Bangumi& bangumi) {
    constexpr int COUNT = Bangumi::MAIN_PARAMS.Size();
    // The search starts at a random parameter and wraps round, so that no parameter is favoured
    // when several hold a record at once.
    const int first = Random(COUNT);
    for (int i = 0; i < COUNT; i++) {
        const int param = Bangumi::MAIN_PARAMS[(first + i) % COUNT];
        // The parameter number is the offset into both the saved records and the talk events, so
        // these two ranges must keep the same order as the parameters.
        if (bangumi.params_[param] != SaveInt(SAVEI_BEST_P0 + param)) continue;
        BecomeTopic(bangumi, EventData::ID_WADAI_P0 + param, bangumi.name_, bangumi.params_[param], TOP_TREND_PARAM);
        return true;
    }
    if (!OneIn(3)) return false;
    const Ptr<Character> hot = FindFirst(bangumi.GetTalentList(), [](const Character& cast) { return cast.tyuumoku_; });
    if (!hot) return false;
    BecomeTopic(bangumi, EventData::ID_WADAI_TALENT, JoinArgs({bangumi.name_, NameInSentence(hot->name_)}),
                bangumi.params_[Bangumi::PARAM_WADAI], TOP_TREND_WADAI);
    return true;
}

void WinFansByWordOfMouth(const Bangumi& bangumi) {
    if (bangumi.bonusRank_ < Bangumi::BONUSRANK_NORMAL || !IsFanNewsDue(bangumi)) return;
    // With all fan groups at FAN_MAX there is nobody left to win. The news is then not put off and
    // stays due for a later programme.
    if (!AnyOf(Game().fan_, [](int fans) { return fans < Bangumi::FAN_MAX; })) return;
    PutOffFanNews(bangumi);
    Game().ExecEvent(OneIn(2) ? EventData::ID_FAN_ZOUKA_ZASSHI : EventData::ID_FAN_ZOUKA_RAZIO);
}

// The viewers' first impression. Only the strongest reaction shows.
void React(GameForm& form, Bangumi& bangumi, int historyIndex) {
    AppData& game = Game();
    // The order is the ranking of the reactions: a typo comes before repeated topics, these before
    // a repeated set, then talk, and word of mouth last. A reaction that takes place ends the
    // method.
    if (bangumi.typoFall_ < 0) {
        game.ExecEvent(EventData::ID_NG_SHITYOURITSU_TEIKA);
        return LoseViewers(form, bangumi, game.ChangeSubscribersUpDown(-5 - 2 * game.GetRank()), WORST_FALL);
    }
    const auto sameTopic = [&](const Bangumi& past) {
        return past.genru_ == bangumi.genru_ && past.theme_ == bangumi.theme_;
    };
    const auto sameSet = [&](const Bangumi& past) { return past.setId_ == bangumi.setId_; };
    if (TireOfRepeats(form, historyIndex, EventData::ID_CONTINUOUS, sameTopic)) return;
    if (TireOfRepeats(form, historyIndex, EventData::ID_TSUDUKETE_ONAZI_SET, sameSet)) return;
    if (bangumi.number_ > 1 && StartTalk(bangumi)) return;
    WinFansByWordOfMouth(bangumi);
}

std::int64_t EaseViewers(const Bangumi& bangumi, std::int64_t total, int time) {
    return Graph::Easing(std::int64_t{0}, total, bangumi.GetChartTime(), time, CHART_EDGING);
}

// The station counts each viewer once, so a later point adds only what it has over the programme's peak so far.
void CountNewViewers(const Bangumi& bangumi, std::int64_t delta) {
    // The first point counts in full. Later ones count what their target has over the highest
    // earlier target: after targets of 1000 and 800, a target of 1300 adds 300 over the whole
    // point and one of 900 adds nothing. As chartTime_ has already been advanced, the share of
    // this tick is the eased gain now less the eased gain one step ago.
    if (bangumi.chartIndex_ > 0) {
        std::int64_t peak = 0;
        for (int i = 0; i < bangumi.chartIndex_; i++) Raise(peak, bangumi.chartSaleMax_[i]);
        const std::int64_t gain = bangumi.chartSaleMax_[bangumi.chartIndex_] - peak;
        if (gain <= 0) return;
        delta = EaseViewers(bangumi, gain, bangumi.chartTime_) -
                EaseViewers(bangumi, gain, bangumi.chartTime_ - CHART_STEP);
    }
    SaveLong(SAVEL_YEAR_SALES) += delta;
    SaveLong(SAVEL_TOTAL_SALES) += delta;
}

// Yen that do not make up a unit of money are carried over.
void BookProfit(std::int64_t yen) {
    // With 9000 yen carried, a profit of 12000 makes 21000: 2 units are booked and 1000 yen wait
    // for the next call.
    std::int64_t& carried = SaveLong(SAVEL_BANGUMI_POFIT_DECIMAL);
    const std::int64_t total = yen + carried;
    carried = total % YEN_PER_UNIT;
    Game().AddMoney(total / YEN_PER_UNIT, REPORT_BANGUMI);
}

void UpdateRecords(const Bangumi& bangumi) {
    Raise(SaveLong(SAVEL_BEST_URIAGE), bangumi.profit_);
    if (Raise(SaveLong(SAVEL_BANGUMI_BEST_SALES), bangumi.sales_)) Game().save_->strs[SAVES_BEST_NAME] = bangumi.name_;
    if (Raise(SaveInt(SAVEI_BEST_SHITYOURITSU), bangumi.GetShityouritsu(bangumi.chartSale_[bangumi.chartIndex_]))) {
        // A programme on the rise can beat its own record tick after tick. Swapping in its number
        // gives the previous holder, and the message appears only when that was another programme;
        // -1 means that there was none.
        const int holder = std::exchange(SaveInt(SAVEI_BANGUMI_BEST_NUMBER), bangumi.number_);
        if (holder != -1 && holder != bangumi.number_) Announce(u"最高視聴率を更新しました！");
        if (SaveInt(SAVEI_BEST_SHITYOURITSU) >= NEWSWORTHY_RATING) {
            RunOnce(EventData::ID_NEWS_SHITYOURITSU_5_TOPPA, bangumi.name_);
        }
    }
    Raise(SaveLong(SAVEL_BEST_SHITYOUSYASUU), bangumi.GetMaxSales());
}

void NoteRatingCeiling(const Bangumi& bangumi) {
    const int ceiling = bangumi.GetArea()->limitShityouritsu_;
    if (bangumi.GetShityouritsuMax() < ceiling || !Game().IsEnableSetsubiToushiMenu()) return;
    RunOnce(EventData::ID_SHITYOURITU_SOKUHOU);
    // The flag needs both the last area and a ceiling below the full rating, so reaching 100.0
    // does not set it.
    if (bangumi.area_ == SaveInt(SAVEI_LAST_AREA) && ceiling != FULL_RATING) {
        SaveInt(SAVEI_SHITYOURITSU_JYOUGEN_TASSITA) = 1;
    }
}

void GainViewers(Bangumi& bangumi) {
    const int point = bangumi.chartIndex_;
    // This is the total the point should have by now, not a step. Booking the difference from what
    // is already in chartSale_ keeps rounding from adding up, and a total that has not grown books
    // nothing.
    const std::int64_t viewers = EaseViewers(bangumi, bangumi.chartSaleMax_[point], bangumi.chartTime_);
    const std::int64_t delta = viewers - bangumi.chartSale_[point];
    if (delta <= 0) return;
    bangumi.chartSale_[point] = viewers;
    // The profit is worked out from the sales before this gain, so it must come before sales_ is
    // raised.
    const std::int64_t profit = bangumi.GetSaleProfit(delta, bangumi.sales_);
    bangumi.profit_ += profit;
    bangumi.sales_ += delta;
    CountNewViewers(bangumi, delta);
    BookProfit(profit);
    UpdateRecords(bangumi);
    NoteRatingCeiling(bangumi);
}

void FinishPoint(Bangumi& bangumi) {
    bangumi.chartTime_ = bangumi.chartUpdate_ = 0;
    // The ranking needs the index of the point that has just ended, so it is taken before
    // chartIndex_ moves on. A best ranking of -1 means that there is none yet.
    bangumi.chartRanking_ = bangumi.GetSaleRanking(bangumi.chartSale_[bangumi.chartIndex_]);
    if (bangumi.bestChartRanking_ == -1 || bangumi.bestChartRanking_ > bangumi.chartRanking_) {
        bangumi.bestChartRanking_ = bangumi.chartRanking_;
    }
    // The flash report comes when half the points are done: with 12 points, as the index becomes
    // 6.
    if (++bangumi.chartIndex_ == bangumi.chartSale_.Size() / 2) {
        const int rating = bangumi.GetShityouritsuMax();
        RunOnce(EventData::ID_SHITYOURITU_SOKUHOU,
                JoinArgs({bangumi.name_, AppData::CommaSeparate(SaveLong(SAVEL_YEAR_SALES)),
                          Concat(rating / 10, u".", rating % 10)}));
    }
    if (bangumi.chartIndex_ >= bangumi.chartSale_.Size()) StartClosing(bangumi);
}

void UpdateOnAir(GameForm& form, const Ref<Bangumi>& bangumi, int historyIndex) {
    const int point = bangumi->chartIndex_;
    // A target of -1, or no target at all, ends the chart before its last point.
    if (!bangumi->chartSaleMax_.HasIndex(point) || bangumi->chartSaleMax_[point] == -1) return StartClosing(*bangumi);

    // The local copy is needed further down, because FinishPoint sets chartTime_ back to 0.
    const int time = bangumi->chartTime_ += CHART_STEP;
    IntroduceTrendsAndFans(form, bangumi);
    if (bangumi->publicityBonus_ > 0 && ++bangumi->publicityDecreaseFrame_ >= PUBLICITY_DECAY_TICKS) {
        bangumi->publicityBonus_--;
        bangumi->publicityDecreaseFrame_ = 0;
    }
    // The window is exactly one step wide, so one tick of the first point falls into it: the 45th,
    // as 45 * 1440 is 64800.
    if (point == 0 && REACTION_TIME <= time && time < REACTION_TIME + CHART_STEP) React(form, *bangumi, historyIndex);
    if (time <= bangumi->GetChartTime()) bangumi->chartUpdate_++;
    GainViewers(*bangumi);
    // The last viewers must be booked first, since FinishPoint clears the time and switches to the
    // next point.
    if (time > bangumi->GetChartTime()) FinishPoint(*bangumi);
}

}  // namespace

bool UpdateBroadcasts(GameForm& form) {
    for (int i = 0; i < OnAirCount(); i++) {
        const Ref<Bangumi> bangumi = Game().bangumiList_[i];
        if (!bangumi) continue;
        // The state is read once, so a programme passes through one stage a tick: when its opening
        // ends here, its chart starts on the next tick.
        const int state = bangumi->state_;
        if (state == Bangumi::STATE_PRE_SALE) UpdateOpening(form, bangumi);
        if (state == Bangumi::STATE_SALE) UpdateOnAir(form, bangumi, i);
        // A finished programme has pushed its result window, so the remaining programmes wait for
        // a later tick.
        if (state == Bangumi::STATE_ENDSALE && UpdateClosing(form, bangumi)) return true;
    }
    return false;
}

}  // namespace quendrast::studio
