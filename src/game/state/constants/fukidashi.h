// The speech balloons of the people on the maps.
#pragma once

#include "game/base.h"

namespace quendrast {

// An id is the position of a balloon in both FUKIDASHITEXT and FUKIDASHIPARAM. The texts are
// matched by order alone, so a new id belongs at the end, just before FUKIDASHI_END, with its text
// last in the list. Put in the middle, it would shift the texts of the ids after it.
inline constexpr int FUKIDASHI_YATTA = 0;
// One of the few balloons with a style of its own: motion 1, a brief bob.
inline constexpr int FUKIDASHI_KANRYOU = 1;
inline constexpr int FUKIDASHI_YOROSIKU = 2;
inline constexpr int FUKIDASHI_ITTEKIMASU = 3;
// Drawn out, おりゃー！, while FUKIDASHI_ORYA (65) is the short おりゃ！.
inline constexpr int FUKIDASHI_ORYAA = 4;
inline constexpr int FUKIDASHI_ACHAA = 5;
inline constexpr int FUKIDASHI_YOKUDEKITA = 6;
inline constexpr int FUKIDASHI_SYONBORI = 7;
inline constexpr int FUKIDASHI_NENE = 8;
inline constexpr int FUKIDASHI_HUUN = 9;
inline constexpr int FUKIDASHI_NARUHODO = 10;
inline constexpr int FUKIDASHI_NANTO = 11;
// Has the same text as FUKIDASHI_DOKIDOKI (31) but is drawn without a tail. The two can be told
// apart by id, not by text.
inline constexpr int FUKIDASHI_NT_DOKIDOKI = 12;
inline constexpr int FUKIDASHI_DOUZO = 13;
inline constexpr int FUKIDASHI_GANBARUZO = 14;
inline constexpr int FUKIDASHI_ATOSUKOSI = 15;
inline constexpr int FUKIDASHI_TSUKARETA = 16;
inline constexpr int FUKIDASHI_BYEBYE = 17;
inline constexpr int FUKIDASHI_OHAYOU = 18;
inline constexpr int FUKIDASHI_KONNICHIWA = 19;
inline constexpr int FUKIDASHI_NANDESYOU = 20;
inline constexpr int FUKIDASHI_IKUZO = 21;
inline constexpr int FUKIDASHI_KATAINA = 22;
inline constexpr int FUKIDASHI_MITERO = 23;
inline constexpr int FUKIDASHI_DEBANKA = 24;
inline constexpr int FUKIDASHI_TODOME = 25;
// Close to FUKIDASHI_MAZHA (92), whose text ends in an ellipsis.
inline constexpr int FUKIDASHI_MAZUHA = 26;
inline constexpr int FUKIDASHI_GOAL = 27;
inline constexpr int FUKIDASHI_SUTEKI = 28;
inline constexpr int FUKIDASHI_UUNN = 29;
// Motion 4, so this balloon bobs for as long as it is shown, unlike FUKIDASHI_KANRYOU.
inline constexpr int FUKIDASHI_KANSEI = 30;
inline constexpr int FUKIDASHI_DOKIDOKI = 31;
inline constexpr int FUKIDASHI_WAA_SUGOI = 32;
inline constexpr int FUKIDASHI_TSUMARANAI = 33;
inline constexpr int FUKIDASHI_SUGOINA = 34;
inline constexpr int FUKIDASHI_MAA_SUTEKI = 35;
inline constexpr int FUKIDASHI_UUM = 36;
inline constexpr int FUKIDASHI_KAEROU = 37;
inline constexpr int FUKIDASHI_OMOSHIROI = 38;
inline constexpr int FUKIDASHI_SOUDA = 39;
inline constexpr int FUKIDASHI_OMEDETOU = 40;
inline constexpr int FUKIDASHI_AHAHA = 41;
// FUKIDASHI_FUFUFU (125) has the same laugh followed by an ellipsis.
inline constexpr int FUKIDASHI_HUHUHU = 42;
inline constexpr int FUKIDASHI_WAA = 43;
inline constexpr int FUKIDASHI_KYAA = 44;
inline constexpr int FUKIDASHI_WAKUWAKU = 45;
inline constexpr int FUKIDASHI_MOGUMOGU = 46;
inline constexpr int FUKIDASHI_GOKUGOKU = 47;
inline constexpr int FUKIDASHI_TOKORODE = 48;
inline constexpr int FUKIDASHI_DESUYONE = 49;
inline constexpr int FUKIDASHI_KOREDA = 50;
inline constexpr int FUKIDASHI_TANOSHII = 51;
inline constexpr int FUKIDASHI_RARARA = 52;
inline constexpr int FUKIDASHI_RUNRUN = 53;
// Three notes and no words.
inline constexpr int FUKIDASHI_ONPU = 54;
inline constexpr int FUKIDASHI_SUGOI = 55;
inline constexpr int FUKIDASHI_SEIKOU = 56;
inline constexpr int FUKIDASHI_DAISEIKOU = 57;
inline constexpr int FUKIDASHI_KANRAN_TANOSHIMI = 58;
inline constexpr int FUKIDASHI_SENDEN_MITAYO = 59;
inline constexpr int FUKIDASHI_WAAI = 60;
// The text is only 新記録; the last part of the name does not appear in it.
inline constexpr int FUKIDASHI_SHINKIROKU_AURA = 61;
inline constexpr int FUKIDASHI_YARUKI_MANTAN = 62;
inline constexpr int FUKIDASHI_EI = 63;
inline constexpr int FUKIDASHI_SORE = 64;
inline constexpr int FUKIDASHI_ORYA = 65;
inline constexpr int FUKIDASHI_TORYA = 66;
inline constexpr int FUKIDASHI_JUST_MEET = 67;
inline constexpr int FUKIDASHI_TUDUITENO = 68;
inline constexpr int FUKIDASHI_EMOI = 69;
inline constexpr int FUKIDASHI_PIEN = 70;
inline constexpr int FUKIDASHI_KITAKORE = 71;
inline constexpr int FUKIDASHI_KYOUHA = 72;
inline constexpr int FUKIDASHI_RYOURIHAAIJYOU = 73;
inline constexpr int FUKIDASHI_KAKUSHIAZIHA = 74;
inline constexpr int FUKIDASHI_KIYOKIIPYOUWO = 75;
inline constexpr int FUKIDASHI_KIOKUNI = 76;
inline constexpr int FUKIDASHI_SEYANE = 77;
inline constexpr int FUKIDASHI_NANNDEYANENN = 78;
inline constexpr int FUKIDASHI_MINNNA = 79;
inline constexpr int FUKIDASHI_IKUYO = 80;
inline constexpr int FUKIDASHI_ESSAHOSSA = 81;
inline constexpr int FUKIDASHI_PIKOPIKO = 82;
inline constexpr int FUKIDASHI_DEARUKARASHITE = 83;
inline constexpr int FUKIDASHI_YAHHO = 84;
inline constexpr int FUKIDASHI_SOKONIYAMAGA = 85;
inline constexpr int FUKIDASHI_OKIWOTUEKTE = 86;
inline constexpr int FUKIDASHI_IEI = 87;
inline constexpr int FUKIDASHI_OHOHO = 88;
inline constexpr int FUKIDASHI_HANNNINNHA = 89;
inline constexpr int FUKIDASHI_ARINSU = 90;
inline constexpr int FUKIDASHI_OOKINI = 91;
inline constexpr int FUKIDASHI_MAZHA = 92;
inline constexpr int FUKIDASHI_OSSU = 93;
inline constexpr int FUKIDASHI_OSSUOSSU = 94;
inline constexpr int FUKIDASHI_GOZARU = 95;
inline constexpr int FUKIDASHI_NINNNINN = 96;
inline constexpr int FUKIDASHI_APPARE = 97;
inline constexpr int FUKIDASHI_IKANIMO = 98;
inline constexpr int FUKIDASHI_KATTO = 99;
inline constexpr int FUKIDASHI_GOTTYANNDESU = 100;
inline constexpr int FUKIDASHI_DOSUKOI = 101;
inline constexpr int FUKIDASHI_PYON = 102;
inline constexpr int FUKIDASHI_MERAMERA = 103;
inline constexpr int FUKIDASHI_GIRAGIRA = 104;
inline constexpr int FUKIDASHI_TIKYUUHA = 105;
inline constexpr int FUKIDASHI_WAREWAREHA = 106;
// Written in half-width katakana with a long vowel and a note. FUKIDASHI_IINE2 (116) is the
// hiragana いいね♪, and SNS_FUKIDASHI uses this one.
inline constexpr int FUKIDASHI_IINE = 107;
inline constexpr int FUKIDASHI_MEMOMEMO = 108;
inline constexpr int FUKIDASHI_EIYO = 109;
inline constexpr int FUKIDASHI_SAGUI = 110;
inline constexpr int FUKIDASHI_KYUKKYU = 111;
inline constexpr int FUKIDASHI_CHIRUI = 112;
inline constexpr int FUKIDASHI_NAISU = 113;
inline constexpr int FUKIDASHI_ODAIJINI = 114;
inline constexpr int FUKIDASHI_FAITO = 115;
inline constexpr int FUKIDASHI_IINE2 = 116;
inline constexpr int FUKIDASHI_KYUNDESU = 117;
inline constexpr int FUKIDASHI_CHANCHAN = 118;
inline constexpr int FUKIDASHI_KYOUMIBUKAI = 119;
inline constexpr int FUKIDASHI_PYONPYON = 120;
inline constexpr int FUKIDASHI_KOUSINCHU = 121;
inline constexpr int FUKIDASHI_ARAMA = 122;
inline constexpr int FUKIDASHI_YAPPI = 123;
inline constexpr int FUKIDASHI_IINDAYO = 124;
inline constexpr int FUKIDASHI_FUFUFU = 125;
inline constexpr int FUKIDASHI_IIDESUNE = 126;
inline constexpr int FUKIDASHI_UFUFU = 127;
inline constexpr int FUKIDASHI_SUTEKINE = 128;
inline constexpr int FUKIDASHI_GOKIGENYOU = 129;
inline constexpr int FUKIDASHI_MAKENAIZO = 130;
inline constexpr int FUKIDASHI_WANTU = 131;
inline constexpr int FUKIDASHI_TEREREN = 132;
inline constexpr int FUKIDASHI_HAKUSYU = 133;
inline constexpr int FUKIDASHI_OOWAZAYARIMASU = 134;
inline constexpr int FUKIDASHI_YOHO = 135;
inline constexpr int FUKIDASHI_OTAKARADA = 136;
// The noun 楽しみ, not the 楽しい♪ of FUKIDASHI_TANOSHII (51). This is the one that viewers may post.
inline constexpr int FUKIDASHI_TANOSHIMI = 137;
// The number of balloons and the length of both tables, not a balloon. It must stay one above the
// last id, so it goes up with each addition. SNS_FUKIDASHI has its own length and does not grow
// with it.
inline constexpr int FUKIDASHI_END = 138;

// Columns of FUKIDASHIPARAM.
inline constexpr int FUKIDASHIPARAM_TYPE = 0;  // motion: 0 still, 1 bobs briefly, 2 rises, 3 sinks, 4 bobs for ever
// A column apart from the motion, so a mark can be joined with a balloon that bobs or stands
// still.
inline constexpr int FUKIDASHIPARAM_WARN = 1;  // 1 with a warning mark
// MakeBalloonStyles first sets this to 1 for all balloons and then clears it for
// FUKIDASHI_NT_DOKIDOKI. The other columns start at 0, so a new id is still, unmarked and tailed
// until a line there says otherwise.
inline constexpr int FUKIDASHIPARAM_TAIL = 2;  // 1 with a tail
// The number of columns in a row. A new column takes this number and moves it up by one; its value
// is then 0 for all balloons until MakeBalloonStyles sets it.
inline constexpr int FUKIDASHIPARAM_END = 3;

// The untranslated text and the style of each balloon.
extern const FixedArray<String, FUKIDASHI_END> FUKIDASHITEXT;
// Read as FUKIDASHIPARAM[balloon][column]. The row of FUKIDASHI_KANSEI is 4, 0, 1: it bobs for
// ever, without a mark and with a tail. The row of FUKIDASHI_YATTA is the plain 0, 0, 1.
extern const FixedArray<FixedArray<int, FUKIDASHIPARAM_END>, FUKIDASHI_END> FUKIDASHIPARAM;

// What viewers may post on the social network.
inline constexpr FixedArray<int, 13> SNS_FUKIDASHI = {
    FUKIDASHI_DOKIDOKI,  FUKIDASHI_WAKUWAKU, FUKIDASHI_KYAA,     FUKIDASHI_IINE,     FUKIDASHI_ONPU,
    FUKIDASHI_TANOSHIMI, FUKIDASHI_IIDESUNE, FUKIDASHI_SUTEKINE, FUKIDASHI_KITAKORE, FUKIDASHI_KOREDA,
    FUKIDASHI_APPARE,    FUKIDASHI_EMOI,     FUKIDASHI_SUGOI};

}  // namespace quendrast
