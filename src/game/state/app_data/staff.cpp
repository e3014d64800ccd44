// The head count, the payroll, and who answers a recruitment.
#include "game/data/people/character.h"
#include "game/sim/maps/map.h"
#include "game/state/app_data.h"

namespace quendrast {
namespace {

constexpr int BAND_WIDTH = 10;
constexpr int BAND_COUNT = 10;
// The share of the places that goes to people below the recruitment's own band.
constexpr int LOWER_BAND_PERCENT = 20;
// This many recruitments of the first year start with the same two people.
constexpr int GUIDED_RECRUITMENTS = 2;

bool IsEmployed(const Character& person) { return person.state_ == Character::STATE_EMPLOY; }

bool IsOrdinaryJobSeeker(const Character& person) {
    return person.type_ == Character::TYPE_STAFF && person.state_ != Character::STATE_UNFINDED && !IsEmployed(person) &&
           !person.Check(Character::FLAG_MORVO | Character::FLAG_TUMBRO);
}

// The people who might apply, in bands of ten recruitment ranks, and those who have.
class Applicants {
public:
    // Those just above the rank are tempted half of the time.
    Applicants(const RecordTable<Character>& people, int rank) {
        for (const Character& person : people) {
            if (!IsOrdinaryJobSeeker(person) || person.recruitRank_ >= rank + BAND_WIDTH) continue;
            if (person.recruitRank_ <= rank || AppData::SRandom(2) == 0) {
                bands_[person.recruitRank_ / BAND_WIDTH].Add(person.id_);
            }
        }
    }

    void TakeFirstPair() {
        if (bands_[0].Size() < 2) return;
        Take(0, 1);
        Take(0, 0);
    }

    // Both draw at random until `total` people have applied.
    void FillFrom(int band, int total) {
        while (chosen.Size() < total && !bands_[band].IsEmpty()) Take(band, AppData::SRandom(bands_[band].Size()));
    }
    void FillFromBelow(int band, int total) {
        while (--band >= 0) FillFrom(band, total);
    }

    Vector<int> chosen;

private:
    void Take(int band, int index) {
        chosen.Add(bands_[band][index]);
        bands_[band].RemoveElementAt(index);
    }

    FixedArray<Vector<int>, BAND_COUNT> bands_;
};

// A fraction of a place is the chance of one more.
int RollLowerBandPlaces(int max) {
    const int hundredths = max * LOWER_BAND_PERCENT;
    return hundredths / 100 + (AppData::SRandom(100) < hundredths % 100 ? 1 : 0);
}

// A mascot always turns up the first time, and after that every other time, even if the list is full.
bool MascotApplies(const Character& person) {
    return person.type_ == Character::TYPE_STAFF && person.Check(Character::FLAG_TUMBRO) && person.IsFound() &&
           (person.new_ || AppData::SRandom(2) == 0);
}

}  // namespace

int AppData::GetStaffNum() const { return characters_.Count(IsEmployed); }

int AppData::GetStaffMax() const { return map_->staffChairs_.Size(); }

int AppData::GetStaffUpkeep() const {
    int total = 0;
    for (const Character& person : characters_) total += IsEmployed(person) ? person.cost_ : 0;
    return total;
}

int AppData::GetUpkeep() const { return GetStaffUpkeep() + GetFacilityUpkeep(); }

int AppData::GetFacilityUpkeep() { return 0; }

Vector<int> AppData::GetRecruitList(int rank, int max) {
    Applicants applicants(characters_, rank);
    const int band = rank / BAND_WIDTH;
    const int lowerPlaces = RollLowerBandPlaces(max);
    if (save_->ints[SAVEI_RECRUIT_NUM] <= GUIDED_RECRUITMENTS && save_->ints[SAVEI_YEAR] <= 1) {
        applicants.TakeFirstPair();
    }
    applicants.FillFromBelow(band, applicants.chosen.Size() + lowerPlaces);
    applicants.FillFrom(band, max);
    for (const Character& person : characters_) {
        if (MascotApplies(person)) applicants.chosen.Add(person.id_);
    }
    applicants.FillFromBelow(band, max);
    return applicants.chosen;
}

}  // namespace quendrast
