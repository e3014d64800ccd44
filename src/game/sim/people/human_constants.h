#pragma once

#include <limits>

#include "game/base.h"

namespace quendrast {

// The constants of a person on a map; use them as `Human::NAME`.
struct HumanConstants {
    static constexpr int TYPE_S_TALENT = 0;
    static constexpr int TYPE_S_STAFF = 1;  // studio crew
    static constexpr int TYPE_S_OTHER = 2;
    static constexpr int TYPE_S_CUSTOMER = 3;  // audience
    static constexpr int TYPE_S_NARRATION = 4;
    static constexpr int TYPE_STAFF = 5;        // office staff
    static constexpr int TYPE_SPECIAL = 6;      // the secretary and the president
    static constexpr int TYPE_TSUUKOUNINN = 7;  // passer-by
    static constexpr int TYPE_VTR = 8;          // shown on the VTR monitor
    static constexpr int TYPE_END = 9;

    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_HIDE = 1;
    static constexpr int STATE_REMOVED = 2;
    static constexpr int STATE_SIT = 3;
    static constexpr int STATE_SLEEP = 4;
    static constexpr int STATE_GOODS = 5;
    static constexpr int STATE_S_WAIT = 100;                 // at its place in the studio
    static constexpr int STATE_S_YOROKOBU = 101;             // joy
    static constexpr int STATE_S_KANASHIMU = 102;            // sorrow
    static constexpr int STATE_S_MARU = 103;                 // a right answer
    static constexpr int STATE_S_BATSU = 104;                // a wrong answer
    static constexpr int STATE_S_HAYAOSHI = 105;             // on the buzzer
    static constexpr int STATE_S_KANKYAKU_TEMAE_WAIT = 106;  // audience in the front row

    static constexpr int DIR_UP = 0;
    static constexpr int DIR_RIGHT = 1;
    static constexpr int DIR_DOWN = 2;
    static constexpr int DIR_LEFT = 3;

    static constexpr int FLAG_EXIT = 1;
    static constexpr int FLAG_TRACE = 2;
    static constexpr int FLAG_S_STAFF_ADD_PARAM = 4;  // a crew member owes a work turn
    static constexpr int FLAG_S_FEEDIN = 8;
    static constexpr int FLAG_S_CAMERA0 = 32;
    static constexpr int FLAG_S_KANPE0 = 64;
    static constexpr int FLAG_S_ROKUON0 = 128;
    static constexpr int FLAG_S_SYOUMEI0 = 256;
    static constexpr int FLAG_S_CAMERA1 = 512;
    static constexpr int FLAG_S_FEEDIN2 = 1024;
    static constexpr int FLAG_S_FEEDOUT2 = 2048;
    static constexpr int FLAG_S_CHECK_TOKUI = 4096;  // the talent's speciality has been revealed
    static constexpr int FLAG_S_PC0 = 8192;
    static constexpr int FLAG_S_MEIKU0 = 16384;
    static constexpr int FLAG_S_MEGAHON1 = 32768;
    static constexpr int FLAG_RESERVE_SHINKIROKU_AURA = 65536;  // has a new record to announce
    static constexpr int FLAG_FLIP0 = 131072;                   // the pictures of the flip board
    static constexpr int FLAG_FLIP1 = 262144;
    static constexpr int FLAG_FLIP2 = 524288;
    static constexpr int FLAG_FLIP3 = 1048576;
    static constexpr int FLAG_SKILL_AURA = 2097152;  // the next idle time varies

    // Indexes into paramUp_.
    static constexpr int PARAMUP_TYPE = 0;
    static constexpr int PARAMUP_X = 1;
    static constexpr int PARAMUP_Y = 2;
    static constexpr int PARAMUP_FRAME = 3;
    static constexpr int PARAMUP_VALUE = 4;
    static constexpr int PARAMUP_FIRE = 5;
    static constexpr int PARAMUP_END = 6;

    static constexpr int RESTID_WAIT = 0;
    static constexpr int RESTID_YAWN = 1;
    static constexpr int RESTID_LEFT = 2;
    static constexpr int RESTID_RIGHT = 3;
    static constexpr int RESTID_LR = 4;
    static constexpr int RESTID_EXTEND = 5;
    static constexpr int RESTID_END = 6;
    // The slot of lastRestFrames_ that paces each rest, and the ticks that a slot needs between rests.
    static constexpr FixedArray<int, RESTID_END> RESTPATTERN{{-1, 0, 1, 1, 1, 2}};
    static constexpr FixedArray<int, 3> RESTPATTERN_WAIT{{40, 100, 200}};

    static constexpr float BASE_SPEED = 2.23f;  // map pixels a tick
    static constexpr float DEFAULT_SPEED = BASE_SPEED;
    static constexpr int FUKIDASHI_INTERVAL = 200;  // ticks between idle balloons in the studio
    static constexpr int FUKIDASHI_HEIGHT = 4;
    static constexpr int FEEDIN_FRAME = 7;
    static constexpr int FEEDIN_FRAME2 = 16;
    static constexpr int NEVER = std::numeric_limits<int>::max();  // a countdown that is switched off

    // ---- Command opcodes ----
    // The comments list the elements that follow the opcode. Commands are saved as they are, so this is file format.

    static constexpr int SCR_MOVE = 0;        // x, y, speed (0 own, negative at once) [, 1: speed is in hundredths]
    static constexpr int SCR_MOVE_STEP = 1;   // x, y, speed, first leg (1 along xi, 0 along yi, -1 by facing)
    static constexpr int SCR_MOVE_ROUTE = 2;  // x, y, speed, offset along the last leg
    static constexpr int SCR_ROTATE = 3;      // facing, 0
    static constexpr int SCR_STATE = 4;       // state, restart the animation
    static constexpr int SCR_REMOVE = 5;
    static constexpr int SCR_WAIT = 6;           // ticks left, hold the animation
    static constexpr int SCR_FUKIDASHI = 7;      // balloon, ticks, delay
    static constexpr int SCR_CHARA_STATE = 8;    // state of the character record
    static constexpr int SCR_EVENT = 9;          // event
    static constexpr int SCR_FLAG = 10;          // flags
    static constexpr int SCR_FLAG_ON = 11;       // flags
    static constexpr int SCR_FLAG_OFF = 12;      // flags
    static constexpr int SCR_BANGUMI_MAKE = 13;  // step, ticks, mode, fire step, fire parameter, fire power, fire total
    static constexpr int SCR_BANGUMI_PROOF = 14;  // step, ticks

    static constexpr int SCR_SIT_ON = 100;              // step
    static constexpr int SCR_SIT_OFF = 101;             // step
    static constexpr int SCR_REST = 104;                // step, rest (-1 to choose one)
    static constexpr int SCR_OPEN_DOOR = 105;           // xi, yi, step, ticks
    static constexpr int SCR_CALLING = 107;             // step, ticks
    static constexpr int SCR_PC = 108;                  // step, ticks
    static constexpr int SCR_CHALLENGE = 109;           // step
    static constexpr int SCR_COMMUNICATION = 110;       // step, colleague, ticks since the answer, xi, yi of the seat
    static constexpr int SCR_COMMUNICATION_RECV = 111;  // step, speaker, seated frame
    static constexpr int SCR_HAPPY = 112;               // step, motions
    static constexpr int SCR_EMPLOY = 113;              // step
    static constexpr int SCR_MORVOTALK = 114;           // step

    // Studio motions: step, ticks, head direction (-1 for none).
    static constexpr int SCR_S_HEAD_DIR = 200;
    static constexpr int SCR_S_WARAU = 201;  // laugh
    static constexpr int SCR_S_TALK = 202;
    static constexpr int SCR_S_ODOROKU = 203;  // be surprised
    static constexpr int SCR_S_FLIP = 204;
    static constexpr int SCR_S_PARAMUP = 205;  // instead: parameter, amount
    static constexpr int SCR_S_EAT = 206;
    static constexpr int SCR_S_DRINK = 207;
    static constexpr int SCR_S_PLAY_SE = 208;  // instead: 0, sound
    static constexpr int SCR_S_BOXING_PUNCH = 209;
    static constexpr int SCR_S_BOXING_GUARD = 210;
};

}  // namespace quendrast
