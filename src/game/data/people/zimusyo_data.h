#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// A talent agency of "zimusyo.txt". It grows closer to the station with every appearance of one of its talents.
class ZimusyoData : public DiscoverableData {
public:
    static constexpr int LEVEL_MAX = 5;

    ZimusyoData(int no, const String& src);

    // Looks at the talents, so the people table must have had its new game first.
    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    static Vector<Ptr<ZimusyoData>> GetZimusyoList();

    // The representative.
    Ptr<Character> GetChara() const;
    Vector<Ptr<Character>> GetTalentList(bool find) const;
    // The representative, followed by the found talents.
    Vector<Ptr<Character>> GetZimusyoCharaList() const;

    // The experience still needed for the next level.
    int GetAtoExp() const;
    // Gains at most one level a call.
    void AddExp(int add);

    int sort_ = 0;
    String name_;
    int chara_ = 0;
    String explain_;
    Array<ScriptRef> shinmitsudoScript_;  // the reward of level k, at index k - 1
    Array<int> shinmitsudoExp_;           // experience needed to leave level k
    ScriptRef termsScript_;
    ScriptRef findsScript_;  // run by the window that announces the agency

    int level_ = 0;
    int exp_ = 0;
    Array<bool> executedScript_;  // per reward: it was handed out
};

}  // namespace quendrast
