// The codes of event scripts. The pack stores them as numbers, so they never change.
#pragma once

namespace quendrast {

// ---- Actions: a line is {code, arguments...}. Codes with S_ work on the studio map. ----

inline constexpr int SCR_MONEY = 0;           // amount, [report category]
inline constexpr int SCR_EVENT = 1;           // event
inline constexpr int SCR_TALK = 2;            // talk, string-table rows...
inline constexpr int SCR_NEWS = 3;            // news
inline constexpr int SCR_EVTMSG = 4;          // event message, string-table rows...
inline constexpr int SCR_DELAY = 5;           // ticks, [hour to wait for first]
inline constexpr int SCR_WAIT = 6;            // frames, [1 sets the window's waitArg_]
inline constexpr int SCR_FLAG_ON = 7;         // bits
inline constexpr int SCR_FLAG_OFF = 8;        // bits
inline constexpr int SCR_ITEM = 9;            // item, [count]
inline constexpr int SCR_CHARACTER = 10;      // person
inline constexpr int SCR_GENRU = 12;          // genre
inline constexpr int SCR_THEME = 13;          // theme
inline constexpr int SCR_TRAINING = 14;       // training
inline constexpr int SCR_DATA = 16;           // research points
inline constexpr int SCR_PUBLICITY = 17;      // publicity method
inline constexpr int SCR_RECRUIT = 18;        // hiring method
inline constexpr int SCR_AWARD_ITEM = 20;     // item; the count is the run's first int
inline constexpr int SCR_POPULATION = 21;     // change
inline constexpr int SCR_SUBSCRIBER = 22;     // size of the fan change
inline constexpr int SCR_SPECIAL_TALK = 23;   // string-table rows...
inline constexpr int SCR_SPECIAL = 24;        // SPECIAL_*, value
inline constexpr int SCR_S_DELAY = 25;        // ticks
inline constexpr int SCR_S_BUILD = 26;        // model, x, y, frame, [BUILD_EFFECT*]
inline constexpr int SCR_S_BUILD_EXEC = 27;   // model, x, y, frame, BUILD_EFFECT*, [side]
inline constexpr int SCR_S_TEKKYO = 28;       // x, y
inline constexpr int SCR_S_TEKKYO_TYPE = 29;  // model type, or -1 for all that is marked removable
inline constexpr int SCR_S_MOVE_ROUTE = 31;   // person type, index, model, x, y, [use position]
inline constexpr int SCR_S_MOVE_ROUTE_EXEC = 32;
inline constexpr int SCR_S_SET_POSTION = 33;
inline constexpr int SCR_S_SET_POSTION_EXEC = 34;
inline constexpr int SCR_S_JOIN = 35;  // person, kind of stand
inline constexpr int SCR_S_SPONSOR = 36;
inline constexpr int SCR_S_SKILL = 37;
inline constexpr int SCR_S_RETURN = 38;          // person type, index
inline constexpr int SCR_S_TOUTYAKU_MACHI = 39;  // person type, index
inline constexpr int SCR_S_SET_EXEC = 40;        // marks where a set's automatic commands begin
inline constexpr int SCR_S_BUILD_WAIT = 41;      // model, x, y
inline constexpr int SCR_S_MOVE_WARP = 42;
inline constexpr int SCR_S_MOVE_WARP_EXEC = 43;
inline constexpr int SCR_S_BUILD_KABEGAWA = 44;     // along the walls
inline constexpr int SCR_S_BUILD_MIGIGAWA = 45;     // along the right side
inline constexpr int SCR_S_BUILD_SHITAGAWA = 46;    // along the bottom side
inline constexpr int SCR_S_BUILD_TEMAEGAWA = 47;    // along the front
inline constexpr int SCR_S_BUILD_KADO = 48;         // in the corner
inline constexpr int SCR_S_BUILD_KADO_HIDARI = 49;  // in the left corner
inline constexpr int SCR_S_REMOVE_SET = 50;
inline constexpr int SCR_S_ADJUST_BUILD = 51;
inline constexpr int SCR_FIND_CHIP = 52;           // model
inline constexpr int SCR_FIND_SET = 53;            // set
inline constexpr int SCR_S_SCMD_EXEC = 54;         // studio command
inline constexpr int SCR_KENKYUU_POINT = 55;       // research points
inline constexpr int SCR_SUBFORM = 56;             // window type
inline constexpr int SCR_FIND_ROKEHAN = 57;        // location
inline constexpr int SCR_FAN_UPDOWN = 58;          // change, [show the trend], [value for the trend window]
inline constexpr int SCR_FAN_UPDOWN_PERCENT = 59;  // per cent

// What SCR_SPECIAL does.
inline constexpr int SPECIAL_BONUS_FADE = 0;
inline constexpr int SPECIAL_LEVY = 1;
inline constexpr int SPECIAL_REMOVAL = 2;

// How a built piece appears.
inline constexpr int BUILD_EFFECT_NONE = -1;   // at once
inline constexpr int BUILD_EFFECT = 0;         // flies in while the script waits
inline constexpr int BUILD_EFFECT_PYON = 1;    // hops
inline constexpr int BUILD_EFFECT_OCHIRU = 2;  // drops
inline constexpr int BUILD_EFFECT_WHITE = 3;   // flashes

// An argument of SCRIPT_ARG_FIRST + k stands for the k-th int argument of the run.
inline constexpr int SCRIPT_ARG_FIRST = -2147483647 - 1;
inline constexpr int SCRIPT_ARG_COUNT = 100;

// ---- Conditions: a line is {1 to negate, code, arguments...}. ----

inline constexpr int TERM_NG = 0;
inline constexpr int TERM_MONEY = 1;
inline constexpr int TERM_EVENT = 2;
inline constexpr int TERM_YEAR = 3;
inline constexpr int TERM_MONTH = 4;
inline constexpr int TERM_WEEK = 5;
inline constexpr int TERM_HOUR = 6;
inline constexpr int TERM_FLAG = 7;
inline constexpr int TERM_FIND_CHARACTER = 8;
inline constexpr int TERM_DATE = 9;
inline constexpr int TERM_DATA = 10;
inline constexpr int TERM_AREA = 11;
inline constexpr int TERM_OFFICE = 12;
inline constexpr int TERM_BEST_RANK = 13;
inline constexpr int TERM_BEST_SALES = 14;
inline constexpr int TERM_PRIZE = 15;
inline constexpr int TERM_PRIZE_TOTAL = 16;
inline constexpr int TERM_NOMINATE = 17;
inline constexpr int TERM_S_NINNZUU = 22;
inline constexpr int TERM_S_NOT_JOIN = 23;
inline constexpr int TERM_S_SCMD_FINISH = 24;
inline constexpr int TERM_S_AKICHI = 25;
inline constexpr int TERM_S_BUILDING = 26;
inline constexpr int TERM_S_SET = 27;
inline constexpr int TERM_S_BUILD_HISTORY = 28;
inline constexpr int TERM_S_NINNZUU_TYAKUSEKI = 29;
inline constexpr int TERM_S_PARA = 30;
inline constexpr int TERM_S_BUILD_TYPE_HISTORY = 31;
inline constexpr int TERM_S_BUILD_CHECK = 32;
inline constexpr int TERM_BANGUMI_STATUS = 33;
inline constexpr int TERM_HOUSOU_SYUURYOU_KAISUU = 34;
inline constexpr int TERM_HOUSOU_KAISHI_KAISUU = 35;
inline constexpr int TERM_BEST_SHITYOURITSU = 36;
inline constexpr int TERM_BEST_SHITYOUSYASUU = 37;
inline constexpr int TERM_STAFF_STATUS = 38;
inline constexpr int TERM_TALENT_FIND_NUM = 39;
inline constexpr int TERM_GENRU_FIND_NUM = 40;
inline constexpr int TERM_THEME_FIND_NUM = 41;
inline constexpr int TERM_SET_FIND_NUM = 42;
inline constexpr int TERM_CHIP_FIND_NUM = 43;
inline constexpr int TERM_YOUBOU_CLEAR_NUM = 45;
inline constexpr int TERM_RANK = 46;
inline constexpr int TERM_FIND_GENRU = 47;
inline constexpr int TERM_FIND_THEME = 48;
inline constexpr int TERM_LEVEL_GENRU = 49;
inline constexpr int TERM_LEVEL_THEME = 50;
inline constexpr int TERM_STAFF_NUM = 51;
inline constexpr int TERM_S_STAFF_SKILL_ENABLE = 52;
inline constexpr int TERM_STAFF_NUM_IKA = 53;
inline constexpr int TERM_BANGUMI_SEISAKU_KAISUU = 54;
inline constexpr int TERM_LEVEL_JOB = 55;
inline constexpr int TERM_S_SKILL_USE_NUM = 56;
inline constexpr int TERM_YOUBOU_CLEAR = 57;
inline constexpr int TERM_CMB_GENRU_THEME = 58;
inline constexpr int TERM_CMB_THEME_SET = 59;
inline constexpr int TERM_HEIKIN_SHITYOURITSU = 60;
inline constexpr int TERM_ZISSEKI_CLEAR = 61;
inline constexpr int TERM_DENDOU_KAISUU = 62;
inline constexpr int TERM_FIND_AWARD = 63;
inline constexpr int TERM_FAN_TOTAL = 64;
inline constexpr int TERM_BEST_STUDIO_KANRAN = 65;
inline constexpr int TERM_BEST_FENRO_HUMAN = 66;
inline constexpr int TERM_KESSAKU_GENRU = 67;
inline constexpr int TERM_KESSAKU_THEME = 68;
inline constexpr int TERM_ZISSEKI_CLEAR_NUM = 69;
inline constexpr int TERM_AWARD_CLEAR_NUM = 70;
inline constexpr int TERM_RIVAL = 71;
inline constexpr int TERM_YOUBOU_CLEAR_NUM2 = 72;
inline constexpr int TERM_FLOOR_LEVEL = 73;
inline constexpr int TERM_REVIEW = 74;
inline constexpr int TERM_TREND = 75;
inline constexpr int TERM_ROKEHAN_NUM = 76;
inline constexpr int TERM_LEVELUP_NUM = 77;

}  // namespace quendrast
