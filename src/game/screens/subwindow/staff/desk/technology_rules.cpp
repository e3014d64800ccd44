/*
 * Rolls what a technique brings: a parameter gain, a number of bloopers removed, or a number of
 * staff to fire up. The first three public functions only compute a figure from rank, job and
 * earlier uses, whereas FireUpStaff changes the characters and interrupts what they do on the map.
 * It sorts the staff into turns and draws at random within each. IsShooting decides whether people
 * are looked up in the studio or in the office.
 */
#include "game/screens/subwindow/staff/desk/technology_rules.h"

#include "game/screens/subwindow/kits.h"
#include "game/sim/maps/map.h"
#include "game/sim/people/human.h"

namespace quendrast::windows {
namespace {

// By the station's rank.
constexpr FixedArray FIRST_GAINS{0, 26, 30, 33, 36, 40, 43, 50, 50};
// Indexed by rank without a check, so a rank must lie between 0 and 8.
constexpr FixedArray FIRST_FIRE_COUNTS{0, 2, 3, 4, 4, 5, 5, 6, 6};

// By parameter, the jobs that get half as much again out of its technique.
constexpr FixedArray<FixedArray<int, 2>, 4> SUITED_JOBS{{{{JobData::ID_JOB0, JobData::ID_JOB6}},
                                                         {{JobData::ID_JOB3, JobData::ID_JOB7}},
                                                         {{JobData::ID_JOB2, JobData::ID_JOB5}},
                                                         {{JobData::ID_JOB1, JobData::ID_JOB4}}}};

// The order in which the staff are fired up.
enum Turn { TURN_USER, TURN_AT_WORK, TURN_AWAY, TURN_FIRED_UP, TURNS };

bool IsShooting() {
    return Game().mapS_ && Game().bangumi_ && Game().bangumi_->maikingProcess_ == Bangumi::FPROC_STUDIO;
}

Ref<Human> FindAtWorkplace(const Character& person) {
    return (IsShooting() ? Game().mapS_ : Game().map_)->SearchHuman(person);
}

Turn GetTurn(const Character& person, const Character& user) {
    // Compared by address, so the user must be the very object from the staff list. Coming first,
    // this test keeps the user at the front even when already fired up.
    if (&person == &user) return TURN_USER;
    if (person.reserveFire_) return TURN_FIRED_UP;
    const Ref<Human> human = FindAtWorkplace(person);
    return human && human->state_ == (IsShooting() ? Human::STATE_S_WAIT : Human::STATE_SIT) ? TURN_AT_WORK : TURN_AWAY;
}

// Somebody who is only passing the time gets to work at once.
void FireUp(Character& person) {
    person.reserveFire_ = true;
    person.reserveFireWait_ = 10;
    const Ref<Human> human = FindAtWorkplace(person);
    // The flag is set by now, so somebody who is absent or busy is still fired up and simply not
    // interrupted.
    if (!Game().bangumi_ || !human || !human->CheckLowPriorityAction()) return;
    human->ClearScript();
    if (IsShooting()) human->idleParamTime_ = 0;
}

// At rank 4 the first use gives 33 to 36, the second 16 to 18, the third 7 to 9, and later ones 4
// to 6.
int RollBaseGain(int uses, int rank) {
    if (uses == 0) return FIRST_GAINS[rank] - AppData::SRandom(4);
    if (uses >= 3) return rank + AppData::SRandom(3);
    return FIRST_GAINS[rank] / (uses == 1 ? 2 : 4) - AppData::SRandom(3);
}

}  // namespace

int RollTechnologyGain(int param, int uses, int rank, int job) {
    // `param` must be 0 to 3, the rows of SUITED_JOBS. A base gain of 33 becomes 49 for a suited
    // job.
    return RollBaseGain(uses, rank) * (SUITED_JOBS[param].Contains(job) ? 150 : 100) / 100;
}

int RollBloopersRemoved(int bloopers, int uses, int job) {
    const int sure = uses == 0 ? bloopers / 2 : uses == 1 ? bloopers / 4 : 2;
    const int percent = job == JobData::ID_JOB7 ? 180 : job == JobData::ID_JOB0 ? 150 : 100;
    // With 20 bloopers, a first use removes 10 to 14, or 18 to 25 for ID_JOB7. The figure can
    // exceed the bloopers there are; RollResult passes it on through GetClampParam.
    return (sure + AppData::SRandom(uses == 0 ? 5 : 3)) * percent / 100;
}

int RollFireCount(int uses, int rank) {
    if (uses == 0) return FIRST_FIRE_COUNTS[rank];
    // At rank 4 the second use fires up 2 or 3 people, and later ones 1 or nobody.
    return (uses == 1 ? std::max(FIRST_FIRE_COUNTS[rank] / 2, 1) : 0) + AppData::SRandom(2);
}

int FireUpStaff(const Character& user, int count) {
    FixedArray<Vector<Ptr<Character>>, TURNS> turns{};
    // All turns are settled before anybody is fired up, so the flags set below do not change the
    // order.
    for (const Ptr<Character> person : Character::GetStaffList()) turns[GetTurn(*person, user)].Add(person);

    int fired = 0;
    for (Vector<Ptr<Character>>& waiting : turns) {
        for (; fired < count && !waiting.IsEmpty(); fired++) {
            const int place = AppData::SRandom(waiting.Size());
            FireUp(*waiting[place]);
            // Taking the person out of the list prevents a second draw. When a list runs empty,
            // the next turn goes on until `count` is met or nobody is left.
            waiting.RemoveElementAt(place);
        }
    }
    return fired;
}

}  // namespace quendrast::windows
