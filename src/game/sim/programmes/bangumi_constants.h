#pragma once

#include <limits>

#include "game/base.h"

namespace quendrast {

// The constants and fixed tables of a programme; use them as `Bangumi::NAME`.
struct BangumiConstants {
    // ---- Life cycle ----

    static constexpr int STATE_BACKNUMBER = 0;  // broadcast over
    static constexpr int STATE_DEVELOP = 1;     // in production
    static constexpr int STATE_SALE = 2;        // the chart is running
    static constexpr int STATE_ENDSALE = 3;     // closing sequence
    static constexpr int STATE_PRE_SALE = 4;    // opening sequence

    static constexpr int PHASE_KIKAKU = 0;  // planning
    static constexpr int PHASE_STUDIO = 1;  // the shoot
    static constexpr int PHASE_PROOF = 2;   // editing
    static constexpr int PHASE_COMPLETE = 3;

    static constexpr int FPROC_NONE = 0;
    static constexpr int FPROC_KIKAKU = 1;
    static constexpr int FPROC_STUDIO = 2;
    static constexpr int FPROC_PROOF = 3;

    static constexpr int MAKING_TIME_KIKAKU = 10000;
    static constexpr int MAKING_TIME_STUDIO = 960;
    static constexpr int MAKING_TIME_STUDIO_MAX = 1920;

    static constexpr int BANGUMI_NAME_MAX = 20;
    static constexpr int KODOUGU_MAX = 1;
    static constexpr int HISTORY_MAX = 36;  // programmes kept after their broadcast

    // ---- Parameters ----

    static constexpr int PARAM0 = 0;              // fun
    static constexpr int PARAM1 = 1;              // inventiveness
    static constexpr int PARAM2 = 2;              // direction
    static constexpr int PARAM3 = 3;              // looks
    static constexpr int PARAM_TYPO = 4;          // NG scenes left
    static constexpr int PARAM_WADAI = 5;         // topicality
    static constexpr int PARAM_TYPO_TOTAL = 6;    // the NG count at its last rise
    static constexpr int PARAM_POINT = 7;         // research points; paid out, never stored
    static constexpr int PARAM_STUDIO_NETSU = 8;  // studio heat
    static constexpr int PARAM_STUDIO_NETSU_TMP = 9;
    static constexpr int PARAM_END = 10;

    static constexpr int PARAM_MAX = 2000;
    static constexpr int PARAM_WADAI_MAX = 2000;
    static constexpr int PARAM_STUDIO_NETSU_MAX = 2000;
    static constexpr int CHARA_WADAI_MAX = 999;
    static constexpr int NINKI_MAX = 4000;

    static constexpr FixedArray<int, 4> MAIN_PARAMS{{PARAM0, PARAM1, PARAM2, PARAM3}};
    static constexpr FixedArray<const char16_t*, PARAM_END> PARAMNAMES{
        {u"おもしろさ", u"独創性", u"演出", u"見栄え", u"NG", u"話題性", u"NG", u"研究ﾎﾟｲﾝﾄ", u"ｽﾀｼﾞｵ熱", u"ｽﾀｼﾞｵ熱"}};

    // ---- Genre and theme combination, expectation and reviews ----

    static constexpr int BONUSRANK_BAD = 0;
    static constexpr int BONUSRANK_FOOL = 1;
    static constexpr int BONUSRANK_NORMAL = 2;
    static constexpr int BONUSRANK_GOOD = 3;
    static constexpr int BONUSRANK_GREAT = 4;
    static constexpr int BONUSRANK_DOKUSOUTEKI = 5;  // original
    static constexpr FixedArray<const char16_t*, 6> BONUS_NAMES{
        {u"悪い", u"ｲﾏｲﾁ", u"普通", u"良い", u"傑作", u"独創的"}};

    static constexpr int KITAI_NASHI = 0;
    static constexpr int KITAI_BIG = 1;
    static constexpr int KITAI_MIDDLE = 2;
    static constexpr int KITAI_SMALL = 3;

    static constexpr int CROSS_DENDOU_TENSUU = 80;  // review total for the hall of fame
    static constexpr int CROSS_DENDOU_TENSUU_GOLD = 90;

    // ---- Audience tendency ----

    static constexpr int TENDMAX = 6;
    static constexpr int TENDINI = 3;
    static constexpr int TENDIDX_GENDER = 0;
    static constexpr int TENDIDX_AGE = 1;
    static constexpr int TENDIDX_END = 2;

    // Both by age band, then gender band.
    static constexpr FixedArray<FixedArray<int, 3>, 3> BOOK_DESIGN{{{{0, 1, 2}}, {{3, 4, 5}}, {{6, 7, 8}}}};
    static constexpr FixedArray<FixedArray<const char16_t*, 3>, 3> TENDTEXT{{
        {{u"若い男性", u"若い男女", u"若い女性"}},
        {{u"壮年男性", u"壮年の人", u"壮年女性"}},
        {{u"中年男性", u"中年の人", u"中年女性"}},
    }};

    // ---- Production ----

    static constexpr int CHALLENGELOG_CHARA = 0;
    static constexpr int CHALLENGELOG_RESULT = 1;
    static constexpr int CHALLENGELOG_END = 2;

    static constexpr int EXPTASK_GENRU = 0;
    static constexpr int EXPTASK_THEME = 1;

    static constexpr int EFF_SPONSOR_FRAME = 80;
    static constexpr int EFF_SPONSOR_FRAME0 = 24;  // the money starts to come in
    static constexpr int EFF_SPONSOR_FRAME1 = 28;  // the making time starts to grow
    static constexpr int EFF_STAFF_FRAME = 50;

    static constexpr int KANKYAKU_MAX = 300;
    static constexpr int KANKYAKU_HUMAN_W_NUM = 10;
    static constexpr int KANKYAKU_HUMAN_H_NUM = 3;
    static constexpr int KANKYAKU_HUMAN_NUM = 60;

    // The columns of a row of charaInfo_.
    static constexpr int PINFO_CHARA = 0;
    static constexpr int PINFO_X = 1;
    static constexpr int PINFO_Y = 2;
    static constexpr int PINFO_Y2 = 3;
    static constexpr int PINFO_SEB = 4;
    static constexpr int PINFO_FRAME = 5;
    static constexpr int PINFO_FLAG = 6;
    static constexpr int PINFO_BODYIMGID = 7;
    static constexpr int PINFO_HOME_XI = 8;
    static constexpr int PINFO_HOME_YI = 9;
    static constexpr int PINFO_HOME_POS_INDEX = 10;
    static constexpr int PINFO_BOUSHIIMGID = 11;
    static constexpr int PINFO_END = 12;

    // ---- Regular slots ----

    static constexpr int REGULAR_STATE_WAIT = 0;
    static constexpr int REGULAR_STATE_RUN = 1;
    static constexpr int REGULAR_POWER_NONE = std::numeric_limits<int>::max();  // never been in a slot
    static constexpr int REGULAR_SALES_NUM = 12;                                // broadcasts remembered
    static constexpr int FAN_MAX = 999;

    static constexpr int ZIKANTAI_AISYOU_MARU = 1;
    static constexpr int ZIKANTAI_AISYOU_HUTSUU = 0;
    static constexpr int ZIKANTAI_AISYOU_BATSU = -1;

    static constexpr int GURAHU_DOWN1 = 0;
    static constexpr int GURAHU_DOWN2 = 1;
    static constexpr int GURAHU_UP1 = 2;
    static constexpr int GURAHU_UP2 = 3;
    static constexpr int GURAHU_END = 4;

    // Broadcast policies, and the four things that a policy changes.
    static constexpr int REGULAR_HOUSOU_HOUSHIN0 = 0;
    static constexpr int REGULAR_HOUSOU_HOUSHIN1 = 1;
    static constexpr int REGULAR_HOUSOU_HOUSHIN2 = 2;
    static constexpr int REGULAR_HOUSOU_HOUSHIN3 = 3;
    static constexpr int REGULAR_HOUSOU_HOUSHIN4 = 4;
    static constexpr int REGULAR_HOUSOU_HOUSHIN_END = 5;
    static constexpr int REGULAR_HOUSOU_HOUSHIN_BONUS0 = 0;  // rating
    static constexpr int REGULAR_HOUSOU_HOUSHIN_BONUS1 = 1;  // upkeep
    static constexpr int REGULAR_HOUSOU_HOUSHIN_BONUS2 = 2;  // research points
    static constexpr int REGULAR_HOUSOU_HOUSHIN_BONUS3 = 3;  // fans
    static constexpr int HOUSOU_HOUSHIN_COST_TYPE_MONEY = 0;
    static constexpr int HOUSOU_HOUSHIN_COST_TYPE_POINT = 1;

    static constexpr FixedArray<const char16_t*, 5> REGULAR_HOUSOU_HOUSHIN_NAME{
        {u"なし", u"視聴率重視", u"維持費を抑える", u"研究目的", u"ファン重視"}};
    static constexpr FixedArray<const char16_t*, 5> REGULAR_HOUSOU_HOUSHIN_EXPLAIN{{
        u"通常のレギュラー放送をします。",
        u"視聴率が上がります。赤字になるまでの期間が短くなります。",
        u"視聴率が下がります。赤字になるまでの期間が長くなります。",
        u"放送後に研究ﾎﾟｲﾝﾄを入手します。視聴率が下がります。",
        u"放送後ﾌｧﾝがさらに増えます。視聴率が下がります。",
    }};
    static constexpr FixedArray<const char16_t*, 4> REGULAR_HOUSOU_HOUSHIN_BONUS_NAME{
        {u"視聴率", u"維持費", u"研究ﾎﾟｲﾝﾄ", u"ファン"}};
    // The marks that the policy window shows.
    static constexpr FixedArray<FixedArray<int, 4>, 5> REGULAR_HOUSOU_HOUSHIN_BONUS{{
        {{0, 0, 0, 0}},
        {{3, -3, 0, 0}},
        {{-2, 3, 0, 0}},
        {{-1, 0, 3, 0}},
        {{-1, 0, 0, 3}},
    }};
    // What the rules use: per cent, except the research points.
    static constexpr FixedArray<FixedArray<int, 4>, 5> REGULAR_HOUSOU_HOUSHIN_BONUS_VALUE{{
        {{100, 100, 0, 0}},
        {{110, 150, 0, 0}},
        {{80, 50, 0, 0}},
        {{92, 100, 10, 0}},
        {{92, 100, 0, 250}},
    }};

    // Weekly fans by time slot, then fan group.
    static constexpr FixedArray<FixedArray<int, 10>, 4> ZIKANTAI_FAN{{
        {{1, 1, 0, 0, 0, 0, 1, 1, 2, 2}},
        {{2, 2, 1, 1, 1, 1, 0, 2, 1, 1}},
        {{1, 1, 2, 2, 1, 1, 2, 2, 1, 1}},
        {{0, 0, 1, 1, 2, 2, 2, 0, 0, 0}},
    }};
};

}  // namespace quendrast
