/*
 * Works out how far the player has come towards a goal and formats numbers and icons to show it. A
 * GoalTerm only refers to its script line, so the script has to outlive it. The condition code
 * picks the source of the value: some come from the records in the save, others are counted afresh
 * from the game data at each call.
 */
#include "game/data/progress/goal_term.h"

#include "game/data/records.h"
#include "game/data/util.h"
#include "game/state/app_data.h"
#include "graphics/resource_manager.h"

namespace quendrast {

// These codes carry a kind before the target: arguments 2, 50 mean kind 2 and target 50. For other
// codes the first argument is already the target, and Kind() would return that same number. A new
// code with a kind has to be added here, or Target() reads the kind.
bool GoalTerm::HasKind() const {
    return Code() == TERM_BANGUMI_STATUS || Code() == TERM_CMB_GENRU_THEME || Code() == TERM_CMB_THEME_SET;
}

int GoalTerm::Current() const {
    const AppData& game = AppData::GetInstance();
    const auto saved = [&](int slot) { return game.save_->ints[slot]; };
    switch (Code()) {
        // The best values lie in consecutive save slots, one for each kind, so Kind() works as an
        // offset from the first.
        case TERM_BANGUMI_STATUS: return saved(SAVEI_BEST_P0 + Kind());
        case TERM_HOUSOU_KAISHI_KAISUU: return saved(SAVEI_HOUSOU_KAISHI_KAISUU);
        case TERM_BEST_SHITYOURITSU: return saved(SAVEI_BEST_SHITYOURITSU);
        case TERM_HEIKIN_SHITYOURITSU: return saved(SAVEI_BEST_HEIKIN_SITYOURITSU);
        case TERM_BEST_STUDIO_KANRAN: return saved(SAVEI_BEST_STUDIO_KANRAN_NUM);
        case TERM_BEST_FENRO_HUMAN: return saved(SAVEI_BEST_FENRO_NINNZUU);
        case TERM_REVIEW: return saved(SAVEI_BEST_REVIEW_TENSUU);
        case TERM_TREND: return saved(SAVEI_BEST_TREND_RANK);
        case TERM_ROKEHAN_NUM: return saved(SAVEI_ROKEHAN_NUM);
        case TERM_TALENT_FIND_NUM: return Character::GetTalentNum(true);
        case TERM_GENRU_FIND_NUM: return GenruData::GetFindNum();
        case TERM_THEME_FIND_NUM: return ThemeData::GetFindNum();
        case TERM_SET_FIND_NUM: return SetData::GetFindNum();
        case TERM_CHIP_FIND_NUM: return ChipModel::GetFindNum();
        case TERM_YOUBOU_CLEAR_NUM: return YoubouData::GetClearNum();
        case TERM_CMB_GENRU_THEME: return ThemeData::GetKumiawaseNum(Kind());
        case TERM_CMB_THEME_SET: return SetData::GetKumiawaseNum(Kind());
        case TERM_ZISSEKI_CLEAR_NUM: return ZissekiData::GetTasseiNum();
        case TERM_AWARD_CLEAR_NUM: return AwardData::GetClearNum();
        case TERM_LEVELUP_NUM: return Character::GetLevelUpNum();
        case TERM_RANK: return game.GetRank();
        case TERM_STAFF_NUM: return game.GetStaffNum();
        case TERM_FAN_TOTAL: return Util::Sum(game.fan_);
        // An unknown code counts as no progress rather than an error.
        default: return 0;
    }
}

String FormatGoalNumber(int value, GoalNumber style) {
    switch (style) {
        case GoalNumber::Grouped: return AppData::CommaSeparate(value);
        // The value is in tenths, so 123 becomes 12 and 3, with a tab between the two placeholder
        // values.
        case GoalNumber::Rating: return Concat(value / 10, u"\t", value % 10);
        // The value is used as an index, so it has to be a valid grade.
        case GoalNumber::Grade: return AppData::GRADE_NAME[value];
        case GoalNumber::Plain: break;
    }
    return Concat(value);
}

// bank names a member of AppData rather than an object, so the resource manager is looked up at
// each call and must be loaded by then. Without a bank, seb is not used.
Ref<Seb> GoalIcon::GetSeb() const { return bank ? (AppData::GetInstance().*bank)->seb[seb] : nullptr; }

}  // namespace quendrast
