// The vocabulary that the screens and the drawing kit share.
#pragma once

#include "game/base.h"

namespace quendrast {

// ---- Forms ----

inline constexpr int FORMID_BOOT = 0;
inline constexpr int FORMID_TITLE = 1;
inline constexpr int FORMID_GAME = 2;
inline constexpr int FORMID_RANK = 3;
inline constexpr int FORMID_SUB = 4;
inline constexpr int FORMID_DEBUG = 5;
inline constexpr int FORMID_PRINT = 6;

// Sizes of the sub-windows of these types.
inline constexpr int WINDOW18_WIDTH = 230;
inline constexpr int WINDOW18_HEIGHT = 206;
inline constexpr int WINDOW34_WIDTH = 198;
inline constexpr int WINDOW34_HEIGHT = 148;
inline constexpr int WINDOW75_WIDTH = 218;
inline constexpr int WINDOW75_HEIGHT = 186;
inline constexpr int WINDOW77_WIDTH = 218;
inline constexpr int WINDOW77_HEIGHT = 162;

// ---- Soft keys ----

inline constexpr int SOFT_NONE = 0;
// The SOFT_ numbers are positions in softLabels_, which holds the text shown for each. A new one
// goes just before SOFT_END, with its text at the same place in the table.
inline constexpr int SOFT_KETTEI = 1;
inline constexpr int SOFT_SYURYOU = 2;
inline constexpr int SOFT_MODORU = 3;
inline constexpr int SOFT_HAI = 4;
inline constexpr int SOFT_IIE = 5;
inline constexpr int SOFT_KAKUNIN = 6;
inline constexpr int SOFT_SAVE = 7;
inline constexpr int SOFT_MENU = 8;
inline constexpr int SOFT_MY = 9;
inline constexpr int SOFT_HIGH_RANK = 10;
inline constexpr int SOFT_SITE = 11;
inline constexpr int SOFT_HOSOKU = 12;
inline constexpr int SOFT_KAIZYO = 13;
inline constexpr int SOFT_SYOUSAI = 14;
inline constexpr int SOFT_HAZUSU = 15;
inline constexpr int SOFT_KAIMEI = 16;
inline constexpr int SOFT_ROTATE = 17;
inline constexpr int SOFT_KIRIKAE = 18;
inline constexpr int SOFT_STOP = 19;
inline constexpr int SOFT_SORT = 20;
inline constexpr int SOFT_KANRYOU = 21;
inline constexpr int SOFT_ADJUST = 22;
inline constexpr int SOFT_ZISYA = 23;
inline constexpr int SOFT_THROUGH = 24;
// The text at this position is 現在, so look in the table and not at the name to learn what the
// player reads.
inline constexpr int SOFT_SUBSCR = 25;
inline constexpr int SOFT_NEXT = 26;
inline constexpr int SOFT_RESET = 27;
// On and off are two labels with neighbouring numbers, not one label with a state. The same holds
// for the next two pairs.
inline constexpr int SOFT_SKIP_ON = 28;
inline constexpr int SOFT_SKIP_OFF = 29;
inline constexpr int SOFT_KOUSOKU_ON = 30;
inline constexpr int SOFT_KOUSOKU_OFF = 31;
inline constexpr int SOFT_OMAKASE_ON = 32;
// This one does not read as a plain "off": its text is 自由設置.
inline constexpr int SOFT_OMAKASE_OFF = 33;
inline constexpr int SOFT_TALENT = 34;
inline constexpr int SOFT_BIJUTSU = 35;
inline constexpr int SOFT_ARUBAITO = 36;
inline constexpr int SOFT_SET_LIST = 37;
// The number of labels, not a label. The last valid one is 37, and this value sizes the table
// below.
inline constexpr int SOFT_END = 38;

// Ordered by SOFT_ number, eight to a row, so the third row starts at SOFT_KAIMEI (16). A text put
// in or taken out in the middle shifts the labels after it. IsPushSoftLabel compares texts and not
// numbers, so two soft keys with the same text could not be told apart.
inline const FixedArray<String, SOFT_END> softLabels_ = {
    u"",         u"決定",     u"終了",     u"戻る", u"はい",    u"いいえ",   u"確認",   u"セーブ",
    u"メニュー", u"自分",     u"上位",     u"ｻｲﾄ",  u"捕捉",    u"解除",     u"詳細",   u"外す",
    u"改名",     u"回転",     u"切替",     u"中止", u"ｿｰﾄ",     u"完了",     u"整列",   u"自社",
    u"ｽﾙｰ",      u"現在",     u"次へ",     u"ﾘｾｯﾄ", u"ｽｷｯﾌﾟON", u"ｽｷｯﾌﾟOFF", u"高速ON", u"高速OFF",
    u"おまかせ", u"自由設置", u"出演ﾀﾚﾝﾄ", u"美術", u"ｱﾙﾊﾞｲﾄ",  u"ｾｯﾄ一覧"};

// ---- Colours ----

// An opaque ARGB colour, for constants.
constexpr int Rgb(int red, int green, int blue) {
    // Each part must lie in 0 to 255: nothing is masked, so a larger one would spill into its
    // neighbour. Rgb(0, 128, 255) gives 0xFF0080FF. As the top bit is set, the result is a
    // negative int, so colours should not be compared by size.
    return static_cast<int>(0xFF000000U) | red << 16 | green << 8 | blue;
}

inline constexpr int COLOR_COMMAND_BG = Rgb(247, 141, 221);
inline constexpr int COLOR_COMMAND_TEXT = Rgb(0, 128, 255);
inline constexpr int COLOR_SELECT_BG = Rgb(125, 217, 237);
inline constexpr int COLOR_SELECT_TEXT = Rgb(0, 0, 0);
// A very dark grey, not the pure black of COLOR_SELECT_TEXT.
inline constexpr int COLOR_FONT_BLACK = Rgb(30, 30, 30);
inline constexpr int COLOR_FONT_LIGHTBLUE = Rgb(60, 100, 200);
inline constexpr int COLOR_FONT_GRAY = Rgb(128, 128, 128);
inline constexpr int COLOR_RULED_LINE = Rgb(181, 181, 172);

// The colour of each time slot.
inline constexpr FixedArray<int, 4> ZIKANTAI_COLOR = {Rgb(41, 211, 32), Rgb(236, 124, 30), Rgb(49, 96, 193),
                                                      Rgb(139, 61, 212)};

// ---- Objects on the maps ----

inline constexpr int GOBJTYPE_FUKIDASHI = 0;
// The types are consecutive numbers and are compared whole, unlike the GOBJPFLAG_ values below,
// which are bits.
inline constexpr int GOBJTYPE_HUMAN = 1;
inline constexpr int GOBJTYPE_CHARA = 2;
inline constexpr int GOBJTYPE_GAME = 3;
inline constexpr int GOBJTYPE_COM = 4;
inline constexpr int GOBJTYPE_FLOOR = 5;
inline constexpr int GOBJTYPE_MAPCHIP = 6;
inline constexpr int GOBJTYPE_RESCHIP = 7;
inline constexpr int GOBJTYPE_PARAMUP = 8;
inline constexpr int GOBJTYPE_PROOF = 9;

// Bits to be joined with |. For example, night with smiling eyes is 1 | 64 = 65. The value 8 has
// no name here.
inline constexpr int GOBJPFLAG_NIGHT = 1;
inline constexpr int GOBJPFLAG_NOTRANS = 2;
inline constexpr int GOBJPFLAG_USEAURA_HIDE = 4;
// The four eye shapes have a bit each and are not a packed number, so setting one does not clear
// another. The two mouth shapes work the same way.
inline constexpr int GOBJPFLAG_EYE_NORMAL = 16;
inline constexpr int GOBJPFLAG_EYE_NARROW = 32;
inline constexpr int GOBJPFLAG_EYE_SMILE = 64;
inline constexpr int GOBJPFLAG_EYE_SURPRISE = 128;
inline constexpr int GOBJPFLAG_MOUTH_CLOSE = 256;
inline constexpr int GOBJPFLAG_MOUTH_OPEN = 512;
inline constexpr int GOBJPFLAG_WARAU_KUBI_JYOUGE = 1024;
inline constexpr int GOBJPFLAG_STAFF_MINI_AURA_HIDE = 2048;
inline constexpr int GOBJPFLAG_FLIP0 = 2048;  // shares its bit with the flag above
// FLIP0 to FLIP3 are neighbouring bits: flag n is 2048 << n, so FLIP2 is 2048 << 2 = 8192.
inline constexpr int GOBJPFLAG_FLIP1 = 4096;
inline constexpr int GOBJPFLAG_FLIP2 = 8192;
inline constexpr int GOBJPFLAG_FLIP3 = 16384;

// ---- Effects ----

inline constexpr int EFF_SURPLUS = 0;
inline constexpr int EFF_POINT = 1;
inline constexpr int EFF_BUILD_BONUS_PARA = 2;
inline constexpr int EFF_BUILD_BONUS_TIME = 3;
inline constexpr int EFF_COM_ANIM = 4;
inline constexpr int EFF_GAME_ANIM = 5;
inline constexpr int EFF_BUILD = 6;
// The numbers jump from 6 to 9, so a table indexed by effect type needs 14 places, up to
// EFF_PROOF, although fewer types are named.
inline constexpr int EFF_TOKUI = 9;
inline constexpr int EFF_WADAI_UP = 10;
inline constexpr int EFF_COMBO = 11;
inline constexpr int EFF_BUILD_BONUS_PARA3 = 12;
inline constexpr int EFF_PROOF = 13;

// The elements that every effect begins with.
inline constexpr int EFFP_TYPE = 0;
// These are positions within one effect, not values. Elements that a type adds for itself can
// start at 5.
inline constexpr int EFFP_FRAME = 1;
inline constexpr int EFFP_WAIT = 2;
inline constexpr int EFFP_X = 3;
inline constexpr int EFFP_Y = 4;

// Effects that have a height above the ground, and their elements.
inline constexpr int EFF3D_BOMB = 0;
// A numbering of its own, apart from the EFF_ types: proof is 1 here but 13 there.
inline constexpr int EFF3D_PROOF = 1;
inline constexpr int EFF3DP_ID = 0;
// The layout differs from EFFP_ as well. X is element 1 here and 3 there, and the frame is 4 here
// and 1 there, so the two sets of positions must not be mixed.
inline constexpr int EFF3DP_X = 1;
inline constexpr int EFF3DP_Y = 2;
inline constexpr int EFF3DP_H = 3;
inline constexpr int EFF3DP_FRAME = 4;
inline constexpr int EFF3DP_ARG = 5;

// ---- Pop-up messages ----

inline constexpr int POPUP_ASSIST = 0;
inline constexpr int POPUP_MERCHANT = 1;
inline constexpr int POPUP_CHARA = 2;
inline constexpr int POPUP_PRIZE = 3;

inline constexpr int POPSPEED = 8;    // ticks to slide in or out
inline constexpr int POPLENGTH = 44;  // ticks on show

// ---- Odds and ends ----

inline constexpr int RECT_LEFT = 0;
// A rectangle is held as four edges and not as a corner with a size, so its width is the right
// element minus the left.
inline constexpr int RECT_TOP = 1;
inline constexpr int RECT_RIGHT = 2;
inline constexpr int RECT_BOTTOM = 3;
// The length of such an array, not an edge.
inline constexpr int RECT_END = 4;
inline constexpr int CURSOR_NORMAL = 0;
inline constexpr int CURSOR_NO = 1;
inline constexpr int NEWSTYPE0 = 0;
inline constexpr int NEWSTYPE1 = 1;
inline constexpr int QUALITY_LOW = 0;
inline constexpr int QUALITY_HIGH = 1;
inline constexpr int FILL_MARGIN_W = 4;
inline constexpr int FILL_MARGIN_H = 1;
inline constexpr int SIDE_FADEFRAME = 10;
inline constexpr int ZSCALE = 100;
inline constexpr int NIGHT_ALPHA = 96;
inline constexpr int ERASE_NEW_WAIT = 40;
inline constexpr int MONEY_MINIMUM_FIG = 1;

}  // namespace quendrast
