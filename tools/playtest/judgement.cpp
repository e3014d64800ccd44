#include "playtest/judgement.h"

#include "game/screens/subwindow/kits.h"
#include "game/sim/toushi_ctrl.h"

namespace quendrast::playtest {
namespace {

using namespace windows;

// What it is prepared to spend on one part of a programme.
std::int64_t GetBudget() {
    const int area = SaveInt(SAVEI_LAST_AREA);
    return std::min<std::int64_t>(Game().GetMoney() / 8, 500 + 500 * area + 60 * area * area);
}

// The dear ones rank below all that are within the budget, the cheapest of them first.
int Best(const Array<int>& ids, auto costOf, auto worthOf) {
    const auto rank = [&](int id) {
        if (id < 0) return std::pair(INT_MIN, 0);
        return costOf(id) > GetBudget() ? std::pair(-costOf(id), 0) : std::pair(0, static_cast<int>(worthOf(id)));
    };
    return *std::ranges::max_element(ids, {}, rank);
}

Array<int> ListOffered(const SubForm& pagedList) {
    Array<int> offered;
    for (const auto& page : pagedList.qlist1_) {
        for (const int id : page) offered.Add(id);
    }
    return offered;
}

int CountLately(auto matches) {
    constexpr int LATELY = 3;
    int count = 0;
    for (int i = 0; i < std::min(LATELY, Game().bangumiList_.Size()); i++) count += matches(*Game().bangumiList_[i]);
    return count;
}

// The best of each value, then of the peak and the average rating, that the station's latest programmes reached.
Array<int> GetReach() {
    constexpr int LATEST = 5;
    Array<int> reach(YoubouData::POINT_SHITYOURITSU_HEIKIN + 1);
    for (int i = 0; i < std::min(LATEST, Game().bangumiList_.Size()); i++) {
        const Bangumi& made = *Game().bangumiList_[i];
        for (int value = 0; value < made.params_.Size() && value < YoubouData::POINT_SHITYOURITSU_MAX; value++) {
            reach[value] = std::max(reach[value], made.params_[value]);
        }
        reach[YoubouData::POINT_SHITYOURITSU_MAX] =
            std::max(reach[YoubouData::POINT_SHITYOURITSU_MAX], made.GetShityouritsuMax());
        reach[YoubouData::POINT_SHITYOURITSU_HEIKIN] =
            std::max(reach[YoubouData::POINT_SHITYOURITSU_HEIKIN], made.GetShityouritsuHeikin());
    }
    return reach;
}

// The viewers that a programme would draw in a slot, which favours some genres: its broadcast's peak, with the start
// that a good genre gets.
std::int64_t GetSlotStrength(const Bangumi& programme, int slot) {
    constexpr int GOOD_START = 107;
    const bool suits = programme.GetGenru()->zikantaiAisyou_[slot] == Bangumi::ZIKANTAI_AISYOU_MARU;
    return programme.GetChartMax() * (suits ? GOOD_START : 100) / 100;
}

int GetWorth(const GenruData& genre, const ThemeData& theme) {
    const int match = std::min(theme.genruBonus_[genre.id_], 2);
    const int repeats =
        CountLately([&](const Bangumi& b) { return (b.genru_ == genre.id_) + (b.theme_ == theme.id_); });
    const int tooDear = genre.cost_ + theme.GetCost() > GetBudget() ? genre.cost_ + theme.GetCost() : 0;
    return 10 * match + genre.level_ + theme.level_ + 8 * theme.IsBoom() - 8 * repeats - tooDear / 20;
}

}  // namespace

bool HasSavings(int times) { return Game().GetMoney() > times * (1200 + 300 * SaveInt(SAVEI_YEAR)); }

std::int64_t GetSalaries() {
    std::int64_t salaries = 0;
    for (const Ptr<Character>& person : Character::GetStaffList()) salaries += person->cost_;
    return salaries;
}

bool CanSpend(std::int64_t amount) {
    return Game().GetMoney() - amount > GetSalaries() + 1200 + 300 * SaveInt(SAVEI_YEAR);
}

std::int64_t GetYearlyIncome() {
    constexpr int YEN = 10'000;
    const int now = SaveInt(SAVEI_YEAR) * 12 + SaveInt(SAVEI_MONTH);
    std::int64_t income = 0;
    for (const Ref<Bangumi>& programme : Game().bangumiList_) {
        const int aired = programme->date_ / 1000 * 12 + programme->date_ / 10 % 100;
        if (programme->date_ > 0 && now - aired < 12) income += programme->profit_ / YEN;
        if (programme->IsRegular()) income += 12 * programme->regularLastUriage_;
    }
    return income;
}

Topics ChooseTopics(int request) {
    const Ptr<YoubouData> letter = Game().youbouData_.OrNull(request);
    const auto fixedOr = [](const auto& fixed, Array<int> found) { return fixed ? Array<int>{fixed->id_} : found; };
    const Array<int> genres = fixedOr(letter ? letter->GetTermGenru() : nullptr, FoundIds(Game().genruData_));
    const Array<int> themes = fixedOr(letter ? letter->GetTermTheme() : nullptr, FoundIds(Game().themeData_));
    Topics best;
    int bestWorth = INT_MIN;
    for (const int genre : genres) {
        for (const int theme : themes) {
            const int worth = GetWorth(*Game().genruData_[genre], *Game().themeData_[theme]);
            if (worth <= bestWorth) continue;
            bestWorth = worth;
            best = {genre, theme};
        }
    }
    return best;
}

std::optional<int> ChooseRequest() {
    // Letters take the place of the station's own ideas, so it answers one in a few months at most.
    constexpr int MONTHS_BETWEEN = 4;
    const int last = SaveInt(SAVEI_LAST_YOUBOU_DATE);
    const int monthsSince = SaveInt(SAVEI_YEAR) * 12 + SaveInt(SAVEI_MONTH) - (last / 1000 * 12 + last / 10 % 100);
    if (last > 0 && monthsSince < MONTHS_BETWEEN) return std::nullopt;
    const Array<int> reach = GetReach();
    std::optional<int> chosen;
    int leastRisk = INT_MAX;
    for (const Ptr<YoubouData>& letter : YoubouData::GetYoubouList()) {
        if (letter->IsSeisakutyuu() || letter->IsHousoutyuu()) continue;
        const Ptr<GenruData> genre = letter->GetTermGenru();
        const Ptr<ThemeData> theme = letter->GetTermTheme();
        if ((genre && !genre->IsFound()) || (theme && !theme->IsFound())) continue;
        // Each failed answer makes it wait for a wider margin.
        const int margin = 100 + 10 * std::min(letter->count_, 5);
        int risk = 0;
        for (int value = 0; value < letter->termPoint_.Size() && value < reach.Size(); value++) {
            const int target = letter->termPoint_[value];
            if (target <= 0) continue;
            risk = std::max(risk, DivOrZero(100 * target * margin / 100, std::max(reach[value], 1)));
        }
        if (risk > 100 || risk >= leastRisk) continue;
        leastRisk = risk;
        chosen = letter->id_;
    }
    return chosen;
}

// The cheaper of the two comes first.
std::optional<int> ChooseExpansion() {
    std::optional<int> chosen;
    for (const int type : {ToushiCtrl::TYPE_HOUSOU_AREA, ToushiCtrl::TYPE_ZIMUSYO}) {
        if (ToushiCtrl::IsMax(type) || Game().GetRank() < ToushiCtrl::GetLockRank(type, ToushiCtrl::GetLevel(type)))
            continue;
        if (type == ToushiCtrl::TYPE_HOUSOU_AREA && !HasRun(CurrentArea().GetWinTermEventId())) continue;
        if (!chosen || ToushiCtrl::GetCost(type) < ToushiCtrl::GetCost(*chosen)) chosen = type;
    }
    return chosen;
}

// The salaries are paid at the end of March, so an investment made early in the business year leaves time to earn
// half of them again: what it keeps back grows through the year, from half of them to all.
bool CanInvest(std::int64_t cost) {
    constexpr int PAYDAY_MONTH = 3;
    const int monthsToPayday = (PAYDAY_MONTH - SaveInt(SAVEI_MONTH) + 12) % 12;
    const std::int64_t reserve = GetSalaries() * std::max(12 - monthsToPayday, 6) / 12;
    return Game().GetMoney() - cost > reserve + 1200 + 300 * SaveInt(SAVEI_YEAR);
}

std::optional<int> ChooseSlot() {
    std::optional<int> chosen;
    int mostNeed = 0;
    for (int slot = 0; slot < Game().bangumiHyou_.Size(); slot++) {
        const Ref<Bangumi>& regular = Game().bangumiHyou_[slot];
        const std::optional<int> candidate = ChooseCandidate(slot);
        int need = 0;
        if (!regular) {
            need = candidate ? 100 - slot : 0;
        } else if (IsLosing(*regular)) {
            need = 60 - slot;
        } else if (candidate) {
            // A clearly stronger programme is worth the change, and sooner where the rival still leads.
            const std::int64_t gain = 100 * GetSlotStrength(*Game().bangumiList_[*candidate], slot) /
                                      std::max<std::int64_t>(GetSlotStrength(*regular, slot), 1);
            const int wanted = CurrentArea().win_[slot] ? 130 : 115;
            need = gain >= wanted ? 20 + static_cast<int>(std::min<std::int64_t>(gain - wanted, 30)) : 0;
        }
        if (need <= mostNeed) continue;
        mostNeed = need;
        chosen = slot;
    }
    return chosen;
}

std::optional<int> ChooseCandidate(int slot) {
    std::optional<int> chosen;
    std::int64_t best = 0;
    const auto& history = Game().bangumiList_;
    for (int i = 0; i < history.Size(); i++) {
        const Bangumi& programme = *history[i];
        if (programme.state_ != Bangumi::STATE_BACKNUMBER || programme.IsRegular() || programme.IsRegularFinish())
            continue;
        if (!HasSavings() || !Game().CheckMoney(programme.GetRegularCost() + 1200 + 300 * SaveInt(SAVEI_YEAR)))
            continue;
        const std::int64_t strength = GetSlotStrength(programme, slot);
        if (strength <= best) continue;
        best = strength;
        chosen = i;
    }
    return chosen;
}

bool IsLosing(const Bangumi& regular) {
    return regular.housouNum_ > 0 && !regular.regularSaikaiJunnbi_ &&
           regular.regularLastUriage_ < regular.GetRegularIzihi();
}

int ChooseHost(const SubForm& list) {
    return Best(
        ListOffered(list), [](int id) { return Game().characters_[id]->GetSyutuenRyou(true); },
        [](int id) { return Game().characters_[id]->GetNinki(true); });
}

int ChooseSet(const SubForm& grid) {
    const auto worth = [&](int id) {
        const SetData& set = *Game().setData_[id];
        const int repeats = CountLately([&](const Bangumi& b) { return b.GetSetdata().get() == &set; });
        return 4 * set.themeBonus_[grid.theme_->id_] + set.GetHumanNumMax() - 2 * repeats;
    };
    return Best(
        ListOffered(grid), [](int id) { return Game().setData_[id]->cost_; }, worth);
}

int ChooseWorker(const SubForm& pages) {
    const int status = pages.mode_ == SubForm::MODE_KIKAKU ? Character::STATUS0
                       : pages.mode_ == SubForm::MODE_SET  ? Character::STATUS3
                                                           : Character::STATUS2;
    const auto fee = [](int id) {
        const Ptr<Character> person = Game().characters_[id];
        return Character::GetStaffList().Contains(person) ? 0 : person->GetOrderCost();
    };
    Array<int> offered;
    for (const int id : pages.list1_) offered.Add(id);
    return Best(offered, fee, [status](int id) { return Game().characters_[id]->GetStatus(status); });
}

// ---- Careers and goods ----

namespace {

// The status gains of a person's next level-up, for each research point.
int GetLevelUpWorth(const Character& person) {
    const int cost = person.GetLevelUpCost();
    if (cost <= 0) return 0;
    return 100 * Util::Sum(person.GetJob()->lvupStatus_[person.GetJobLevel() - 1]) / cost;
}

// The advanced jobs open up for points in the plain ones, so a job that leads to one that the person lacks is worth
// more than its own first price.
int GetJobWorth(const Character& person, const JobData& job) {
    constexpr int LEADS_ON = 20;
    int worth = job.lvupCost_.IsEmpty() ? 0 : job.lvupCost_[0];
    for (const JobData& later : Game().jobData_) {
        if (later.type_ != JobData::TYPE_STAFF || person.jobFind_[later.id_]) continue;
        if (job.id_ < later.termJob_.Size() && person.jobLevels_[job.id_] < later.termJob_[job.id_]) worth += LEADS_ON;
    }
    return worth;
}

bool IsReadyForNewJob(const Character& person) { return person.CheckLevelMax() && ChooseNextJob(person); }

// How many of the staff are at the top of their job, or a level-up short of it.
int CountDueForNewJob() {
    int count = 0;
    for (const Ptr<Character>& person : Character::GetStaffList()) {
        count += person->GetJobLevel() >= JobData::LEVEL_MAX - 1 && ChooseNextJob(*person);
    }
    return count;
}

std::optional<int> FindTired() {
    constexpr int TOP_STAMINA = 30;
    for (const Ptr<Character>& person : Character::GetStaffList()) {
        if (person->GetStatus(Character::STATUS_ENERGY) < TOP_STAMINA) return person->id_;
    }
    return std::nullopt;
}

// Whether it wants more of these goods, which it has this many of.
bool Wants(const ItemData& goods, int owned) {
    if (const Ptr<ThemeData> theme = goods.GetScriptTheme()) return !theme->IsFound() && HasSavings(3);
    switch (goods.id_) {
        case ItemData::ITEMID_JOB: return owned < CountDueForNewJob() && HasSavings(2);
        case ItemData::ITEMID_ENERGY: return owned == 0 && FindTired() && HasSavings(4);
        default: return false;
    }
}

}  // namespace

// Every level raises a salary by a fifth or less, and salaries are never cut, so the station keeps two years of them in
// the bank and lets them take no more than a share of its income.
bool CanAffordRise(const Character& person) {
    constexpr int MOST_PERCENT_OF_INCOME = 30;
    const std::int64_t rise = person.cost_ * (person.GetSalalyUpRatio() - 100) / 100;
    const std::int64_t salaries = GetSalaries() + rise;
    return CanSpend(rise + salaries) && 100 * salaries <= MOST_PERCENT_OF_INCOME * GetYearlyIncome();
}

std::optional<int> ChooseLevelUp() {
    std::optional<int> chosen;
    int bestWorth = 0;
    for (const Ptr<Character>& person : Character::GetStaffList()) {
        const int worth = GetLevelUpWorth(*person);
        if (worth <= bestWorth || !Game().CheckPoint(person->GetLevelUpCost()) || !CanAffordRise(*person)) continue;
        bestWorth = worth;
        chosen = person->id_;
    }
    return chosen;
}

std::optional<int> ChooseNextJob(const Character& person) {
    std::optional<int> chosen;
    int bestWorth = 0;
    for (const Ptr<JobData>& job : JobData::GetJobListStaff()) {
        if (job->id_ == person.job_ || !person.jobFind_[job->id_] || person.CheckLevelMax(job->id_)) continue;
        const int worth = GetJobWorth(person, *job);
        if (worth <= bestWorth) continue;
        bestWorth = worth;
        chosen = job->id_;
    }
    return chosen;
}

std::optional<int> ChooseGoods(const SubForm& shop) {
    for (const int id : shop.list1_) {
        const ItemData& goods = *Game().itemData_[id];
        if (Game().CheckMoney(goods.GetPrice() * 3) && Wants(goods, goods.GetStock())) return id;
    }
    return std::nullopt;
}

std::optional<ItemUse> ChooseItemUse() {
    const auto has = [](int item) { return Game().itemData_[item]->GetStock() > 0; };
    if (has(ItemData::ITEMID_JOB)) {
        for (const Ptr<Character>& person : Character::GetStaffList()) {
            if (IsReadyForNewJob(*person)) return ItemUse{ItemData::ITEMID_JOB, person->id_};
        }
    }
    if (const std::optional<int> tired = FindTired(); tired && has(ItemData::ITEMID_ENERGY)) {
        return ItemUse{ItemData::ITEMID_ENERGY, *tired};
    }
    return std::nullopt;
}

}  // namespace quendrast::playtest
