#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// A training or a part-time job of "trainings.txt", which raises a staff member's statuses.
class TrainingData : public AnnouncedData {
public:
    // Rows of effect_, and the status that each changes.
    static constexpr int EFFID_WRITE = 0;
    static constexpr int EFFID_VISUAL = 1;
    static constexpr int EFFID_PLAN = 2;
    static constexpr int EFFID_EXPLORE = 3;
    static constexpr int EFFID_END = 4;
    static constexpr FixedArray<int, EFFID_END> EFFIDSTATUS = {1, 2, 3, 4};

    static constexpr int EFFP_UP = 0;   // base gain
    static constexpr int EFFP_MAX = 1;  // the total gain at which training stops helping

    static constexpr int ANIMATION_TRAINING = 0;
    static constexpr int ANIMATION_BAITO = 1;  // part-time work

    // A frame of a common sprite.
    struct Arrow {
        int seb = 0;
        int frame = 0;
    };

    TrainingData(int no, const String& src);

    // -1 for a status that no training changes.
    static int SearchEffectId(int status);
    // The arrow that shows how large a gain is; none for no gain.
    std::optional<Arrow> GetEffectSebFrame(int effId) const;
    std::optional<Arrow> GetEffectSebFrameStatus(int status) const;
    int GetSeb() const { return 6; }

    String execName_;  // the title while it runs
    int level_ = 0;    // the training investment that opens it
    int levelUpCost_ = 0;
    int bonusRatio_ = 0;  // per cent chance of the big bonus
    Array<Array<int>> effect_;
    int animation_ = ANIMATION_TRAINING;
    int cost_ = 0;  // negative for pay
    int energy_ = 0;
    String explain_;
};

}  // namespace quendrast
