// Going on air, and the ratings, rankings and money of a broadcast.

#include <numeric>

#include "game/sim/support.h"

namespace quendrast {

using namespace sim;

namespace {

constexpr int OPENING_FRAMES = 80;
constexpr int APPEARANCES_MAX = 999;

// With up to `scenes` NG scenes left in, there is a per cent chance of this penalty.
struct NgRisk {
    int scenes;
    int chance;
    int penalty;
};
constexpr NgRisk NG_RISKS[] = {
    {4, 10, -2}, {9, 20, -3}, {19, 40, -4}, {29, 80, -5}, {std::numeric_limits<int>::max(), 90, -7}};

// From this many viewers on, a point ranks somewhere among `places` places from `best` down.
struct RankingTier {
    int viewers;
    int best;
    int places;
};
constexpr RankingTier RANKING_TIERS[] = {
    {310000, 1, 1}, {230000, 2, 1},  {160000, 3, 1},  {120000, 4, 2},  {110000, 6, 2},  {100000, 8, 3}, {80000, 11, 4},
    {60000, 15, 5}, {40000, 20, 20}, {30000, 40, 20}, {20000, 60, 20}, {10000, 80, 20}, {5000, 90, 10},
};
constexpr int LAST_PLACE = 100;

// A programme in a regular slot has to stay, since the save knows the slots by their place in the history.
void AddToHistory(const Ref<Bangumi>& bangumi) {
    auto& history = Game().bangumiList_;
    history.InsertElementAt(bangumi, 0);
    for (int i = history.Size() - 1; i > 0 && history.Size() > Bangumi::HISTORY_MAX; i--) {
        if (!history[i]->IsRegular()) history.RemoveElementAt(i);
    }
    SaveInt(SAVEI_BANGUMI_NUMBER)++;
}

void StopOfficeWork(const Map& office) {
    if (const Ref<Human> secretary = office.SearchHuman(CHARA_HISYO)) secretary->ClearScript();
    for (const Ref<Human>& staff : office.humans_[Human::TYPE_STAFF]) {
        if (!staff->GetScript(Human::SCR_BANGUMI_MAKE) && !staff->GetScript(Human::SCR_BANGUMI_PROOF)) continue;
        staff->ClearScript();
        staff->AddCommandWait(10 + 10 * Random(3));
    }
}

int RollNgPenalty(int ngScenes) {
    if (ngScenes < 1) return 0;
    const NgRisk risk = *std::ranges::find_if(NG_RISKS, [&](const NgRisk& it) { return ngScenes <= it.scenes; });
    return Chance(risk.chance) ? risk.penalty : 0;
}

void CountAppearances(const Map& studio) {
    for (const Ref<Human>& human : studio.humans_[Human::TYPE_S_TALENT]) {
        Character& talent = *human->GetCharacter();
        talent.syutuenCount_ = std::min(talent.syutuenCount_ + 1, APPEARANCES_MAX);
        talent.lastSyutuenYear_ = SaveInt(SAVEI_YEAR);
        talent.lastSyutuenMonth_ = SaveInt(SAVEI_MONTH);
    }
}

// A remake takes over its original's slot and figures. If the original has lost its slot meanwhile, there is nothing
// to take over.
void TakeOverSlot(const Ref<Bangumi>& remake) {
    const Ref<Bangumi> original = std::exchange(remake->regularBangumiSaihen_, nullptr);
    if (!original || !original->IsRegular()) return;

    Game().bangumiHyou_[original->GetRegularZikantai()] = remake;
    remake->housouNum_ = remake->lastSaihenHousouNum_ = original->housouNum_;
    remake->regularFrame_ = original->regularFrame_;
    remake->regularLastUriage_ = original->regularLastUriage_;
    remake->regularYearUriage_ = original->regularYearUriage_;
    remake->regularSales_ = original->regularSales_;
    remake->regularHousouHoushin_ = original->regularHousouHoushin_;
    remake->regularYearFan_ = original->regularYearFan_;
    remake->regularYearIzihi_ = original->regularYearIzihi_;
    remake->regularSaikaiJunnbi_ = true;
    remake->regularPower_ = remake->GetRegularInitPower();
    remake->regularState_ = Bangumi::REGULAR_STATE_WAIT;
}

// Whoever's speciality has just set a record gets to announce it.
void ReserveRecordAuras(const Bangumi& bangumi) {
    for (const Ptr<Character> character : Character::GetStaffList()) {
        const Ref<Human> staff = Game().map_->SearchHuman(*character);
        const int param = staff ? staff->GetStaffTokuiParamType() : -1;
        if (param != -1 && SaveInt(SAVEI_BEST_P0 + param) == bangumi.params_[param]) {
            staff->flag_ |= Human::FLAG_RESERVE_SHINKIROKU_AURA;
        }
    }
}

std::int64_t GetLargest(const Array<std::int64_t>& values) { return values.IsEmpty() ? 0 : std::ranges::max(values); }

// Each area's band of ratings has its own pot of money, shared among the viewers in that band and the chart's points.
float GetPricePerViewer(const AreaData& ownArea, std::int64_t rating) {
    const auto& areas = Game().areaData_;
    int band = 0;
    while (band < ownArea.id_ && areas[band]->limitShityouritsu_ < rating) band++;

    const auto viewersAtCap = [&](int id) {
        return id < 0 ? 0.0f : static_cast<float>(ownArea.GetTotalZinkou()) * areas[id]->limitShityouritsu_ / 1000;
    };
    const int pot = areas[band]->maxMoney_ - (band > 0 ? areas[band - 1]->maxMoney_ : 0);
    return pot * 10000.0f / (viewersAtCap(band) - viewersAtCap(band - 1)) * 0.125f;
}

}  // namespace

void Bangumi::Publish() {
    AppData& game = Game();
    const Ref<Bangumi> self = shared_from_this();
    UpdateAisyou();
    UpdateBest();
    date_ = DateCode();
    area_ = SaveInt(SAVEI_LAST_AREA);
    DecideChartSale();
    state_ = STATE_PRE_SALE;
    time_ = 0;
    timeMax_ = OPENING_FRAMES;
    AddToHistory(self);

    StopOfficeWork(*game.map_);
    typoFall_ = RollNgPenalty(params_[PARAM_TYPO]);
    modelHistory_.Clear();
    scmdTriger_.Clear();
    if (game.mapS_) CountAppearances(*game.mapS_);
    for (SkillData& skill : game.skillData_) skill.history_.Clear();

    TakeOverSlot(self);
    if (number_ >= 2) ReserveRecordAuras(*this);
    int& bestAudience = SaveInt(SAVEI_BEST_STUDIO_KANRAN_NUM);
    bestAudience = std::max(bestAudience, GetKankyakuNum(true, true));
}

void Bangumi::UpdateAisyou() const {
    for (const Ptr<Character> talent : GetTalentList()) {
        JobData& job = *talent->GetJob();
        job.findGenruBonus_[genru_] = true;
        job.findThemeBonus_[theme_] = true;
    }
}

std::int64_t Bangumi::GetChartMax() const { return GetLargest(chartSale_); }

std::int64_t Bangumi::GetMaxSales() const { return GetLargest(chartSaleMax_); }

int Bangumi::GetShityouritsu(std::int64_t sale) const { return ToRating(sale, *GetArea()); }

int Bangumi::GetShityouritsuMax() const { return GetShityouritsu(GetChartMax()); }

int Bangumi::GetShityouritsuHeikin() const {
    if (chartSale_.IsEmpty()) return 0;
    const Array<std::int64_t> aired = chartSale_.Slice(0, std::max(chartIndex_, 1));
    return GetShityouritsu(std::accumulate(aired.begin(), aired.end(), std::int64_t{0}) / aired.Size());
}

int Bangumi::GetSaleRanking(std::int64_t sales) const {
    for (const RankingTier& tier : RANKING_TIERS) {
        if (sales >= tier.viewers) return tier.places == 1 ? tier.best : tier.best + Random(tier.places);
    }
    return LAST_PLACE;
}

std::int64_t Bangumi::GetSaleProfit(std::int64_t sales, std::int64_t /*totalSales*/) const {
    const AreaData& area = *GetArea();
    const int rating = static_cast<int>(Div(chartSale_[chartIndex_] * 1000, area.GetTotalZinkou()));
    float price = GetPricePerViewer(area, rating);
    // The first viewers pay more, so that a young station gets by.
    const int boost = ReadBands({{10, 300}, {20, 200}, {25, 150}, {30, 125}}, 100, rating);
    if (boost != 100) price = price * boost / 100;
    return ToLong(price * sales);
}

int Bangumi::GetSponsorBonusRatio() const {
    const int sponsors = GetSponsorNum();
    return sponsors == 0 ? 0 : Ease(20, 35, 5, sponsors - 1);
}

std::int64_t Bangumi::GetSponsorBonusMoney() const { return profit_ * GetSponsorBonusRatio() / (100 * 10000); }

}  // namespace quendrast
