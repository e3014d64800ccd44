// The slots of the two saves. The letter after SAVE names the array: Properties, Ints, Longs, Strings or Bytes.
// These numbers are the file format, so they never change.
#pragma once

namespace quendrast {

// ---- The system save, AppData::sysSave_ ----

inline constexpr int SYSSAVEP_END = 0;

inline constexpr int SYSSAVEI_VER = 0;         // version of the game that wrote it
inline constexpr int SYSSAVEI_FLAG = 1;        // SYSSAVE_FLAG_* bits
inline constexpr int SYSSAVEI_DLCNT = 2;       // resource downloads so far
inline constexpr int SYSSAVEI_BGM_LEVEL = 3;   // 0 (mute) to 5
inline constexpr int SYSSAVEI_SE_LEVEL = 4;    // 0 (mute) to 5
inline constexpr int SYSSAVEI_SAVE1_DATE = 6;  // year * 10000 + month * 100 + week; -1 while the record is empty
inline constexpr int SYSSAVEI_SAVE2_DATE = 7;
inline constexpr int SYSSAVEI_AUTO1_DATE = 8;
inline constexpr int SYSSAVEI_AUTO2_DATE = 9;
inline constexpr int SYSSAVEI_CURRENT_SAVE = 10;        // slot of the game played last
inline constexpr int SYSSAVEI_OPEN_HIGHSPEED = 11;      // 1 after an ending: fast mode and carry-over are open
inline constexpr int SYSSAVEI_ZOGGO = 12;               // 1 after an office move
inline constexpr int SYSSAVEI_SCREEN_ORIENTATION = 13;  // -1 follows the device
inline constexpr int SYSSAVEI_CURRENCY = 14;            // reserved
inline constexpr int SYSSAVEI_PADMODE = 15;             // 0 full pad, 1 plain
inline constexpr int SYSSAVEI_END = 16;

inline constexpr int SYSSAVE_FLAG_RES_DOWNLOADED = 1;

inline constexpr int SYSSAVEL_HIGHSCORE = 0;
inline constexpr int SYSSAVEL_NET_HIGHSCORE = 1;
inline constexpr int SYSSAVEL_MONEY_HIGHSCORE = 2;
inline constexpr int SYSSAVEL_MONEY_NET_HIGHSCORE = 3;
inline constexpr int SYSSAVEL_END = 4;

inline constexpr int SYSSAVES_HIGHSCORE_NAME = 0;
inline constexpr int SYSSAVES_MONEY_HIGHSCORE_NAME = 1;
inline constexpr int SYSSAVES_SAVE1_NAME = 2;
inline constexpr int SYSSAVES_SAVE2_NAME = 3;
inline constexpr int SYSSAVES_SAVE1_MONEY = 4;
inline constexpr int SYSSAVES_SAVE2_MONEY = 5;
inline constexpr int SYSSAVES_AUTO1_NAME = 6;
inline constexpr int SYSSAVES_AUTO2_NAME = 7;
inline constexpr int SYSSAVES_AUTO1_MONEY = 8;
inline constexpr int SYSSAVES_AUTO2_MONEY = 9;
inline constexpr int SYSSAVES_ERROR = 10;
inline constexpr int SYSSAVES_END = 11;

inline constexpr int SYSSAVEB_CHARAS = 0;     // reserved
inline constexpr int SYSSAVEB_HIKITSUGI = 1;  // what the last finished game hands down
inline constexpr int SYSSAVEB_END = 2;

// ---- The game save, AppData::save_ ----

inline constexpr int SAVEP_EVENT_NUM = 0;  // its ints are how often each event has run
inline constexpr int SAVEP_END = 1;

inline constexpr int SAVEI_YEAR = 0;
inline constexpr int SAVEI_MONTH = 1;  // 1 to 12
inline constexpr int SAVEI_WEEK = 2;   // 1 to 4; also the time slot of the day
inline constexpr int SAVEI_TIME = 3;   // clock units into the week
inline constexpr int SAVEI_FLAG = 4;   // bits that event scripts switch
inline constexpr int SAVEI_UPDATEITEM_WAIT = 5;
inline constexpr int SAVEI_TALK_CHARA = 6;  // default speaker of talks, -1 for none
inline constexpr int SAVEI_TALK_OPTION = 7;
inline constexpr int SAVEI_QUALITY = 8;       // QUALITY_*
inline constexpr int SAVEI_GAME_SPEED = 9;    // 1 in fast mode
inline constexpr int SAVEI_ENDING = 10;       // 1 once the ending was reached
inline constexpr int SAVEI_HUMAN_COUNT = 11;  // id of the next person put on a map
inline constexpr int SAVEI_SAVEDATA_VERSION = 12;
inline constexpr int SAVEI_PROGRESS_MONTH = 13;  // months played
inline constexpr int SAVEI_TIMEZONE_EFFECT = 14;
inline constexpr int SAVEI_POINT = 15;  // research points
inline constexpr int SAVEI_SCRIPT_HOUR_WAIT = 16;
inline constexpr int SAVEI_SCRIPT_WEEK_WAIT = 17;
inline constexpr int SAVEI_SCRIPT_MONTH_WAIT = 18;
inline constexpr int SAVEI_SCRIPT_3MONTH_WAIT = 19;
inline constexpr int SAVEI_INIT = 20;            // 1 until the studio screen has first opened
inline constexpr int SAVEI_FLOORLEVEL = 21;      // office level, which is the id of its map
inline constexpr int SAVEI_BANGUMI_NUMBER = 22;  // running programme number
inline constexpr int SAVEI_INFOSCROLL = 23;      // what the info bar shows
inline constexpr int SAVEI_LASTYEAR_FAN = 24;
inline constexpr int SAVEI_TRAINING_COUNT = 25;
inline constexpr int SAVEI_TRAINING_NORMAL_COUNT = 26;
inline constexpr int SAVEI_AWARD_COUNT = 27;
inline constexpr int SAVEI_LAST_AREA = 28;  // broadcast area reached by investment
inline constexpr int SAVEI_LAST_GENRU = 29;
inline constexpr int SAVEI_LAST_THEME = 30;
inline constexpr int SAVEI_CHALLENGE_COUNT = 31;
inline constexpr int SAVEI_CHALLENGE_FAILED_COUNT = 32;
inline constexpr int SAVEI_RECRUIT_ID = 33;  // recruitment under way, -1 for none
inline constexpr int SAVEI_RECRUIT_TIME = 34;
inline constexpr int SAVEI_RECRUIT_TIMEMAX = 35;
inline constexpr int SAVEI_RESEARCH_COUNT = 36;
inline constexpr int SAVEI_LASTYEAR_STAFF_COST = 37;
inline constexpr int SAVEI_NOMINATE_COUNT = 38;
inline constexpr int SAVEI_POPULATION = 39;           // standing, 0 to 100
inline constexpr int SAVEI_FIRST_SIT = 40;            // 1 until the office staff were first seated
inline constexpr int SAVEI_BANGUMI_BEST_NUMBER = 41;  // programme with the best rating
inline constexpr int SAVEI_YEAR_COST_EVENT = 42;
inline constexpr int SAVEI_NOT_MAKING_TIME = 43;
inline constexpr int SAVEI_CHALLENGE_HELP = 44;
inline constexpr int SAVEI_LAST_SETDATA = 45;
inline constexpr int SAVEI_GOODS_NUM = 46;
inline constexpr int SAVEI_RANK = 47;     // station rank; 1 is the lowest
inline constexpr int SAVEI_BEST_P0 = 48;  // records of the programme parameters, in their order
inline constexpr int SAVEI_BEST_P1 = 49;
inline constexpr int SAVEI_BEST_P2 = 50;
inline constexpr int SAVEI_BEST_P3 = 51;
inline constexpr int SAVEI_BEST_TYPO = 52;
inline constexpr int SAVEI_BEST_WADAI = 53;
inline constexpr int SAVEI_BEST_TYPE_TOTAL = 54;
inline constexpr int SAVEI_BEST_SUB0 = 55;
inline constexpr int SAVEI_BEST_SUB1 = 56;
inline constexpr int SAVEI_BEST_SUB2 = 57;
inline constexpr int SAVEI_BEST_SUB3 = 58;
inline constexpr int SAVEI_HOUSOU_SYUURYOU_KAISUU = 59;   // broadcasts ended
inline constexpr int SAVEI_HOUSOU_KAISHI_KAISUU = 60;     // broadcasts started
inline constexpr int SAVEI_BEST_SHITYOURITSU = 61;        // best rating, in tenths of a per cent
inline constexpr int SAVEI_BEST_HEIKIN_SITYOURITSU = 62;  // best average rating
inline constexpr int SAVEI_CM_NUM = 63;                   // commercial slots
inline constexpr int SAVEI_LAST_STAFF_KIKAKU = 64;
inline constexpr int SAVEI_LAST_STAFF_SET = 65;
inline constexpr int SAVEI_LAST_STAFF_HENSYUU = 66;
inline constexpr int SAVEI_BANGUMI_SEISAKU_KAISUU = 67;  // programmes made
inline constexpr int SAVEI_FENRO_KAISUU = 68;            // TV expos held
inline constexpr int SAVEI_BEST_FENRO_NINNZUU = 69;      // best expo attendance
inline constexpr int SAVEI_LAST_LEVELUP_CHARAID = 70;
inline constexpr int SAVEI_SHITYOURITSU_JYOUGEN_TASSITA = 71;  // the area's rating ceiling was hit
inline constexpr int SAVEI_KYOUIKU_LEVEL = 72;                 // training investment level
inline constexpr int SAVEI_CURSOR_X = 73;
inline constexpr int SAVEI_CURSOR_Y = 74;
inline constexpr int SAVEI_RECRUIT_NUM = 75;  // recruitments held
inline constexpr int SAVEI_LAST_FENRO_NINNZUU = 76;
inline constexpr int SAVEI_DENDOUIRI_KAISUU = 77;  // hall-of-fame entries
inline constexpr int SAVEI_KIRIKAE_MODE = 78;      // which columns the lists show
inline constexpr int SAVEI_CHALLENGE_BANGUMI_NO = 79;
inline constexpr int SAVEI_CHALLENGE_RESERVE = 80;
inline constexpr int SAVEI_SETSUBITOUSHI_DETEKARA_BANGUMI_NUM = 81;  // programmes since investments opened
inline constexpr int SAVEI_SKIP = 82;
inline constexpr int SAVEI_BEST_STUDIO_KANRAN_NUM = 83;  // best studio audience
inline constexpr int SAVEI_LAST_VTR = 84;
inline constexpr int SAVEI_FAN_ZOUKA_BANGUMI_NO = 85;
inline constexpr int SAVEI_LAST_YEAR_GOODS = 86;
inline constexpr int SAVEI_ARUBAITO_NUM = 87;  // part-timers
inline constexpr int SAVEI_ARUBAITO_GOODS_YUUDOU_NUM = 88;
inline constexpr int SAVEI_SHOW_TYUUMOKU_TALENT = 89;
inline constexpr int SAVEI_OMAKASE_ON = 90;    // the staff place the studio art
inline constexpr int SAVEI_SENDEN_LEVEL = 91;  // publicity investment level
inline constexpr int SAVEI_TALENT_BOSYUU_KIRIKAE = 92;
inline constexpr int SAVEI_CHANGE_WEEK_FRAME = 93;  // frames since the time slot changed
inline constexpr int SAVEI_SKIP_TALENT_BOSYUU = 94;
inline constexpr int SAVEI_LAST_TALENT_BOSYUU_ZIMUSYO = 95;
inline constexpr int SAVEI_KENKYUU_POINT_BONUS_NUM = 96;
inline constexpr int SAVEI_LAST_SENDEN_KOUKOKU = 97;
inline constexpr int SAVEI_BEST_TREND_RANK = 98;
inline constexpr int SAVEI_LAST_FANLETTER_NUMBER = 99;
inline constexpr int SAVEI_BEST_REVIEW_TENSUU = 100;
inline constexpr int SAVEI_ROKEHAN_NUM = 101;
inline constexpr int SAVEI_SHIBARAKU_BANGUMI_NASHI = 102;  // how long the studio may idle before a reminder
inline constexpr int SAVEI_SHIBARAKU_BANGUMI_NASHI_COUNT = 103;
inline constexpr int SAVEI_LAST_YOUBOU_DATE = 104;  // when a viewer request was last answered
inline constexpr int SAVEI_TROPHY_BIKKURI_MARK_UNVISIBLE = 105;
inline constexpr int SAVEI_SKIP_ITEM_HENGE = 106;
inline constexpr int SAVEI_SKIP_ZISSEKI = 107;
inline constexpr int SAVEI_END = 108;

// Bits of SAVEI_FLAG. The others are free for event scripts.
inline constexpr int FLAG_EXPL_BUILD = 256;
inline constexpr int FLAG_EXPL_BUILD_ROAD = 512;
inline constexpr int FLAG_EXPL_CUSTOMER_FOLLOW = 1024;
inline constexpr int FLAG_EXPL_GUIDEBOOK = 2048;

// Money is counted in units of 10,000 yen.
inline constexpr int SAVEL_MONEY = 0;
inline constexpr int SAVEL_SEED = 1;
inline constexpr int SAVEL_PRIZE = 2;
inline constexpr int SAVEL_YEAR_PROFIT = 3;
inline constexpr int SAVEL_YEAR_SALES = 4;
inline constexpr int SAVEL_TOTAL_SALES = 5;
inline constexpr int SAVEL_GOODS_YEAR_URIAGE = 6;
inline constexpr int SAVEL_GOODS_YEAR_SALES = 7;
inline constexpr int SAVEL_BEST_URIAGE = 8;            // best revenue
inline constexpr int SAVEL_BANGUMI_POFIT_DECIMAL = 9;  // yen of profit too few to be booked yet
inline constexpr int SAVEL_BANGUMI_BEST_SALES = 10;
inline constexpr int SAVEL_BEST_SHITYOUSYASUU = 11;  // most viewers
inline constexpr int SAVEL_END = 6;                  // not the length of the array: see SAVEL_SLOTS
inline constexpr int SAVEL_SLOTS = 12;

inline constexpr int SAVES_NAME = 0;       // the station
inline constexpr int SAVES_BEST_NAME = 1;  // the programme that sold best
inline constexpr int SAVES_END = 2;
inline constexpr int SAVES_SLOTS = 3;  // the last one is spare

// Byte sections. They hold data only around a save or a load; in between, the live objects are the state.
inline constexpr int SAVEB_DELAY_EVENTS = 0;
inline constexpr int SAVEB_HUMANS = 1;  // always empty
inline constexpr int SAVEB_CHARAS = 2;
inline constexpr int SAVEB_POPUP_BUFFER = 3;
inline constexpr int SAVEB_ITEMS = 4;
inline constexpr int SAVEB_AREAS = 5;
inline constexpr int SAVEB_RECORD = 6;
inline constexpr int SAVEB_CHIP_MODELS = 7;
inline constexpr int SAVEB_MAP = 8;
inline constexpr int SAVEB_BANGUMIS = 9;
inline constexpr int SAVEB_GENRU = 10;
inline constexpr int SAVEB_THEME = 11;
inline constexpr int SAVEB_ARTICLES = 12;
inline constexpr int SAVEB_TRAININGS = 13;
inline constexpr int SAVEB_MAP_S = 14;
inline constexpr int SAVEB_AWARD = 15;
inline constexpr int SAVEB_RACKS = 16;     // always empty
inline constexpr int SAVEB_CONCEPTS = 17;  // always empty
inline constexpr int SAVEB_PUBLICITY = 18;
inline constexpr int SAVEB_JOBS = 19;
inline constexpr int SAVEB_RECRUITS = 20;
inline constexpr int SAVEB_OBJECTS = 21;
inline constexpr int SAVEB_FUKIDASHI = 22;
inline constexpr int SAVEB_STRTBLE = 23;
inline constexpr int SAVEB_SCOMMAND = 24;
inline constexpr int SAVEB_DELAY_EVENTS_STUDIO = 25;
inline constexpr int SAVEB_SKILL = 26;
inline constexpr int SAVEB_SETDATA = 27;
inline constexpr int SAVEB_LAST_TALENT = 28;
inline constexpr int SAVEB_ZIMUSYO_DATA = 29;
inline constexpr int SAVEB_YOUBOU_DATA = 30;
inline constexpr int SAVEB_RANKUP_DATA = 31;
inline constexpr int SAVEB_ROKEHAN_DATA = 32;
inline constexpr int SAVEB_YUUDOU_DATA = 33;
inline constexpr int SAVEB_ZISSEKI_DATA = 34;
inline constexpr int SAVEB_EFFECT = 35;
inline constexpr int SAVEB_EFFECT_ON_SCR = 36;
inline constexpr int SAVEB_HISTORY = 37;
inline constexpr int SAVEB_HIKITSUGI_DATA = 38;
inline constexpr int SAVEB_BOOM_THEME = 39;
inline constexpr int SAVEB_BANGUMI_HYOU = 40;
inline constexpr int SAVEB_END = 41;

}  // namespace quendrast
