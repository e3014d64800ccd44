#pragma once

#include "game/data/programmes/topic_data.h"

namespace quendrast {

// A programme theme of "theme.txt", and how well it combines with each genre.
class ThemeData : public TopicData {
public:
    static constexpr int BONUS_DOKUSOUTEKI = 99;  // an original combination
    static constexpr int POPULARITY_MAX = 3;

    ThemeData(int no, const String& src);

    // The town talks of it as a sentence names it.
    const String& GetFindArgument() const override { return called_; }

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    static int GetFindNum();
    static bool IsNew();
    // How many combinations of a bonus rank (an index into Bangumi::BONUS_NAMES) the player has seen.
    static int GetKumiawaseNum(int type);

    String GetGenruBonusName(int genru) const;
    bool IsBoom() const;
    int GetCost() const;
    int GetBoomCost() const { return cost_ * 2; }

    Array<int> genruBonus_;  // by genre id: -2 to 2, or BONUS_DOKUSOUTEKI

    Array<bool> findGenruBonus_;  // by genre id: the player has seen the combination

private:
    void BecomeSubjectOf(SubForm& window) override;
};

}  // namespace quendrast
