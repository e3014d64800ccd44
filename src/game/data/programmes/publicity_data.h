#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// An advertisement of "publicities.txt", which raises a programme's buzz and wins fans.
class PublicityData : public DiscoverableData {
public:
    PublicityData(int no, const String& src);

    String name_;
    int level_ = 0;        // the publicity investment that opens it
    int levelUpCost_ = 0;  // of the investment step that reaches level_
    int cost_ = 0;
    Array<int> notability_;     // element 0 is the buzz that it adds
    Array<Array<int>> effect_;  // per fan group: {gain, the fan count at which the gain stops}
    ScriptRef termsScript_;
    ScriptRef execsScript_;
    String explain_;
};

}  // namespace quendrast
