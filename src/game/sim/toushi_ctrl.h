#pragma once

#include "game/base.h"

namespace quendrast {

// The rules of the station's six investments. Their levels live in the game save.
// Where an operation takes `next`, it answers for one level more, unless the investment is at its maximum.
class ToushiCtrl {
public:
    static constexpr int TYPE_HOUSOU_AREA = 0;  // broadcast area
    static constexpr int TYPE_KYOUIKU = 1;      // staff training
    static constexpr int TYPE_CM = 2;           // sponsor CM slots
    static constexpr int TYPE_SENDEN = 3;       // publicity
    static constexpr int TYPE_ZIMUSYO = 4;      // office move
    static constexpr int TYPE_LEVELUP = 5;      // art upgrades
    static constexpr int TYPE_END = 6;

    static constexpr int CM_MAX = 6;
    static constexpr int ZIMUSYO_MAX = 2;

    static constexpr FixedArray<const char16_t*, TYPE_END> TITLE{
        {u"放送エリア", u"教育内容", u"ｽﾎﾟﾝｻｰCMの数", u"宣伝広告", u"引越し", u"美術の強化"}};
    static constexpr FixedArray<const char16_t*, TYPE_END> EXPLAIN{{
        u"放送エリアを拡大して\n視聴率の上限がUPします",
        u"スタッフの教育内容が\n増えます",
        u"番組内で放送する\nｽﾎﾟﾝｻｰCMの数を増やします",
        u"宣伝広告の内容が\n増えます",
        u"事務所の引っ越しをして\nｽﾀｯﾌの席を増やします",
        u"セットに設置する美術を\nレベルアップします",
    }};
    static constexpr FixedArray<const char16_t*, TYPE_END> CAPTION{
        {u"視聴率上限", u"教育内容", u"ｽﾎﾟﾝｻｰCMの数", u"宣伝広告", u"スタッフ", u"強化可能"}};

    static bool IsMax(int type);
    static int GetLevel(int type);
    static int GetValue(int type, bool next);
    static String GetValueText(int type, bool next);  // empty for an unknown type
    static String GetName(int type, bool next);
    // The next level's price: research points for training and publicity, else money.
    static int GetCost(int type);
    // The station rank needed to go on from level `lv`.
    static int GetLockRank(int type, int lv);
    // Raises the level; the caller charges for it.
    static void LevelUp(int type);
};

}  // namespace quendrast
