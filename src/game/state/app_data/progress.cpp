// How far the player has come: flags, unlocked features and ranks.
#include <algorithm>

#include "game/data/programmes/area_data.h"
#include "game/data/progress/event_data.h"
#include "game/data/util.h"
#include "game/sim/programmes/bangumi.h"
#include "game/state/app_data.h"

namespace quendrast {
namespace {

// What ranks 2 to 7 take.
using RankSteps = FixedArray<int, 6>;
// Element i is the total that reaches rank i + 2: 300 fans make rank 2 and 8,000 make rank 7.
constexpr RankSteps FANS_FOR_RANK = {300, 750, 1'500, 3'000, 5'000, 8'000};
constexpr RankSteps VISITORS_FOR_RANK = {10'000, 20'000, 35'000, 50'000, 75'000, 120'000};

// Rank 1 plus one for each step reached. By the fan steps, 1,600 has passed 300, 750 and 1,500 and
// gives 4, 299 gives 1, and a value far above the last step stays at 7.
int RankOf(int value, const RankSteps& steps) {
    return 1 + static_cast<int>(std::ranges::count_if(steps, [&](int step) { return value >= step; }));
}

}  // namespace

// `bit` is a mask, not a position. A mask of several bits passes when at least one of them is set.
bool AppData::Check(int bit) const { return (save_->ints[SAVEI_FLAG] & bit) != 0; }
void AppData::On(int bit) { save_->ints[SAVEI_FLAG] |= bit; }
void AppData::Off(int bit) { save_->ints[SAVEI_FLAG] &= ~bit; }

// An id outside the table counts as an event that has not happened, so the index is tested before
// the read.
bool AppData::CheckAlreadyEvent(int id) const { return eventNum_.HasIndex(id) && eventNum_[id] > 0; }

// From here to IsEnableTrophy, a feature has no switch of its own: it is open while the count of
// its event is above zero.
bool AppData::IsEnableSponsor() const { return CheckAlreadyEvent(EventData::ID_SPONSOR_ON); }
bool AppData::IsEnableRankupMenu() const { return CheckAlreadyEvent(EventData::ID_RANKUP_MENU_ON); }
bool AppData::IsEnableSetsubiToushiMenu() const { return CheckAlreadyEvent(EventData::ID_SETSUBI_TOUSHI); }
bool AppData::IsEnableOtayoriMenu() const { return CheckAlreadyEvent(EventData::ID_OTAYORI_MENU_ON); }
bool AppData::IsEnableRokehanMenu() const { return CheckAlreadyEvent(EventData::ID_ROKEHAN_MENU_ON); }
bool AppData::IsEnableAward() const { return CheckAlreadyEvent(EventData::ID_AWARD_ON); }
bool AppData::IsEnableZissekiMenu() const { return CheckAlreadyEvent(EventData::ID_ZISSEKI_MENU_ON); }
bool AppData::IsEnableVTR() const { return CheckAlreadyEvent(EventData::ID_VTR_ON); }
bool AppData::IsEnableTrophy() const { return CheckAlreadyEvent(EventData::ID_HAZIMETE_TROPHY_TENIIRETA); }

int AppData::GetRank() const { return save_->ints[SAVEI_RANK]; }
int AppData::GetFanRank() const { return RankOf(Util::Sum(fan_), FANS_FOR_RANK); }
int AppData::GetFenroRank() const { return GetFenroRank(save_->ints[SAVEI_LAST_FENRO_NINNZUU]); }
int AppData::GetFenroRank(int ninnzuu) { return RankOf(ninnzuu, VISITORS_FOR_RANK); }

bool AppData::CheckMakingBangumi() const {
    return bangumi_ && bangumi_->state_ == Bangumi::STATE_DEVELOP && bangumi_->maikingProcess_ != Bangumi::FPROC_NONE;
}

// A stored -1 means no last area; then the first area with FLAG_INI_SET stands in.
Ptr<AreaData> AppData::GetSampleBookArea() const {
    const int last = save_->ints[SAVEI_LAST_AREA];
    if (last != -1) return areaData_[last];
    return areaData_.First([](const AreaData& area) { return area.Check(AreaData::FLAG_INI_SET); });
}

}  // namespace quendrast
