/*
 * Loads filming locations, tracks how far each has been explored and works out what its recorded
 * footage costs and adds. The lists start from the found locations and may leave out those already
 * scouted. A scouted location offers footage only through the people in vtrChara_ whom the player
 * has found, and availability and price both use that same selection.
 */
#include "game/data/programmes/rokehan_data.h"

#include "game/data/people/character.h"
#include "game/data/record_line.h"
#include "game/data/record_lists.h"
#include "game/data/save_fields.h"
#include "game/state/app_data.h"

namespace quendrast {

// These values belong to the class and not to one location. Neither NewGame nor the save code here
// touches them.
int RokehanData::PRE_VALUE = 0;
int RokehanData::AFT_VALUE = 0;
int RokehanData::ADD_VALUE = 0;
Array<int> RokehanData::EFFECT_FRAME;
int RokehanData::EFFECT_WAIT = 0;

namespace {

constexpr int VTR_FEE_PERCENT = 50;

Vector<Ptr<Character>> GetFoundPeople(const Array<int>& ids) {
    Vector<Ptr<Character>> people = LookUp(AppData::GetInstance().characters_, ids);
    people.RemoveIf([](Ptr<Character> person) { return !person->IsFound(); });
    return people;
}

}  // namespace

RokehanData::RokehanData(int no, const String& src) : sort_(no) {
    const RecordLine cells(src);
    id_ = cells.Int(0);
    name_ = cells.Text(1);
    image_ = cells.Int(2);
    bonusRatio_ = cells.Int(3);
    cost_ = cells.Int(4);
    energy_ = cells.Int(5);
    pointMin_ = cells.Int(6);
    pointMax_ = cells.Int(7);
    otakaraKisochi_ = cells.Int(8);
    otakaraPercent_ = cells.Ints(9);
    otakaraScript_ = cells.Scripts(10);
    termsScript_ = cells.OneScript(11);
    findsScript_ = cells.OneScript(12);
    vtrChara_ = cells.Ints(13);
    eikyou_ = cells.Ints(14);
    flag_ = cells.Int(15);
    called_ = cells.Text(16);
}

void RokehanData::NewGame() {
    AnnouncedData::NewGame();
    value_ = 0;
    // Each treasure has one flag, at the same index as its chance in otakaraPercent_.
    otakaraGet_ = Array<bool>(otakaraPercent_.Size());
}

void RokehanData::Deserialize(InputStream& stream) {
    AnnouncedData::Deserialize(stream);
    value_ = StreamUtil::ReadInt(stream);
    // The save carries its own count, so the whole list is read first and then fitted to the
    // number of treasures in the table.
    otakaraGet_ = FitTo(otakaraPercent_.Size(), ReadList(stream, ReadIntCount(stream), StreamUtil::ReadBoolean));
}

void RokehanData::Serialize(OutputStream& os) const {
    AnnouncedData::Serialize(os);
    StreamUtil::WriteInt(os, value_);
    WriteIntCountedList(os, otakaraGet_, StreamUtil::WriteBoolean);
}

Vector<Ptr<RokehanData>> RokehanData::GetRokehanList() {
    Vector<Ptr<RokehanData>> locations = GetRokehanVTRList();
    // What remains is found but not yet scouted, the places that can still be explored.
    locations.RemoveIf([](Ptr<RokehanData> location) { return location->IsScouted(); });
    return locations;
}

Vector<Ptr<RokehanData>> RokehanData::GetRokehanVTRList() {
    return InFileOrder(AppData::GetInstance().rokehanData_.Select(IsFoundRecord));
}

int RokehanData::GetFindNum(bool execonly) { return (execonly ? GetRokehanList() : GetRokehanVTRList()).Size(); }

bool RokehanData::IsNew() { return AppData::GetInstance().rokehanData_.Count(IsNewRecord) > 0; }

// Multiplying first keeps the fraction from being lost: 30 of 80 gives 3000 / 80 = 37, where
// dividing first would give 0. The maximum must not be 0.
int RokehanData::GetPercent() const { return value_ * 100 / GetMax(); }

bool RokehanData::IsEnable() const { return IsScouted() && !GetFoundPeople(vtrChara_).IsEmpty(); }

int RokehanData::GetVTRCost() const {
    int cost = 0;
    for (const Ptr<Character> talent : GetFoundPeople(vtrChara_)) {
        // Each fee is halved and rounded down on its own, so two fees of 125 cost 62 + 62 = 124.
        // People not yet found cost nothing.
        cost += talent->GetSyutuenRyou(true) * VTR_FEE_PERCENT / 100;
    }
    return cost;
}

Vector<ParamValue> RokehanData::GetVTREikyou() const {
    Vector<ParamValue> shares;
    for (int param = 0; param < eikyou_.Size(); ++param) {
        // The position in eikyou_ is the parameter, so it must be kept once the zeros are skipped:
        // 0, 20, 0, 5 becomes the pairs 1 with 20 and 3 with 5.
        if (eikyou_[param] != 0) shares.AddElement({param, eikyou_[param]});
    }
    return shares;
}

}  // namespace quendrast
