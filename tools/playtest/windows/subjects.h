#pragma once

// What the windows' samples take from the running game. A new game has put no programme on air yet, and the title
// runs no game at all: a sample that asks for what is not there stops the script with a fault line that says what is
// missing, where it would take nothing and the window would fail on it.

#include <array>
#include <string>

#include "game/screens/subwindow/kits.h"

namespace quendrast::playtest {

// What a sample may find missing.
enum class Lack { GAME, BROADCAST, REGULAR, STAFF, TALENT, SPONSOR, ART };
inline constexpr std::array EVERY_LACK{Lack::GAME,   Lack::BROADCAST, Lack::REGULAR, Lack::STAFF,
                                       Lack::TALENT, Lack::SPONSOR,   Lack::ART};

// The fault line's words, such as "no programme has been on air yet".
std::string Describe(Lack lack);
// Stops the command with them.
[[noreturn]] void StopFor(Lack lack);

// The first of the list, which must hold one.
template <class List>
auto TakeFirst(const List& list, Lack lack) {
    if (list.IsEmpty()) StopFor(lack);
    return list[0];
}

// The newest programme that has been on air.
Ref<Bangumi> TakeBroadcast();
// The places in the station's history of every programme that has been on air, newest first.
Array<int> ListBroadcasts();
// The first filled slot of the timetable.
int TakeRegularSlot();
// The places in the station's history of the timetable's programmes, in the order of their slots.
Array<int> ListRegulars();
Ptr<Character> TakeStaffMember();
// The first talent whom the station has found.
Ptr<Character> TakeTalent();
// The first of the game's people of the Character::TYPE_*, found or not.
Ptr<Character> TakeFirstOfType(int type);

}  // namespace quendrast::playtest
