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

int GetWorth(const GenruData& genre, const ThemeData& theme) {
    const int match = std::min(theme.genruBonus_[genre.id_], 2);
    const int repeats =
        CountLately([&](const Bangumi& b) { return (b.genru_ == genre.id_) + (b.theme_ == theme.id_); });
    const int tooDear = genre.cost_ + theme.GetCost() > GetBudget() ? genre.cost_ + theme.GetCost() : 0;
    return 10 * match + genre.level_ + theme.level_ + 8 * theme.IsBoom() - 8 * repeats - tooDear / 20;
}

}  // namespace

bool HasSavings(int times) { return Game().GetMoney() > times * (1200 + 300 * SaveInt(SAVEI_YEAR)); }

Topics ChooseTopics() {
    Topics best;
    int bestWorth = INT_MIN;
    for (const int genre : FoundIds(Game().genruData_)) {
        for (const int theme : FoundIds(Game().themeData_)) {
            const int worth = GetWorth(*Game().genruData_[genre], *Game().themeData_[theme]);
            if (worth <= bestWorth) continue;
            bestWorth = worth;
            best = {genre, theme};
        }
    }
    return best;
}

std::optional<int> ChooseExpansion() {
    for (const int type : {ToushiCtrl::TYPE_HOUSOU_AREA, ToushiCtrl::TYPE_ZIMUSYO}) {
        if (ToushiCtrl::IsMax(type) || Game().GetRank() < ToushiCtrl::GetLockRank(type, ToushiCtrl::GetLevel(type)))
            continue;
        if (type != ToushiCtrl::TYPE_HOUSOU_AREA || HasRun(CurrentArea().GetWinTermEventId())) return type;
    }
    return std::nullopt;
}

std::optional<int> ChooseSlot() {
    std::optional<int> chosen;
    int mostNeed = 0;
    for (int slot = 0; slot < Game().bangumiHyou_.Size(); slot++) {
        const Ref<Bangumi>& regular = Game().bangumiHyou_[slot];
        const int age = regular ? Game().bangumiList_.IndexOf(regular) : 0;
        const int need = !regular ? 100 - slot : CurrentArea().win_[slot] ? age - 7 : age - 4;
        if (need <= mostNeed) continue;
        mostNeed = need;
        chosen = slot;
    }
    return chosen;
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

}  // namespace quendrast::playtest
