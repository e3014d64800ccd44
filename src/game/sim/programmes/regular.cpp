// The four regular slots. A slot's programme airs once a month and lives off the peak of its first broadcast, scaled
// by a power that wears down over time.

#include "game/screens/subwindow/sub_form.h"
#include "game/sim/support.h"
#include "game/ui/form_manager.h"
#include "game/ui/gutil.h"
#include "game/ui/my_form_base.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int POWER_MAX = 125;
constexpr int PAYDAY_FRAME = 120;  // the tick of a broadcast at which its figures are in
constexpr int PATTERN_LENGTH = 8;
constexpr int GRACE_BROADCASTS = 8;  // in the first area, power wears half as fast for this long

// Regular broadcasts reach the station's present area, wherever the programme first aired.
AreaData& GetStationArea() { return *Game().areaData_[SaveInt(SAVEI_LAST_AREA)]; }

int GetPolicyValue(const Bangumi& bangumi, int column) {
    return Bangumi::REGULAR_HOUSOU_HOUSHIN_BONUS_VALUE[bangumi.regularHousouHoushin_][column];
}

int GetAisyouColor(int aisyou) {
    if (aisyou == Bangumi::ZIKANTAI_AISYOU_BATSU) return GUtil::COLOR_RED;
    return aisyou == Bangumi::ZIKANTAI_AISYOU_MARU ? GUtil::COLOR_DARK_BLUE : GUtil::COLOR_BLACK;
}

// Keeps the power within 0 to POWER_MAX whichever way it moves: 120 plus a gain of 10 stops at
// 125.
void ChangePower(Bangumi& bangumi, int change) {
    bangumi.regularPower_ = std::clamp(bangumi.regularPower_ + change, 0, POWER_MAX);
}

// A rising pattern opens each cycle with a dip and a recovery. Gives 0 in the weeks that it leaves to chance.
int TakePatternPower(Bangumi& bangumi) {
    const int pattern = bangumi.GetRegularGurahuPattern();
    if (pattern != Bangumi::GURAHU_UP1 && pattern != Bangumi::GURAHU_UP2) return 0;
    const int power = bangumi.regularPower_;
    // The count is read before StartRegular raises it, so a cycle opens at a multiple of 8. The
    // dip is in the returned value alone and the stored power stays whole: with GURAHU_UP1 and a
    // power of 100, the first three weeks give 80, 90 and 100.
    switch (bangumi.housouNum_ % PATTERN_LENGTH) {
        case 0: return power * (pattern == Bangumi::GURAHU_UP1 ? 80 : 90) / 100;
        case 1: return power * (pattern == Bangumi::GURAHU_UP1 ? 90 : 80) / 100;
        // Gives the power from before the wear, so the loss is first felt in the next broadcast.
        case 2: ChangePower(bangumi, -GetStationArea().subRegularPower_); return power;
        default: return 0;
    }
}

int RollWear(const Bangumi& bangumi) {
    const AreaData& area = GetStationArea();
    const int step = area.subRegularPower_;
    // The half is rounded down, so a step of 5 costs 2.
    if (area.id_ == 0 && bangumi.housouNum_ <= GRACE_BROADCASTS) return step / 2;
    if (bangumi.GetRegularGenruAisyou() != Bangumi::ZIKANTAI_AISYOU_BATSU) return step;

    // A badly matched slot wears faster, by up to one more roll on top of the step. GURAHU_DOWN2
    // softens this: one time in three nothing is lost, and in a third of the other cases just the
    // extra is.
    const int extra = Random(step);
    if (bangumi.GetRegularGurahuPattern() == Bangumi::GURAHU_DOWN2) {
        if (OneIn(3)) return 0;
        if (OneIn(3)) return extra;
    }
    return step + extra;
}

// The change in power for a week without a pattern, positive for a gain. The rolls follow one
// another, so a programme that is in fashion and also suits its slot gets a gain roll in 1/6 + 5/6
// * 1/4 = 3/8 of the weeks; the rest bring wear.
int RollDrift(const Bangumi& bangumi) {
    const bool inFashion = FindFirst(bangumi.GetTalentList(), [](const Character& it) { return it.tyuumoku_; }) ||
                           bangumi.GetTheme()->IsBoom();
    if (inFashion && OneIn(6)) return Random(GetStationArea().subRegularPower_);
    if (bangumi.GetRegularGenruAisyou() == Bangumi::ZIKANTAI_AISYOU_MARU && OneIn(4)) {
        return Random(bangumi.GetArea()->subRegularPower_);
    }
    return -RollWear(bangumi);
}

// This week's strength in per cent.
int TakeWeeklyStrength(Bangumi& bangumi) {
    int power = TakePatternPower(bangumi);
    if (power < 1) {
        ChangePower(bangumi, RollDrift(bangumi));
        // Read again after the change, so the drift already counts in this broadcast.
        power = bangumi.regularPower_;
    }
    int policy = GetPolicyValue(bangumi, Bangumi::REGULAR_HOUSOU_HOUSHIN_BONUS0);
    // Each area still ahead of the station adds 4 points, with the area's id taken as its place in
    // the list. With five areas and the station in area 1, a policy of 110 becomes 122, and a
    // power of 90 then gives 109. Policies of 100 or less stay as they are.
    if (policy > 100) policy += 4 * (Game().areaData_.Size() - 1 - GetStationArea().id_);  // more so in a small area
    return power * policy / 100;
}

void ExplainFirstResult(const Bangumi& bangumi, int slot, int rating, int rivalRating) {
    constexpr int EVENT = EventData::ID_HAZIMETE_REGULAR_BANGUMI_HOUSOU_SYUURYOU;
    if (Game().CheckAlreadyEvent(EVENT)) return;
    // The ratings are in per mille, so 123 is passed as 12 and 3 for the text to show as 12.3. The
    // values are joined by tabs, and their order has to match the places in the event's text.
    Game().ExecEventStudio(
        EVENT, Concat(rating / 10, u'\t', rating % 10, u'\t', MyFormBase::YEN(bangumi.regularLastUriage_), u'\t',
                      ZIKANTAI_NAME[slot], u'\t', rivalRating / 10, u'\t', rivalRating % 10, u'\t', bangumi.name_));
}

void AnnounceWin(const Ref<Bangumi>& bangumi, int slot) {
    const Ref<SubForm> window = MakeRef<SubForm>(SubForm::TYPE_WIN);
    window->bangumi_ = bangumi;
    window->value1_ = slot;
    FormManager::GetInstance().Push(window);
}

void BefriendAgencies(const Bangumi& bangumi) {
    for (const int id : bangumi.chara_) {
        const Ptr<ZimusyoData> agency = Game().characters_[id]->GetZimusyo();
        if (!agency) continue;
        // Noted before AddExp, which may change it, so that a window opens just for a rise in
        // level. Two performers of one agency earn it two points.
        const int level = agency->level_;
        agency->AddExp(1);
        if (agency->level_ == level) continue;
        const Ref<SubForm> window = MakeRef<SubForm>(SubForm::TYPE_ZIMUSYO_SHINMITSUDO_UP);
        window->zimusyo_ = agency;
        FormManager::GetInstance().Push(window);
    }
}

// The slot's row of weekly fans, with `change` applied to the groups that it reaches.
template <class Change>
Array<int> MapSlotFans(const Bangumi& bangumi, Change change) {
    Array<int> fans = Bangumi::ZIKANTAI_FAN[bangumi.GetRegularZikantai()].ToArray();
    for (int& group : fans) {
        // Groups at 0 are passed over, so no bonus can open a group that the slot does not reach.
        if (group > 0) group = change(group);
    }
    return fans;
}

}  // namespace

bool Bangumi::IsRegular() const { return GetRegularZikantai() != -1; }

// Off the schedule, yet with a power other than the marker for none.
bool Bangumi::IsRegularFinish() const { return !IsRegular() && regularPower_ != REGULAR_POWER_NONE; }

// Compares addresses, not contents, and gives -1 for a programme without a slot. The result is
// used as an index by the match and fan methods, so they need a programme that is on the schedule.
int Bangumi::GetRegularZikantai() const {
    const Array<Ref<Bangumi>>& slots = Game().bangumiHyou_;
    for (int slot = 0; slot < slots.Size(); slot++) {
        if (slots[slot].get() == this) return slot;
    }
    return -1;
}

// ---- How the programme suits its slot ----

int Bangumi::GetRegularGenruAisyou() const { return GetGenru()->zikantaiAisyou_[GetRegularZikantai()]; }

int Bangumi::GetRegularThemeAisyou() const { return GetTheme()->zikantaiAisyou_[GetRegularZikantai()]; }

int Bangumi::GetRegularGenruAisyouColor() const {
    // The check comes first because the match is looked up by slot, and there is none off the
    // schedule.
    return IsRegular() ? GetAisyouColor(GetRegularGenruAisyou()) : GUtil::COLOR_BLACK;
}

int Bangumi::GetRegularGenruAisyouColor(int zikantai) const {
    const GenruData& genru = *GetGenru();
    // Stays black until the genre's match with this slot has been found out. A slot beyond the end
    // of the list counts as not found.
    const bool known = genru.findZikantaiBonus_.HasIndex(zikantai) && genru.findZikantaiBonus_[zikantai];
    return known ? GetAisyouColor(genru.zikantaiAisyou_[zikantai]) : GUtil::COLOR_BLACK;
}

int Bangumi::GetRegularThemeAisyouColor() const { return GetAisyouColor(GetRegularThemeAisyou()); }

// Worked out on each call from the match and the programme's number, not stored. It therefore
// holds steady in one slot but may change when the programme moves to another.
int Bangumi::GetRegularGurahuPattern() const {
    switch (GetRegularGenruAisyou()) {
        case ZIKANTAI_AISYOU_MARU: return GURAHU_UP1 + number_ % 2;
        case ZIKANTAI_AISYOU_BATSU: return GURAHU_DOWN1 + number_ % 2;
        default: return number_ % GURAHU_END;
    }
}

int Bangumi::GetRegularInitPower() const {
    // All three starting values lie below POWER_MAX, which leaves room for gains.
    return ReadBands({{ZIKANTAI_AISYOU_HUTSUU, 100}, {ZIKANTAI_AISYOU_MARU, 107}}, 115, GetRegularGenruAisyou());
}

// ---- The weekly broadcast ----

void Bangumi::StartRegular() {
    Array<std::int64_t>& history = *regularSales_;
    // Once the history is full, the oldest entry drops out and the last place is free for this
    // broadcast.
    if (housouNum_ >= history.Size()) std::shift_left(history.begin(), history.end(), 1);
    regularState_ = REGULAR_STATE_RUN;
    regularFrame_ = 0;

    const AreaData& area = GetStationArea();
    const std::int64_t base = GetChartMax() * area.regularShityouritsuRatio_ / 100;
    // Has to come before housouNum_ goes up, since the pattern and the grace period read the
    // count. It also changes the stored power, so it must run once per broadcast.
    int strength = TakeWeeklyStrength(*this);
    std::int64_t viewers = base * strength / 100;
    // Only a first broadcast can set a record.
    const int record = SaveInt(SAVEI_BEST_SHITYOURITSU);
    if (ToRating(viewers, area) > record) {
        viewers = ToViewers(record, area);
        // Brings the strength down to match the capped audience, so that income falls with it: a
        // base of 200000 held to 150000 viewers gives 75.
        strength = ToInt(viewers * 100.0f / base);
    }
    history[std::min(housouNum_, history.Size() - 1)] = viewers;
    housouNum_++;

    // Widened to 64 bits before the product. A cost of 2000 at a strength of 90 gives 1800, and
    // the 10 per cent for one sponsor makes it 1980.
    std::int64_t income = std::int64_t{GetRegularCost()} * strength / 100;
    income += income * GetRegularSponsorBonusRatio() / 100;
    // At least 1, because IsSurprize takes 0 to mean that there is no income to judge.
    regularLastUriage_ = std::max<std::int64_t>(income, 1);
    regularYearUriage_ += regularLastUriage_;
    regularSaikaiJunnbi_ = false;
}

void Bangumi::UpdateRegular() {
    // The test for equality pays out once per broadcast; later ticks pass by until StartRegular
    // resets the frame.
    if (++regularFrame_ != PAYDAY_FRAME) return;
    AppData& game = Game();
    regularYearIzihi_ += GetRegularIzihi();
    game.SubMoney(GetRegularIzihi(), REPORT_BANGUMI);
    game.AddMoney(regularLastUriage_, REPORT_BANGUMI);
    if (GetRegularKenkyuuPtBonus() > 0) game.AddPoint(GetRegularKenkyuuPtBonus());

    const int group = GetRegularFanIndex();
    const int before = game.fan_[group];
    game.fan_[group] = std::min(before + GetRegularFanBonus()[group], FAN_MAX);
    // Counts the fans really gained: one short of FAN_MAX, a bonus of 3 adds 1.
    regularYearFan_ += game.fan_[group] - before;
}

void Bangumi::StopRegular() {
    // Set before the ratings are read, because a running broadcast gives a figure that is still
    // climbing.
    regularState_ = REGULAR_STATE_WAIT;
    const int slot = GetRegularZikantai();
    // The programme may have lost its slot in the meantime, and everything below looks things up
    // by slot.
    if (slot == -1) return;

    const int rating = GetRegularShityouritsu(-1);
    const int rivalRating = GetRegularRivalShityouritsu(GetRegularSales());
    ExplainFirstResult(*this, slot, rating, rivalRating);
    // A strict comparison is enough, since GetRegularRivalShityouritsu has already settled ties
    // for the rival.
    if (!GetStationArea().win_[slot] && rivalRating < rating) AnnounceWin(shared_from_this(), slot);
    BefriendAgencies(*this);
    if (regularLastUriage_ < GetRegularIzihi() && !Game().CheckAlreadyEvent(EventData::ID_BANGUMI_SAIHEN_UNAGASU)) {
        Game().ExecEventStudio(EventData::ID_BANGUMI_SAIHEN_UNAGASU, name_);
    }
}

// ---- Ratings ----

std::int64_t Bangumi::GetRegularSales() const {
    // The place that StartRegular wrote last. This relies on the history being REGULAR_SALES_NUM
    // long.
    return housouNum_ < 1 ? 0 : (*regularSales_)[std::min(housouNum_, REGULAR_SALES_NUM) - 1];
}

// An index of -1 asks for the latest broadcast, and a result of -1 means that nothing has aired.
// During a broadcast the figure climbs from 0 and is complete at PAYDAY_FRAME.
int Bangumi::GetRegularShityouritsu(int index) const {
    if (index == -1) index = housouNum_ - 1;
    if (index < 0) return -1;
    const std::int64_t viewers = (*regularSales_)[std::min(index, REGULAR_SALES_NUM - 1)];

    // Rated against the smallest of the station's areas that holds these viewers.
    const auto& areas = Game().areaData_;
    // The search ends at the station's own area even if that is too small. With populations of
    // 100000, 500000 and 2000000, 300000 viewers are rated against the second.
    int area = 0;
    while (viewers > areas[area]->zinkou_ && area < GetStationArea().id_) area++;
    // An audience too small for a whole per mille still shows as 1.
    const int rating = std::max(ToRating(viewers, *areas[area]), viewers > 0 ? 1 : 0);
    return regularState_ == REGULAR_STATE_RUN ? Ease(0, rating, PAYDAY_FRAME, regularFrame_) : rating;
}

std::int64_t Bangumi::GetRegularRivalSales(std::int64_t sales) const {
    const AreaData& area = GetStationArea();
    const std::int64_t unopposed = ToViewers(area.rival_[GetRegularZikantai()], area);
    // The programme's viewers take a share away from the rival: 50000 unopposed, against 40000 at
    // a ratio of 50, leaves 30000. It cannot drop below 0.
    return std::max<std::int64_t>(unopposed - sales * area.rivalBougyoRatio_ / 100, 0);
}

int Bangumi::GetRegularRivalShityouritsu(std::int64_t sales) const {
    const int rating = ToRating(GetRegularRivalSales(sales), GetStationArea());
    return rating == GetRegularShityouritsu(-1) ? rating + 1 : rating;  // a tie goes to the rival
}

// ---- Money, points and fans ----

int Bangumi::GetRegularCost() const { return static_cast<int>(profit_ / 10000 / 4); }

int Bangumi::GetRegularIzihi() const {
    // Without sponsors and with a policy value of 100, a strength of 70 just covers this: a cost
    // of 2000 means 1400 either way.
    const int upkeep = static_cast<int>(std::int64_t{GetRegularCost()} * 70 / 100);
    return GetPolicyValue(*this, REGULAR_HOUSOU_HOUSHIN_BONUS1) * upkeep / 100;
}

// A policy gets dearer with each other slot that already follows it.
Bangumi::HoushinCost Bangumi::GetRegularHousouHoushinCost(int houshin) const {
    if (houshin == REGULAR_HOUSOU_HOUSHIN0) return {};
    const int followers = std::ranges::count_if(Game().bangumiHyou_, [&](const Ref<Bangumi>& other) {
        return other && other.get() != this && other->regularHousouHoushin_ == houshin;
    });
    constexpr FixedArray POINTS{5, 15, 25, 50};
    constexpr FixedArray MONEY_PERCENT{150, 250, 350, 500};
    // With two other followers the price is 25 points, or 350 per cent of the cost. The cap keeps
    // the index inside both tables, which must stay equally long.
    const int step = std::min(followers, POINTS.Size() - 1);
    if (houshin <= REGULAR_HOUSOU_HOUSHIN2) return {HOUSOU_HOUSHIN_COST_TYPE_POINT, POINTS[step]};
    return {HOUSOU_HOUSHIN_COST_TYPE_MONEY, GetRegularCost() * MONEY_PERCENT[step] / 100};
}

int Bangumi::GetRegularKenkyuuPtBonus() const { return GetPolicyValue(*this, REGULAR_HOUSOU_HOUSHIN_BONUS2); }

Array<int> Bangumi::GetRegularFanBonus() const {
    Array<int> fans = GetRegularNenmatsuFan();
    const int percent = GetPolicyValue(*this, REGULAR_HOUSOU_HOUSHIN_BONUS3);
    if (percent > 0) {
        // Rounds down, so 3 at 150 per cent becomes 4, and a small group can shrink to 0 and lose
        // its turn.
        for (int& group : fans) group = group * percent / 100;
    }
    return fans;
}

// One group gains each week, and they take turns.
int Bangumi::GetRegularFanIndex() const {
    const Array<int> fans = GetRegularFanBonus();
    Array<int> groups;
    for (int group = 0; group < fans.Size(); group++) {
        if (fans[group] > 0) groups.Add(group);
    }
    // With groups 0, 2 and 3 gaining, number 4 after 6 broadcasts gives 10 % 3 = 1, which is group
    // 2. The programme's number shifts the start, so slots need not favour the same group.
    return groups.IsEmpty() ? -1 : groups[(number_ + housouNum_) % groups.Size()];
}

Array<int> Bangumi::GetRegularNenmatsuFan() const {
    // A better match between genre and slot adds up to 2 fans to each group reached.
    const int bonus = ReadBands({{ZIKANTAI_AISYOU_HUTSUU, 0}, {ZIKANTAI_AISYOU_MARU, 1}}, 2, GetRegularGenruAisyou());
    return MapSlotFans(*this, [&](int fans) { return fans + bonus; });
}

Array<int> Bangumi::GetRegularUpFan() const {
    return MapSlotFans(*this, [](int fans) { return fans * 3; });
}

int Bangumi::GetRegularSponsorBonusRatio() const {
    const int sponsors = GetSponsorNum();
    // One sponsor starts at 10 per cent, and the sixth brings it to 25.
    return sponsors == 0 ? 0 : Ease(10, 25, 5, sponsors - 1);
}

bool Bangumi::IsSurprize() const {
    // Figures from before a remake say nothing about the present programme, so a new broadcast has
    // to come first.
    const bool airedSinceRemake = housouNum_ > 0 && !regularSaikaiJunnbi_ && housouNum_ != lastSaihenHousouNum_;
    return airedSinceRemake && 0 < regularLastUriage_ && regularLastUriage_ < GetRegularIzihi();
}

}  // namespace quendrast
