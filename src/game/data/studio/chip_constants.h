#pragma once

namespace quendrast {

// The flag bits, types and fixed ids of map object models. Use them as ChipModel::FLAG_*, TYPE_* and ID_*.
struct ChipConstants {
    static constexpr int FLAG_LOWEST = 1 << 1;
    static constexpr int FLAG_GROUND = 1 << 2;    // a ground layer, which others stand on
    static constexpr int FLAG_HINADAN = 1 << 3;   // tiered: nothing may be built on it
    static constexpr int FLAG_BUILDING = 1 << 4;  // placed as a Building
    static constexpr int FLAG_BELONG = 1 << 5;
    static constexpr int FLAG_HIDDEN = 1 << 6;
    static constexpr int FLAG_MOBILE_CHAIR = 1 << 7;
    static constexpr int FLAG_DESK = 1 << 8;
    static constexpr int FLAG_CHAIR = 1 << 9;
    static constexpr int FLAG_DOOR = 1 << 10;
    static constexpr int FLAG_STUDIO = 1 << 11;  // has use positions
    static constexpr int FLAG_EDIT = 1 << 12;
    static constexpr int FLAG_HOME = 1 << 13;
    static constexpr int FLAG_VISIT = 1 << 14;
    static constexpr int FLAG_CLIP = 1 << 15;  // its users are cut to its clip layers
    static constexpr int FLAG_TEKKYO_A = 1 << 16;
    static constexpr int FLAG_TYAKUSEKI = 1 << 17;  // a seat of the cast
    static constexpr int FLAG_SOEZI_DE_NARABU = 1 << 18;
    static constexpr int FLAG_KAITEN_SEIGEN_NASHI = 1 << 19;
    static constexpr int FLAG_COUNT_NO = 1 << 21;
    static constexpr int FLAG_TEMAE_NG = 1 << 22;        // nothing may stand in front of it
    static constexpr int FLAG_UE_NG = 1 << 23;           // nothing may stand on it
    static constexpr int FLAG_DRAW_SET_TEMAE = 1 << 24;  // a set picture draws its users in front of it
    static constexpr int FLAG_STATIC_RENDER = 1 << 25;
    static constexpr int FLAG_BLEND = 1 << 26;

    static constexpr int TYPE_WAY = 0;  // path
    static constexpr int TYPE_ENTER = 2;
    static constexpr int TYPE_CHIEF_DESK = 3;
    static constexpr int TYPE_CHIEF_CHAIR = 4;
    static constexpr int TYPE_ASSIST_DESK = 5;
    static constexpr int TYPE_ASSIST_CHAIR = 6;
    static constexpr int TYPE_STAFF_DESK = 7;
    static constexpr int TYPE_STAFF_CHAIR = 8;
    static constexpr int TYPE_ENTRANCE = 9;
    static constexpr int TYPE_DOOR = 10;
    static constexpr int TYPE_MEETING_CHAIR = 11;
    static constexpr int TYPE_MEETING_DESK = 12;
    static constexpr int TYPE_S_STAFF_TACHIICHI = 13;  // studio staff's standing spot
    static constexpr int TYPE_S_WALL = 14;
    static constexpr int TYPE_S_MAT = 15;
    static constexpr int TYPE_S_CHAIR = 16;
    static constexpr int TYPE_S_YUKA = 18;                // studio floor
    static constexpr int TYPE_S_SYUTUGENICHI = 19;        // appearance spot
    static constexpr int TYPE_S_TALENT_TACHIICHI = 20;    // talent's standing spot
    static constexpr int TYPE_S_TALENT_TAIKI = 22;        // talent's waiting spot
    static constexpr int TYPE_S_QUIZ_TSUKUE = 23;         // quiz desk
    static constexpr int TYPE_S_HINADAN = 29;             // tiered stand
    static constexpr int TYPE_S_KANRANSEKI = 30;          // audience seating
    static constexpr int TYPE_TSUUKOUNINN_IRIGUCHI = 31;  // passers-by entrance
    static constexpr int TYPE_TSUUKOUNINN_DEGUCHI = 32;   // passers-by exit
    static constexpr int TYPE_TROPHY = 33;

    static constexpr int ID_S_SYATYOU = 73;
    static constexpr int ID_S_HISYO = 74;
    static constexpr int ID_S_STAFF = 75;
    static constexpr int ID_S_TALENT = 76;
    static constexpr int ID_S_TALENT_TAIKI = 86;
    static constexpr int ID_S_T4_ISU = 121;
    static constexpr int ID_S_TALENT_SYUTUGEN = 133;
    static constexpr int ID_S_KANRANSEKI_4MASU = 150;
    static constexpr int ID_S_KYOUSHITSU_TSUKUE = 151;
    static constexpr int ID_S_Q1_C0 = 158;
    static constexpr int ID_S_Q1_C1 = 160;
    static constexpr int ID_S_KANRANSEKI_4MASU_Q1E = 163;
    static constexpr int ID_S_KANRANSEKI_4MASU_M1 = 164;
    static constexpr int ID_S_MONITEOR = 167;
    static constexpr int ID_S_Q1A_DESK = 181;
    static constexpr int ID_S_Q1B_C1 = 185;
    static constexpr int ID_S_Q1B_C2 = 187;
    static constexpr int ID_S_Q1B_C3 = 189;
    static constexpr int ID_S_QUIZ_MARU_BATSU_TSUKUE = 201;
    static constexpr int ID_S_Q1E_STAGE = 311;
    static constexpr int ID_S_Q1E_HAYAOSHI_BUTTON = 313;
    static constexpr int ID_S_M1_SYOUMEI = 321;
    static constexpr int ID_S_STAND_MIKE = 326;
    static constexpr int ID_S_M4_SPEAKER = 336;
    static constexpr int ID_S_FLIP_DAI = 341;
    static constexpr int ID_S_MONITEOR_DAI = 343;
    static constexpr int ID_S_IKE = 403;
    static constexpr int ID_S_C1_MIKE = 452;
    static constexpr int ID_S_D1_ISU1 = 465;
    static constexpr int ID_S_RESORT_ISU = 503;
    static constexpr int ID_S_KOUSYA = 509;
    static constexpr int ID_FLOOR0_PANEL = 541;
    static constexpr int ID_S_ONSEN = 567;
    static constexpr int ID_S_SUMOU_DOHYOU = 570;
    static constexpr int ID_S_KOUTEI_YUKA = 572;
    static constexpr int ID_TROPY_P2 = 592;
    static constexpr int ID_TROPY_P3 = 593;
    static constexpr int ID_TROPY_P1 = 594;
    static constexpr int ID_TROPY_SEMIGP = 595;
    static constexpr int ID_TROPY_NG = 596;
    static constexpr int ID_TROPY_GP = 597;
    static constexpr int ID_S_D1_GAKUBUCHI = 598;
    static constexpr int ID_TROPHY_DAIZA = 599;
    static constexpr int ID_SYOUGAIBUTSU = 606;
    static constexpr int ID_S_T4_ISU2 = 610;
    static constexpr int ID_FENRO_POUL = 619;
    static constexpr int ID_FENRO_KEIBIIN = 622;
};

}  // namespace quendrast
