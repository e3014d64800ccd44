#pragma once

namespace quendrast {

// The two speech-balloon slots of a person or a building: the main one, and one that only drawing code fills.
// An id of -1 means no balloon; times are in ticks.
class Balloons {
public:
    int fukidashiTime_ = 0;
    int fukidashiTimeMax_ = 0;
    int fukidashiNo_ = -1;
    int drawFukidashiTime_ = 0;
    int drawFukidashiTimeMax_ = 0;
    int drawFukidashiNo_ = -1;

protected:
    // Empties expired slots, then offers the balloon to one of them. True when the slot took it.
    bool OfferBalloon(int id, int time, bool draw);
};

}  // namespace quendrast
