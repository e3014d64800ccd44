/*
 * Finds things in the running game for the samples to show, and stops the command when they are
 * not there. The Take functions return one entry, the List functions return indexes into the
 * game's programme list. A lack ends in StopFor, which throws a Failure with the words from
 * Describe, so callers never have to check for an empty result.
 */
#include "playtest/windows/subjects.h"

#include "playtest/script.h"

namespace quendrast::playtest {

using namespace windows;

std::string Describe(Lack lack) {
    switch (lack) {
        case Lack::GAME: return "no game is running";
        case Lack::BROADCAST: return "no programme has been on air yet";
        case Lack::REGULAR: return "the timetable holds no regular programme yet";
        case Lack::STAFF: return "the station employs no staff";
        case Lack::TALENT: return "the station has found no talent yet";
        case Lack::SPONSOR: return "the game has no sponsor";
        case Lack::ART: return "the station has found no art yet";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "something is missing";
}

void StopFor(Lack lack) { throw Failure(Describe(lack)); }

Ref<Bangumi> TakeBroadcast() { return TakeFirst(Game().bangumiList_, Lack::BROADCAST); }

Array<int> ListBroadcasts() {
    Array<int> places;
    for (int i = 0; i < Game().bangumiList_.Size(); i++) places.Add(i);
    if (places.IsEmpty()) StopFor(Lack::BROADCAST);
    return places;
}

int TakeRegularSlot() {
    const auto& slots = Game().bangumiHyou_;
    for (int slot = 0; slot < slots.Size(); slot++) {
        // An unfilled slot holds a null reference; if slots 0 and 1 are unfilled and 2 is filled,
        // the answer is 2.
        if (slots[slot]) return slot;
    }
    StopFor(Lack::REGULAR);
}

Array<int> ListRegulars() {
    Array<int> places;
    for (const Ref<Bangumi>& regular : Game().bangumiHyou_) {
        // Adds one entry per filled slot, so a programme that fills two slots is listed twice.
        if (regular) places.Add(Game().bangumiList_.IndexOf(regular));
    }
    if (places.IsEmpty()) StopFor(Lack::REGULAR);
    return places;
}

Ptr<Character> TakeStaffMember() { return TakeFirst(Character::GetStaffList(), Lack::STAFF); }

Ptr<Character> TakeTalent() { return TakeFirst(Character::GetTalentList(true), Lack::TALENT); }

Ptr<Character> TakeFirstOfType(int type) {
    const auto people = Game().characters_.Select([type](const Character& person) { return person.type_ == type; });
    // Only the sponsor type has its own message here; any other type that matches nobody is
    // reported as a lack of talent.
    return TakeFirst(people, type == Character::TYPE_SPONSOR ? Lack::SPONSOR : Lack::TALENT);
}

}  // namespace quendrast::playtest
