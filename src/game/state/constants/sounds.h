// The ids of the sound bank, AppData::resSound_.
#pragma once

#include "game/base.h"

namespace quendrast {

inline constexpr int RESSOUND_BGM_TITLE = 0;
inline constexpr int RESSOUND_BGM_AWARD = 1;
inline constexpr int RESSOUND_AWARD_MAE = 2;
inline constexpr int RESSOUND_AWARD_USHIRO = 3;
inline constexpr int RESSOUND_MEETING = 4;
inline constexpr int RESSOUND_BGM_MAIN1 = 5;
inline constexpr int RESSOUND_BGM_MAIN2 = 6;
inline constexpr int RESSOUND_BGM_MAIN3 = 7;
inline constexpr int RESSOUND_JINGLE_YOROKOBI = 8;
inline constexpr int RESSOUND_JINGLE_KANASHIMI = 9;
inline constexpr int RESSOUND_SE01 = 10;
inline constexpr int RESSOUND_SE02 = 11;
inline constexpr int RESSOUND_ZAWAZAWA = 12;
inline constexpr int RESSOUND_SETUP = 13;
inline constexpr int RESSOUND_SE_ATTACK01 = 14;
inline constexpr int RESSOUND_DOOR = 15;
inline constexpr int RESSOUND_NYUKIN = 16;
inline constexpr int RESSOUND_SHUKKIN = 17;
inline constexpr int RESSOUND_CONSTRUCTION = 18;
inline constexpr int RESSOUND_WORK = 19;
inline constexpr int RESSOUND_DRUMROLL = 20;
inline constexpr int RESSOUND_JAJAN = 21;
inline constexpr int RESSOUND_SMOKE = 22;
inline constexpr int RESSOUND_DAMAGE = 23;
inline constexpr int RESSOUND_SE03 = 24;
inline constexpr int RESSOUND_SLIDE = 25;
inline constexpr int RESSOUND_HORAGAI = 26;
// 27 to 36 are music for the studio sets.
inline constexpr int RESSOUND_FIRE = 37;
inline constexpr int RESSOUND_SE01_GAYA_SURPRISE = 38;
inline constexpr int RESSOUND_SE02_GAYA_HAPPY = 39;
inline constexpr int RESSOUND_SE03_GAYA_LAUGH = 40;
inline constexpr int RESSOUND_SE04_1_TIME_SIGNAL_PI = 41;
inline constexpr int RESSOUND_SE04_2_TIME_SIGNAL_PON = 42;
inline constexpr int RESSOUND_SE05_QUIZ_BUTTON = 43;
inline constexpr int RESSOUND_SE06_QUIZ_CORRECT = 44;
inline constexpr int RESSOUND_SE07_QUIZ_INCORRECT = 45;
inline constexpr int RESSOUND_SE_COIN = 46;
inline constexpr int RESSOUND_SE_DENKYU_OY = 47;
inline constexpr int RESSOUND_SE_PINGPONG = 48;
inline constexpr int RESSOUND_SE_GATYA = 49;
inline constexpr int RESSOUND_JINGLE_FANFARE = 50;
inline constexpr int RESSOUND_END = 51;  // no effect lies beyond; 51 to 79 are more music for the sets

// The sounds that are music: they loop, and only one of them plays at a time.
inline constexpr FixedArray<int, 47> BGM = {0,  1,  2,  3,  4,  5,  6,  7,  27, 28, 29, 30, 31, 32, 33, 34,
                                            35, 36, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64,
                                            65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79};

// The mixer volume of one step of the music and effect settings, which run from 0 to 5.
inline constexpr int VOLUME_PER_LEVEL = 51;

}  // namespace quendrast
