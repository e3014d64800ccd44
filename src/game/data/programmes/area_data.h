#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// A broadcast area of "areas.txt", with one rival programme a time slot. Ratings are in tenths of a per cent.
class AreaData : public DiscoverableData {
public:
    static constexpr int FLAG_INI_SET = 2;  // preselected until the player has used an area

    AreaData(int no, const String& src);

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    static Vector<Ptr<AreaData>> GetAreaList(bool find);

    // The audience that a rating of 100 % would be.
    std::int64_t GetTotalZinkou() const;
    Ptr<Character> GetRivalChara(int zikantai) const;
    // The event that must have run before the station can expand beyond this area.
    int GetWinTermEventId() const;
    bool IsAllWin() const;
    // How many rivals are still unbeaten.
    int GetRivalNokori() const;

    String name_;
    int image_ = 0;
    int icon_ = 0;
    int cost_ = 0;    // of expanding to the next area
    int zinkou_ = 0;  // the audience at the rating cap
    int difficulty_ = 0;
    int maxMoney_ = 0;
    int limitShityouritsu_ = 0;  // the rating cap
    int limitNinki_ = 0;         // the popularity that reaches it
    Array<int> rival_;           // per time slot: the rival's rating
    Array<int> rivalChara_;
    Array<String> rivalBangumiName_;
    int regularShityouritsuRatio_ = 0;  // per cent of its rating that a regular broadcast keeps
    int rivalBougyoRatio_ = 0;          // per cent of our regular viewers that the rival loses
    int subRegularPower_ = 0;
    ScriptRef termsScript_;
    ScriptRef execsScript_;

    Array<bool> win_;  // per time slot: the rival is beaten
};

}  // namespace quendrast
