#pragma once

#include "game/data/programmes/topic_data.h"

namespace quendrast {

// A programme genre of "genru.txt".
class GenruData : public TopicData {
public:
    static constexpr int POPULARITY_LOW = 0;
    static constexpr int POPULARITY_MID = 1;
    static constexpr int POPULARITY_HIGH = 2;
    static constexpr int POPULARITY_END = 3;
    static const FixedArray<String, POPULARITY_END> POPULARITY_NAMES;
    static const FixedArray<int, POPULARITY_END> POPULARITY_COLORS;

    GenruData(int no, const String& src);

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    static int GetFindNum();
    static bool IsNew();

    Array<bool> awards_;        // by award id: its programmes can win that award
    int overwriteSetMode_ = 0;  // the SetData::MODE_* that it imposes on sets that allow it

    Array<bool> findZikantaiBonus_;  // per time slot: the player has seen the affinity

private:
    void BecomeSubjectOf(SubForm& window) override;
};

}  // namespace quendrast
