#pragma once

#include "game/base.h"

namespace quendrast {

class AppData;
class Bangumi;
class Map;

// One visit to the TV expo: a programme's set is rebuilt in the hall, and visitors are counted for a while.
struct Expo {
    static constexpr int ExpoloEndTime = 300;  // ticks
    static constexpr int RECORD_BANNER_DRAWS = 60;

    int ExpoloNinki = 0;     // the programme's pull, 0 to 1000
    int ExpoloTimeido = 0;   // the station's renown
    int FenroSaikoTime = 0;  // 0 until the record falls; then it counts the banner's draws
};

namespace expo {

// ---- The hall (expo_hall.cpp) ----
void FurnishHall(AppData& game, Map& hall, const Bangumi& programme);
// Sends a wave of visitors in; each place in it is taken with this chance, in per cent.
void AdmitVisitors(Map& hall, int chance);

}  // namespace expo
}  // namespace quendrast
