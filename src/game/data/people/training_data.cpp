/*
 * Turns a row of the training table into a record and picks the arrow that shows how large a gain
 * is. A status is first mapped to its row of effect_, and the base gain in that row then decides
 * both the direction and the size of the arrow.
 */
#include "game/data/people/training_data.h"

#include "game/data/grades.h"
#include "game/data/record_line.h"
#include "game/state/constants/sprites.h"

namespace quendrast {

namespace {

// There are three sizes of arrow, upwards and downwards.
constexpr FixedArray ARROW_SIZES{3, 6};
constexpr int FIRST_UP_FRAME = 0;
constexpr int FIRST_DOWN_FRAME = 5;

}  // namespace

TrainingData::TrainingData(int /*no*/, const String& src) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    execName_ = cells.Text(2);
    level_ = cells.Int(3);
    levelUpCost_ = cells.Int(4);
    bonusRatio_ = cells.Int(5);
    effect_ = cells.IntRows(6);
    animation_ = cells.Int(7);
    cost_ = cells.Int(8);
    energy_ = cells.Int(9);
    termsScript_ = cells.OneScript(10);
    findsScript_ = cells.OneScript(11);
    explain_ = cells.Text(12);
    flag_ = cells.Int(13);
}

int TrainingData::SearchEffectId(int status) { return EFFIDSTATUS.IndexOf(status); }

std::optional<TrainingData::Arrow> TrainingData::GetEffectSebFrame(int effId) const {
    const int gain = effect_[effId][EFFP_UP];
    if (gain == 0) return std::nullopt;

    // The size comes from the absolute gain and the direction from its sign, so 4 and -4 differ
    // only by the 5 frames between the two groups.
    const int size = GradeOf(std::abs(gain), ARROW_SIZES) - 1;
    return Arrow{RESCOM_PARAM_UP_DOWN, (gain > 0 ? FIRST_UP_FRAME : FIRST_DOWN_FRAME) + size};
}

std::optional<TrainingData::Arrow> TrainingData::GetEffectSebFrameStatus(int status) const {
    const int effId = SearchEffectId(status);
    // A status without a row, such as 0, must stop here, because -1 is no index into effect_.
    return effId == -1 ? std::nullopt : GetEffectSebFrame(effId);
}

}  // namespace quendrast
