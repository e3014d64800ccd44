// The station's funds, their reports, and research points.
#include <algorithm>
#include <limits>

#include "game/screens/studio/game_form.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"
#include "game/ui/form_manager.h"

namespace quendrast {
namespace {

// Keeps the balance and the research points in the save, and redraws the screen when a window
// covers the studio. A change of money is booked in the reports if it has a category, then clamped
// and stored, then shown, and last counted in the year's profit. Points follow the same clamp,
// store and show order, without reports. Neither subtraction refuses a price that is too high, so
// callers ask the matching check first.
constexpr int POINT_MAX = 999;
// One tick later than usual, so that the effect is seen once the studio is uncovered.
constexpr int COVERED_POINT_EFFECT_WAIT = 2;

// The sum arrives in 64 bits, so it cannot overflow before the clamp: 995 plus 10 gives 999, and 5
// minus 8 gives 0.
int ClampPoints(std::int64_t points) { return static_cast<int>(std::clamp<std::int64_t>(points, 0, POINT_MAX)); }

// Unlike points, money may go below zero. The wider type holds the sum of any two 64-bit values,
// so the balance stops at the limit instead of wrapping.
std::int64_t ClampMoney(__int128 money) {
    using Limits = std::numeric_limits<std::int64_t>;
    return static_cast<std::int64_t>(std::clamp<__int128>(money, Limits::min(), Limits::max()));
}

// The studio is not redrawn while a window covers it, but its top bar must still show the new figures.
bool RefreshIfCovered(const Ref<GameForm>& studio) {
    FormManager& forms = FormManager::GetInstance();
    if (forms.GetTopForm() == studio) return false;
    studio->ResetOffscreen();
    forms.DrawAllForms();
    return true;
}

}  // namespace

std::int64_t AppData::GetMoney() const { return save_->lngs[SAVEL_MONEY]; }

std::int64_t AppData::AddMoney(std::int64_t add, int report) {
    if (report != REPORT_NONE) AddReport(REPORTTYPE_IN, report, static_cast<int>(add));
    save_->lngs[SAVEL_MONEY] = ClampMoney(__int128{GetMoney()} + add);
    // A record can be set only while the ending flag is still 0.
    if (save_->ints[SAVEI_ENDING] == 0) RecordMoneyHighScore();
    RefreshIfCovered(frmGame_);
    save_->lngs[SAVEL_YEAR_PROFIT] += add;
    return GetMoney();
}

std::int64_t AppData::SubMoney(std::int64_t sub, int report) {
    if (report != REPORT_NONE) AddReport(REPORTTYPE_OUT, report, static_cast<int>(sub));
    save_->lngs[SAVEL_MONEY] = ClampMoney(__int128{GetMoney()} - sub);
    RefreshIfCovered(frmGame_);
    save_->lngs[SAVEL_YEAR_PROFIT] -= sub;
    return GetMoney();
}

void AppData::RecordMoneyHighScore() {
    // A tie keeps the earlier name and record.
    if (GetMoney() <= GetMoneyHighScore()) return;
    sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = save_->strs[SAVES_NAME];
    SetMoneyHighScore(GetMoney());
}

void AppData::AddReport(int type, int index, int add) {
    // One booking goes into every term at once. Expenses are added as positive amounts under their
    // own type.
    for (auto& term : recordReports_) term[type][index] += add;
}

// A price below 1 passes even when the balance is negative.
bool AppData::CheckMoney(std::int64_t price) const { return price < 1 || GetMoney() >= price; }

bool AppData::CheckExpectedIncome() const {
    if (CheckMakingBangumi()) return true;
    for (int i = 0; i < std::min(bangumiList_.Size(), ON_AIR_MAX); i++) {
        if (bangumiList_[i]->state_ != Bangumi::STATE_BACKNUMBER) return true;
    }
    return false;
}

int AppData::GetPoint() const { return save_->ints[SAVEI_POINT]; }

int AppData::AddPoint(int add) {
    save_->ints[SAVEI_POINT] = ClampPoints(std::int64_t{GetPoint()} + add);
    if (RefreshIfCovered(frmGame_)) {
        frmGame_->pointEffectWait_ = COVERED_POINT_EFFECT_WAIT;
    } else {
        frmGame_->StartPointEffect();
    }
    return GetPoint();
}

int AppData::SubPoint(int sub) {
    save_->ints[SAVEI_POINT] = ClampPoints(std::int64_t{GetPoint()} - sub);
    RefreshIfCovered(frmGame_);
    return GetPoint();
}

bool AppData::CheckPoint(int price) const { return price < 1 || GetPoint() >= price; }

}  // namespace quendrast
