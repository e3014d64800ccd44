#pragma once

#include "game/data/base_data.h"

namespace quendrast {

class Bangumi;

// A prize of "awards.txt", given at the yearly ceremony, and the player's history with it.
class AwardData : public DiscoverableData {
public:
    static constexpr int ID_0 = 0;
    static constexpr int ID_1 = 1;
    static constexpr int ID_2 = 2;
    static constexpr int ID_SEMIGP = 3;
    static constexpr int ID_TYPO = 4;  // for the most failed takes
    static constexpr int ID_GRANDPRIX = 5;

    static constexpr int BONUSID_DATA = 0;
    static constexpr int BONUSID_ITEM = 1;

    static constexpr int STATE_COMPLETE = 2;  // withdrawn for good
    static constexpr int FLAG_SPECIAL = 2;    // withdrawn once the player has won it

    static constexpr int HISTORY_LENGTH = 10;

    explicit AwardData(const String& src);

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;
    void ChangeState(int state) override;
    // Also makes the presenter the speaker of the next talk.
    void Find(bool popup = true) override;

    static int GetCompleteNum();
    // How many awards the player has won at least once.
    static int GetClearNum();

    // The trophy.
    Ptr<ChipModel> GetModel() const;
    // Whether the programme qualifies. The bar rises with every win, and ID_TYPO may draw random numbers.
    bool CheckPrizeWinner(const Bangumi& bangumi) const;
    bool CheckPrizeWinner(const ArticleData& article) const;
    // Decides between programmes that qualify.
    int GetScore(const Bangumi& bangumi) const;

    String name_;
    int model_ = 0;
    int prize_ = 0;    // money; negative for a fine
    int sponsor_ = 0;  // the presenter
    ScriptRef termsScript_;
    ScriptRef finishScript_;  // runs after the first win
    String explain_;
    String called_;  // the name as a sentence puts it: "the Grand Prix"

    int prizeCount_ = 0;
    bool bonusGet_ = false;  // the finish script was handed out
    Array<int> prizeYear_;   // the last wins, newest first; -1 for none
    Array<String> prizeName_;
    bool noticeAbolition_ = false;  // to be withdrawn when this ceremony ends
    Vector<Ref<Bangumi>> tmp_;      // the candidates of the running ceremony
};

}  // namespace quendrast
