#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// A hint of "yuudou.txt" that leads a new player to the next thing to try. While found, it stays in the ticker and
// marks the menu entries that it is about.
class YuudouData : public DiscoverableData {
public:
    static constexpr int ID_BANGUMI_SEISAKU = 0;
    static constexpr int ID_ROKEHAN = 1;
    static constexpr int ID_RANKUP = 2;
    static constexpr int ID_SETSUBI_TOUSHI = 3;
    static constexpr int ID_OTAYORI = 5;
    static constexpr int ID_SENDEN_KOUKOKU = 6;
    static constexpr int ID_KOYOU = 7;
    static constexpr int ID_RANKUP_JYOUKEN_F_CLEAR = 8;
    static constexpr int ID_RANKUP_JYOUKEN_E_CLEAR = 9;
    static constexpr int ID_RANKUP_JYOUKEN_D_CLEAR = 10;
    static constexpr int ID_RANKUP_JYOUKEN_C_CLEAR = 11;
    static constexpr int ID_RANKUP_JYOUKEN_B_CLEAR = 12;
    static constexpr int ID_RANKUP_JYOUKEN_A_CLEAR = 13;
    static constexpr int ID_ZISSEKI = 14;
    static constexpr int ID_BIJUTSU = 15;
    static constexpr int ID_SPONCOR = 16;
    static constexpr int ID_HIKKOSHI = 17;
    static constexpr int ID_TROPHY = 18;
    static constexpr int ID_KYOUIKU = 19;
    static constexpr int ID_LEVELUP = 20;
    static constexpr int ID_RANKUP_JYOUKEN_S_CLEAR = 21;
    static constexpr int ID_BANGUMIHYOU = 22;

    static constexpr int STATE_FINISHED = 2;

    YuudouData(int no, const String& src);

    String explain_;
    ScriptRef termsScript_;
    ScriptRef finishTermScript_;
};

}  // namespace quendrast
