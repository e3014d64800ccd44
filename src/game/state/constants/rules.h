// The fixed numbers and names of the game world.
#pragma once

#include "game/base.h"

namespace quendrast {

inline constexpr int APPLI_VERSION = 117;

// ---- The clock ----

// Seconds of the day on show.
inline constexpr int TIME_MINUTE = 60;
inline constexpr int TIME_HOUR = 3600;
// Clock units. A week passes as six hours of the day on show.
inline constexpr int TIME_WEEK = 86400;
inline constexpr int TIME_MONTH = 345600;
inline constexpr int TIME_YEAR = 4147200;
inline constexpr int FRAME_TIME = 360;      // clock units a tick
inline constexpr int ONE_WEEK_FRAME = 240;  // ticks a week
inline constexpr int ONE_DAY_WEEK = 4;      // weeks a month, one for each time slot
inline constexpr int MONTHS_A_YEAR = 12;
inline constexpr int DAY_SECOND = 48;
inline constexpr int ENDING_YEAR = 16;

// The time slots, by the week of the month less one.
inline const FixedArray<String, ONE_DAY_WEEK> ZIKANTAI_NAME = {u"朝", u"昼", u"夜", u"深夜"};
// The months, from January; their texts name them in the languages that write dates in words.
inline const FixedArray<String, MONTHS_A_YEAR> MONTH_NAME = {u"1月", u"2月", u"3月", u"4月",  u"5月",  u"6月",
                                                             u"7月", u"8月", u"9月", u"10月", u"11月", u"12月"};

// ---- Money reports ----

inline constexpr int LOW_MONEY = 2000;  // below this the secretary starts to worry

inline constexpr int REPORTTERM_MONTH = 0;
inline constexpr int REPORTTERM_YEAR = 1;
inline constexpr int REPORTTERM_END = 2;

inline constexpr int REPORTTYPE_IN = 0;
inline constexpr int REPORTTYPE_OUT = 1;
inline constexpr int REPORTTYPE_END = 2;

inline constexpr int REPORT_NONE = -1;  // is not booked
inline constexpr int REPORT_PRIZE = 0;
inline constexpr int REPORT_BANGUMI = 1;
inline constexpr int REPORT_STAFF = 2;
inline constexpr int REPORT_PUBLICITY = 3;
inline constexpr int REPORT_ROKEHAN = 4;
inline constexpr int REPORT_SETSUBI_TOUSHI = 5;
inline constexpr int REPORT_ETC = 6;
inline constexpr int REPORT_END = 7;

inline constexpr int REPORTFLAG_IN = 1;
inline constexpr int REPORTFLAG_OUT = 2;

// The name of each category, and the columns that it is listed in.
inline const FixedArray<String, REPORT_END> REPORTTEXT = {u"賞金",     u"番組", u"人件費", u"宣伝費",
                                                          u"ロケハン", u"投資", u"その他"};
inline constexpr FixedArray<int, REPORT_END> REPORTFLAGS = {
    REPORTFLAG_IN,  REPORTFLAG_IN | REPORTFLAG_OUT, REPORTFLAG_IN | REPORTFLAG_OUT, REPORTFLAG_OUT, REPORTFLAG_OUT,
    REPORTFLAG_OUT, REPORTFLAG_IN | REPORTFLAG_OUT};

// ---- Grades and honours ----

inline constexpr int GRADE_F = 1;
inline constexpr int GRADE_E = 2;
inline constexpr int GRADE_D = 3;
inline constexpr int GRADE_C = 4;
inline constexpr int GRADE_B = 5;
inline constexpr int GRADE_A = 6;
inline constexpr int GRADE_S = 7;
inline constexpr int GRADE_SS = 8;

inline constexpr int TROPHY_MORVOKUN = 0;
inline constexpr int TROPHY_ENDING = 1;
inline constexpr int TROPHY_GRANDPRIX = 2;
inline constexpr int TROPHY_REVIEW = 3;
inline constexpr int TROPHY_RANKING = 4;
inline constexpr int TROPHY_PROGRAM = 5;
inline constexpr int TROPHY_END = 6;

inline const String AWARD_NAME = u"全国テレビ大賞";
inline const String NEWS_NAME = u"ニュース";

// The broadcast counts at which a programme earns its next mark.
inline constexpr FixedArray<int, 4> ITEM_HENGE_UNLOCK_NUM = {6, 12, 24, 48};

// ---- People and chips with a fixed id ----

inline constexpr int CHARA_HISYO = 0;    // the secretary
inline constexpr int CHARA_SYATYOU = 1;  // the president
inline constexpr int CHARA_MERCHANT = 2;
inline constexpr int CHARA_ISU = 19;

inline constexpr int CHIP_EMPTY = 0;
inline constexpr int CHIP_WAY_INSIDE = 1;
inline constexpr int CHIP_WAY_OUTSIDE = 2;
inline constexpr int CHIP_ENTER = 3;
inline constexpr int CHIP_GENKAN_DOOR2 = 4;
inline constexpr int CHIP_ENTRANCE_DOOR1 = 12;
inline constexpr int CHIP_OUT_WALL1_H = 13;
inline constexpr int CHIP_OUT_WALL1_V = 14;
inline constexpr int CHIP_GENKAN_DOOR3 = 20;
inline constexpr int CHIP_MINAKO_DESK2 = 32;
inline constexpr int CHIP_CHIEF_DESK1 = 36;
inline constexpr int CHIP_CHIEF_CHAIR1 = 37;
inline constexpr int CHIP_MINAKO_DESK1 = 38;
inline constexpr int CHIP_MINAKO_DESK3 = 42;

// ---- Steps on a map, as {column, row} ----

inline constexpr int DIR_UP = 0;
inline constexpr int DIR_RIGHT = 1;
inline constexpr int DIR_DOWN = 2;
inline constexpr int DIR_LEFT = 3;
inline constexpr int QUEUE_DISTANCE = 2;

using GridSteps = FixedArray<FixedArray<int, 2>, 4>;

// By direction.
inline constexpr GridSteps DIRECT1 = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
// In the order in which a route prefers its neighbours, and the direction of each.
inline constexpr GridSteps DIRECT3 = {DIRECT1[DIR_DOWN], DIRECT1[DIR_UP], DIRECT1[DIR_RIGHT], DIRECT1[DIR_LEFT]};
inline constexpr FixedArray<int, 4> DIRECT3_DIR = {DIR_DOWN, DIR_UP, DIR_RIGHT, DIR_LEFT};
// The diagonals.
inline constexpr GridSteps DIRECT4 = {{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

}  // namespace quendrast
