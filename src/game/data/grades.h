#pragma once

#include "game/base.h"

namespace quendrast {

// 1 for a value below the first of the ascending thresholds, and one more for each that it reaches.
template <int N>
constexpr int GradeOf(std::int64_t value, const FixedArray<int, N>& thresholds) {
    return 1 + static_cast<int>(std::upper_bound(thresholds.begin(), thresholds.end(), value) - thresholds.begin());
}

}  // namespace quendrast
