#pragma once

#include "game/data/base_data.h"

namespace morvo {
class Seb;
}

namespace quendrast {

// A goal of "rankup.txt" that the station must reach before it can leave a rank.
// Its texts and icon are made from the first line of its clear condition that they can describe.
class RankupData : public DiscoverableData {
public:
    static constexpr int STATE_CLEAR = 2;

    struct Icon {
        Ref<Seb> seb;  // null for a goal without an icon
        int frame = 0;
    };

    RankupData(int no, const String& src);

    void Deserialize(InputStream& stream) override;

    // True when all goals of the rank are cleared.
    static bool IsClear(int rank);
    static int GetTasseiNum(int rank);
    // The open goals of the rank, then the cleared ones.
    static Vector<Ptr<RankupData>> GetRankupList(int rank);
    // Clears the open goals of the rank whose condition holds. Each pays its reward this once.
    static void ClearReachedGoals(int rank);

    Icon GetIconSeb() const;
    // The title, followed by the target once the goal is cleared.
    String GetName() const;
    // The progress against the target.
    String GetGenzaiText() const;
    // A goal with several hints takes turns as `frame` counts up.
    String GetHintText(int frame) const;

    String name_;
    int rank_ = 0;
    ScriptRef findTermScript_;
    ScriptRef clearTermScript_;
    ScriptRef execScript_;  // the reward
};

}  // namespace quendrast
