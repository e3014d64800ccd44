#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// A hiring method of "recruits.txt": an advertisement that runs for some weeks and then brings applicants.
class RecruitData : public AnnouncedData {
public:
    RecruitData(int no, const String& src);

    int cost_ = 0;
    int entryNum_ = 0;   // how many applicants it aims at
    int entryRank_ = 0;  // the Character::recruitRank_ that it reaches
    int weeks_ = 0;
    ScriptRef execsScript_;  // runs when the advertisement starts
    String explain_;
};

}  // namespace quendrast
